// The save manager's operations on the live record: goods by id, price checks, equipment,
// cosmetics, daily tasks, home stock and the follow list.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "support/SaveFixture.h"

using namespace save_test;

namespace {

// Runs the save manager against the fixture's live record and checks three things after a call:
// the record's fields, the names and number of events raised, and what the prompt or a panel
// shows. Most tests first put the record into a known state, then attach an EventLog or
// EventCounter, so that the setup's own events stay out of the counts. Equipment is followed by
// its piece id, because a piece moves between the pool and the slots while the tests run. Goods,
// task and item ids must match rows of the tables that the fixture supplies.
class GameDataMgrTest : public SaveTest {
protected:
    // Every piece owned is in exactly one place: the pool or one slot.
    void ExpectEachPieceOnce() {
        // Gathers the ids of the pool and of the filled slots into one list. Sorting puts equal
        // ids side by side, which adjacent_find needs in order to see a piece that was left in the
        // pool while also being worn.
        std::vector<std::string> ids;
        for (const EquipDat& e : data().equipDatPool) ids.push_back(e.id);
        for (const auto& slot : data().equipUsed)
            if (slot) ids.push_back(slot->id);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a piece is held twice";
    }
    int PoolCount(int equipId) const {
        // Counts by equipId, the table row, and not by id, which names one single piece. Two
        // pieces of row 2005 therefore count as 2.
        return static_cast<int>(std::count_if(mgr->gameData.equipDatPool.begin(), mgr->gameData.equipDatPool.end(),
                                              [&](const EquipDat& e) { return e.equipId == equipId; }));
    }
};

}  // namespace

TEST_F(GameDataMgrTest, GoodsIdsGrantThroughTheRecordsProperties) {
    // One grant: the goods id and count passed in, a reader that reduces the touched part of the
    // record to one int, the value expected from it, and the exact events in order.
    struct Case {
        int id, count;
        std::function<int(const GameData&)> read;
        int expected;
        std::vector<std::string> events;
    };
    // Expected values start from a fresh record, so 1015 with count 2 gives 5, since a new record
    // already holds 3 pvp tickets. Style rows pack two fields as id * 100 + state: 204 is style 2
    // selected with mask 4 (1 << 2), 416 is style 4 with mask 16, and 532 is style 5 with mask 32.
    // The reader for 1020 returns -1 on an empty stock, so a missing entry can't pass for a count.
    const std::vector<Case> cases = {
        {1001, 250, [](const GameData& d) { return d.coin(); }, 250, {"eventCoin"}},
        {1001, -100, [](const GameData& d) { return d.coin(); }, -100, {"eventCoin"}},
        {1002, 5, [](const GameData& d) { return d.diamond(); }, 5, {"eventDiamond"}},
        {1003, 5, [](const GameData& d) { return d.ticket(); }, 5, {"eventTicket"}},
        {1004, 2, [](const GameData& d) { return d.boxKey_gold(); }, 2, {"eventBoxKey"}},
        {1005, 2, [](const GameData& d) { return d.boxKey_obsidian(); }, 2, {"eventBoxKey"}},
        {1006, 3, [](const GameData& d) { return d.upgradeMaterial_weapon(); }, 3, {"eventUpgradeMaterial"}},
        {1007, 3, [](const GameData& d) { return d.upgradeMaterial_clothes(); }, 3, {"eventUpgradeMaterial"}},
        {1008, 3, [](const GameData& d) { return d.upgradeMaterial_gloves(); }, 3, {"eventUpgradeMaterial"}},
        {1009, 3, [](const GameData& d) { return d.upgradeMaterial_pet(); }, 3, {"eventUpgradeMaterial"}},
        {1011, 9, [](const GameData& d) { return d.skinChips(); }, 9, {"eventSkinChip"}},
        {1015, 2, [](const GameData& d) { return d.pvp_ticket(); }, 5, {"eventPvpTicket"}},
        {1019, 4, [](const GameData& d) { return d.energyBall(); }, 4, {"eventEnergyBall"}},
        // Styles ignore the count: unlocked and selected.
        {1012, 9, [](const GameData& d) { return d.footprintID() * 100 + d.footprintState; }, 204, {}},
        {1013, 9, [](const GameData& d) { return d.bloodBarID() * 100 + d.bloodBarState; }, 204, {}},
        {1016, 9, [](const GameData& d) { return d.footprintID() * 100 + d.footprintState; }, 416, {}},
        {1017, 9, [](const GameData& d) { return d.bloodBarID() * 100 + d.bloodBarState; }, 532, {}},
        // Skins ignore the count: owned once and worn by their hero.
        {1014, 5, [](const GameData& d) { return d.RoleSkinGet(0); }, 6, {"eventRole"}},
        {1018, 5, [](const GameData& d) { return d.RoleSkinGet(1); }, 104, {"eventRole"}},
        // Other "1" ids by their goods row: a home item grows its stock, anything else grants nothing.
        {1020, 3, [](const GameData& d) { return d.homeEditDat.empty() ? -1 : d.homeEditDat[0].count; }, 3, {}},
        {1021, 3, [](const GameData& d) { return static_cast<int>(d.homeEditDat.size()); }, 0, {}},
        {1010, 3, [](const GameData& d) { return static_cast<int>(d.homeEditDat.size()); }, 0, {}},
        {1999, 3, [](const GameData& d) { return static_cast<int>(d.homeEditDat.size()); }, 0, {}},
        // "2" ids: that many new level-1 pieces; without an equipment row, none.
        {2003, 3, [](const GameData& d) { return static_cast<int>(d.equipDatPool.size()); }, 3, {"eventGetEquip", "eventGetEquip", "eventGetEquip"}},
        {2999, 3, [](const GameData& d) { return static_cast<int>(d.equipDatPool.size()); }, 0, {}},
        // Anything else.
        {3001, 3, [](const GameData& d) { return d.coin() + static_cast<int>(d.homeEditDat.size()); }, 0, {}},
        {-1001, 3, [](const GameData& d) { return d.coin(); }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " x" + std::to_string(c.count));
        // Each case starts from a new record; otherwise the coins or pieces of an earlier row
        // would add to the next one's result.
        data() = GameData();
        // A fresh record has no skins in use, and setting a skin on such a record does nothing.
        // Without this line the rows for 1014 and 1018 would read 0.
        data()._roleSkinInUse.assign(GameData::kHeroCount, 0);
        // Created after the reset and just before the grant, so it holds that grant's events
        // alone.
        EventLog log;
        mgr->GetGoods(c.id, c.count);
        EXPECT_EQ(c.read(data()), c.expected);
        EXPECT_EQ(log.names, c.events);
    }
}

// A repeated skin must not be added to the owned list again, and equipment granted as goods must
// also advance the daily equipment task.
TEST_F(GameDataMgrTest, GrantingSkinsAndEquipmentKeepsTheirBookkeeping) {
    data()._roleSkinInUse.assign(GameData::kHeroCount, 0);
    mgr->GetGoods(1014, 5);
    mgr->GetGoods(1014, 5);
    // A new record already owns each hero's base skin (0, 100, 200 and so on), so skin 6 is
    // appended behind them and found once after two grants.
    EXPECT_EQ(std::count(data().hadRoleSkins.begin(), data().hadRoleSkins.end(), 6), 1);
    EXPECT_EQ(data().hadRoleSkins.back(), 6);

    data().tasksId = {3, 4, 5};  // the equipment task: 3 pieces
    // Two pieces of 2003 and one of 2001 make 3, which is exactly the task's target. That is why
    // the total of finished tasks rises to 1 in this one call, while the coins in the same list
    // leave the task alone.
    mgr->GetGoods(std::vector<GoodsDat>{{2003, 2}, {2001, 1}, {1001, 10}});
    EXPECT_EQ(data().tasksPrograss[0], 3);
    EXPECT_EQ(data().taskTotalPrograss, 1);
    EXPECT_EQ(data().coin(), 10);
    for (const EquipDat& e : data().equipDatPool) EXPECT_EQ(e.lv, 1);

    // The list form adds pieces without counting the task, raising one event.
    EventCounter got(GameDataMgr::eventGetEquip);
    mgr->GetEquip(std::vector<int>{2005, 2005});
    EXPECT_EQ(got.count, 1);
    EXPECT_EQ(PoolCount(2005), 2);
    EXPECT_EQ(data().tasksPrograss[0], 3);
}

// A check returns true when the balance is below the price, and its second argument decides
// whether the player is told. With 99 coins a price of 100 is lacking and a price of 99 is not, so
// an exact balance is enough.
TEST_F(GameDataMgrTest, PriceChecksReportAndPromptButNeverSpend) {
    data().set_coin(99);
    EXPECT_TRUE(mgr->LackOfCoin(100, false));
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    EXPECT_TRUE(mgr->LackOfCoin(100, true));
    EXPECT_TRUE(Toast(Word(335)));
    EXPECT_FALSE(mgr->LackOfCoin(99, true));
    EXPECT_EQ(data().coin(), 99);

    data().set_skinChips(1);
    EXPECT_TRUE(mgr->LackOfSkinChip(2, true));
    EXPECT_TRUE(Toast(Word(429)));

    data().set_diamond(29);
    EXPECT_TRUE(mgr->LackOfDiamond(30, true));
    EXPECT_TRUE(Toast(Word(336)));
    // In battle the in-battle panel opens instead of the toast.
    h.RunFor(1.1f);
    // The active game panel is what makes the manager treat the player as being in battle.
    ui->ui.panel_uigame->SetActive(true);
    EXPECT_TRUE(mgr->LackOfDiamond(30, true));
    EXPECT_TRUE(ui->ui.panel_uilackofdiamondingame->activeSelf());
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    data().set_diamond(30);
    // Closed by hand, so that the last check shows a sufficient balance does not open it again.
    ui->ui.panel_uilackofdiamondingame->SetActive(false);
    EXPECT_FALSE(mgr->LackOfDiamond(30, true));
    EXPECT_FALSE(ui->ui.panel_uilackofdiamondingame->activeSelf());
    EXPECT_EQ(data().diamond(), 30);
}

TEST_F(GameDataMgrTest, WearingMovesAPieceBetweenPoolAndSlots) {
    mgr->GetEquip(2001, 1);
    mgr->GetEquip(2003, 1);
    // Copies, not references: the calls below erase from the pool and append to it, which would
    // leave a reference dangling or pointing at another piece.
    const EquipDat a = data().equipDatPool[0];
    const EquipDat b = data().equipDatPool[1];

    EventLog log;
    // Taking the piece out of the pool invalidates this argument, so UseEquip has to keep its own
    // copy before it erases. The id check below would show a wrong piece in the slot.
    mgr->UseEquip(data().equipDatPool[0], 0);  // passed by reference into the pool itself
    EXPECT_EQ(log.names, std::vector<std::string>{"eventUseEquip"});
    ASSERT_TRUE(data().equipUsed[0]);
    EXPECT_EQ(data().equipUsed[0]->id, a.id);
    EXPECT_EQ(mgr->CheckEquipUsePos(a), 0);
    EXPECT_TRUE(mgr->CheckEquipUse(a));
    EXPECT_FALSE(mgr->CheckEquipUse(b));

    mgr->UseEquip(b, 0);  // a goes back to the end of the pool
    EXPECT_EQ(data().equipUsed[0]->id, b.id);
    ASSERT_EQ(data().equipDatPool.size(), 1u);
    EXPECT_EQ(data().equipDatPool.back().id, a.id);
    ExpectEachPieceOnce();

    // Slot 0 must be emptied in the same call, or b would be worn twice.
    mgr->UseEquip(b, 3);  // a worn piece moves to the other slot
    EXPECT_FALSE(data().equipUsed[0]);
    EXPECT_EQ(mgr->CheckEquipUsePos(b), 3);
    ExpectEachPieceOnce();

    // An unknown slot must be refused before the piece leaves the pool. The result -1 means worn
    // nowhere.
    mgr->UseEquip(a, 10);  // no such slot
    EXPECT_EQ(mgr->CheckEquipUsePos(a), -1);
    ExpectEachPieceOnce();

    log.names.clear();
    mgr->DemountEquip(b);
    // Taking a piece off changes both the slots and the pool, so both events are raised, the slot
    // event first.
    EXPECT_EQ(log.names, (std::vector<std::string>{"eventUseEquip", "eventGetEquip"}));
    EXPECT_EQ(mgr->CheckEquipUsePos(b), -1);
    EXPECT_EQ(data().equipDatPool.back().id, b.id);
    log.names.clear();
    mgr->DemountEquip(b);  // not worn: nothing
    EXPECT_TRUE(log.names.empty());
    ExpectEachPieceOnce();

    mgr->UseEquip(a, 1);
    mgr->RemoveEquip(a);  // worn: taken off, then gone
    // The pool holds only b by now, and the argument again refers into the pool that is being
    // changed.
    mgr->RemoveEquip(data().equipDatPool[0]);
    EXPECT_TRUE(data().equipDatPool.empty());
    for (const auto& slot : data().equipUsed) EXPECT_FALSE(slot);
}

TEST_F(GameDataMgrTest, EquipmentStatsByKindColourAndPetBonus) {
    // Each field gets its own value, so reading the wrong kind, colour or bonus column gives a
    // visibly different number.
    EquipUpgradeConfig u;
    u.atk_weapon_3 = 11;
    u.hp_clothes_6 = 22;
    u.atk_glove_1 = 33;
    u.atk_pet_2 = 44;
    u.atkplus_pet_2 = 55;
    u.hpplus_pet_2 = 66;
    auto equip = [](int kind, int colour, int petPlus) {
        EquipConfig c;
        c.kind = kind;
        c.colour = colour;
        c.petPlus = petPlus;
        return c;
    };
    struct Case {
        EquipConfig c;
        int index, expected;
    };
    // Index 1 asks for the main stat of the kind: attack for 1, 3 and 4, hp for 2. Index 2 asks
    // for the pet bonus, where petPlus 1 picks 55 from the attack column and 2 picks 66 from the
    // hp column. Colours 0 and 7, kind 5, petPlus 3 and index 3 have no column and give 0.
    const Case cases[] = {
        {equip(1, 3, 0), 1, 11}, {equip(2, 6, 0), 1, 22}, {equip(3, 1, 0), 1, 33}, {equip(4, 2, 1), 1, 44},
        {equip(4, 2, 1), 2, 55}, {equip(4, 2, 2), 2, 66}, {equip(4, 2, 3), 2, 0},  {equip(4, 2, 1), 3, 0},
        {equip(1, 7, 0), 1, 0},  {equip(1, 0, 0), 1, 0},  {equip(5, 3, 0), 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GameDataMgr::GetEquipProperty(c.c, u, c.index), c.expected);
}

// Hero 1 is stored as bit 1, so roleState becomes 2. Unlocking it again leaves the mask alone but
// still raises the refresh event, hence a count of 2.
TEST_F(GameDataMgrTest, HeroesAndStylesAreBitsAndSendTheirAnalyticsOnce) {
    EventCounter refresh(GameDataMgr::eventGiftRefresh);
    mgr->UnlockHero(1);
    mgr->UnlockHero(1);
    EXPECT_TRUE(mgr->HadHero(1));
    EXPECT_FALSE(mgr->HadHero(2));
    EXPECT_EQ(data().roleState, 2);
    EXPECT_EQ(refresh.count, 2);
    mgr->UnlockBloodBar(1);
    EXPECT_TRUE(mgr->HadBloodBar(1));
    // Unlocking a style also selects it, as the footprint below does.
    EXPECT_EQ(data().bloodBarID(), 1);
    mgr->UnlockFootprint(2);
    EXPECT_TRUE(mgr->HadFootprint(2));
    EXPECT_EQ(data().footprintID(), 2);
    mgr->UnlockSkin(102);
    EXPECT_TRUE(mgr->HadSkin(102));
    // Sending leaves a preference under the analytics name. It reads 1 for hero 1 too, although
    // that hero was unlocked twice.
    for (const char* name : {"Poison", "Blood Bar player", "Footprint Distortion", "Skin Poison Sea shepherd"})
        EXPECT_EQ(eng::PlayerPrefs::GetInt(name), 1) << name;
    mgr->UnlockHero(31);  // no such bit
    EXPECT_EQ(data().roleState, 2);
}

// Every unfinished task of the matching type moves on each call and raises one event. The first
// kill gives {1, 1, 0} and 2 events, the second {2, 2, 0} and 4, the third {2, 3, 0} and 5. The
// fourth finds both kill tasks at their targets and raises nothing.
TEST_F(GameDataMgrTest, TasksAdvanceUntilTheirTargetAndThenStay) {
    data().tasksId = {1, 2, 3};  // kill 2, kill 3, equipment 3
    EventCounter progress(GameDataMgr::eventTaskPrograss);
    mgr->DoTasks(TaskType::KillEnemy, 1);
    EXPECT_EQ(data().tasksPrograss, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(progress.count, 2);
    mgr->DoTasks(TaskType::KillEnemy, 1);
    EXPECT_EQ(data().taskTotalPrograss, 1);
    mgr->DoTasks(TaskType::KillEnemy, 1);
    mgr->DoTasks(TaskType::KillEnemy, 1);
    EXPECT_EQ(data().tasksPrograss, (std::array<int, 3>{2, 3, 0}));
    EXPECT_EQ(data().taskTotalPrograss, 2);
    EXPECT_EQ(progress.count, 5);

    data().tasksId = {0, 99, 4};  // rows missing: skipped
    // Slot 2 still had progress 0, because the kills above never touched it, so one step gives 1.
    mgr->DoTasks(TaskType::EquipSynth, 1);
    EXPECT_EQ(data().tasksPrograss[2], 1);
}

TEST_F(GameDataMgrTest, HomeStockEntriesAreMadeOnceFromTheirBaseLevel) {
    EXPECT_EQ(mgr->HomeEditItemLv(3001), 2);
    EXPECT_EQ(mgr->HomeEditItemCount(3001), 0);
    // The call returns a reference into the record's stock, so this write is kept there. Later
    // lookups find the same entry, and the stock stays at size 1.
    mgr->GetHomeEditItem(3001).count = 4;
    EXPECT_EQ(mgr->HomeEditItemCount(3001), 4);
    EXPECT_EQ(data().homeEditDat.size(), 1u);

    HomeDat cabin;
    cabin.dat.resize(3);
    // Cell 0 holds 3001 twice and cell 2 holds it once, so each cabin has 3 items of it in 2
    // cells. Two cabins give 4 cells.
    cabin.dat[0].items = {HomeLayoutDat(3001, 1), HomeLayoutDat(3001, 1)};
    cabin.dat[2].items = {HomeLayoutDat(3001, 1), HomeLayoutDat(1005, 1)};
    data().homeDats = {cabin, cabin};
    EXPECT_EQ(mgr->HomeItemCountInMap(3001), 4);  // cells, not items
    EXPECT_EQ(mgr->HomeItemCountInMap(1005), 2);
    // The static form without an id counts items instead: 4 in each cabin, 8 in both.
    EXPECT_EQ(GameDataMgr::HomeItemCountInMap(data().homeDats), 8);
}

TEST_F(GameDataMgrTest, TheFollowListStaysSortedByHomeLevelAndHoldsTwenty) {
    auto info = [](int64_t id, int lv) {
        AttentionDataInfo a;
        a.playerId = id;
        a.homeLv = lv;
        return a;
    };
    data().attentionDataInfos = {info(1, 9), info(2, 7), info(3, 3)};
    EventCounter attention(GameDataMgr::eventAttention);
    // Level 7 ties with player 2, and the newcomer goes behind the one already there.
    mgr->AddAttentionList(info(4, 7));
    std::vector<int64_t> order;
    for (const auto& a : data().attentionDataInfos) order.push_back(a.playerId);
    EXPECT_EQ(order, (std::vector<int64_t>{1, 2, 4, 3}));
    EXPECT_TRUE(mgr->InAttentionList(4));
    mgr->RemoveAttentionList(2);
    mgr->RemoveAttentionList(42);
    EXPECT_FALSE(mgr->InAttentionList(2));
    // One for the addition and one for the removal of player 2; removing the absent player 42
    // raises nothing.
    EXPECT_EQ(attention.count, 2);

    std::vector<AttentionDataInfo> list = {info(1, 1), info(2, 5), info(3, 1), info(4, 5), info(5, 9)};
    // Sorts by falling level and keeps the given order among equals: 2 stays before 4, and 1
    // before 3.
    GameDataMgr::SortOfAttentionList(list);
    order.clear();
    for (const auto& a : list) order.push_back(a.playerId);
    EXPECT_EQ(order, (std::vector<int64_t>{5, 2, 4, 1, 3}));

    EXPECT_FALSE(mgr->LackOfAttentionList());
    // Only the number of entries matters to this check, so twenty copies of one player will do.
    // Lacking here means that no room is left.
    data().attentionDataInfos.assign(20, info(9, 1));
    EXPECT_TRUE(mgr->LackOfAttentionList());
    EXPECT_TRUE(Toast(Word(648)));
}
