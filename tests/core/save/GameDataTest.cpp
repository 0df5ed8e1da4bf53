// The save record's properties: what each setter stores and raises, the hell-copy routing, the
// ticket clock, hero levels and skins, and a fresh record's values.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "support/SaveFixture.h"

using namespace save_test;

namespace {

// Checks GameData's accessors on their own: a setter stores its value and may raise an event, and
// a getter reads back through the same routing. The common behaviour is driven from a table of
// SetterCase rows, each run on a reset record with a listener that reads the value while the event
// is being raised. The remaining tests take the setters with extra rules, such as the choice
// between normal and hell fields, the ticket clock and the hero id range. The time checks compare
// for equality, so they rely on a clock that does not move during a test.
struct SetterCase {
    const char* name;
    std::function<void(GameData&)> set;  // away from the default
    std::function<int(const GameData&)> get;  // 7 once set
    std::vector<std::string> events;  // raised, in order
};

class GameDataTest : public SaveTest {};

}  // namespace

TEST_F(GameDataTest, EachSetterStoresFirstThenRaisesOnlyItsEvent) {
    // Each setter moves its property to 7, and a getter that isn't a plain int is mapped to 7 or
    // 0. sharePrize is mapped the other way round, because it starts as true and only false is a
    // change. A new property needs a row here, with an empty event list if it is silent.
    const std::vector<SetterCase> cases = {
        {"coin", [](GameData& d) { d.set_coin(7); }, [](const GameData& d) { return d.coin(); }, {"eventCoin"}},
        {"diamond", [](GameData& d) { d.set_diamond(7); }, [](const GameData& d) { return d.diamond(); }, {"eventDiamond"}},
        {"ticket", [](GameData& d) { d.set_ticket(7); }, [](const GameData& d) { return d.ticket(); }, {"eventTicket"}},
        {"skinChips", [](GameData& d) { d.set_skinChips(7); }, [](const GameData& d) { return d.skinChips(); }, {"eventSkinChip"}},
        {"energyBall", [](GameData& d) { d.set_energyBall(7); }, [](const GameData& d) { return d.energyBall(); }, {"eventEnergyBall"}},
        {"boxKey_gold", [](GameData& d) { d.set_boxKey_gold(7); }, [](const GameData& d) { return d.boxKey_gold(); }, {"eventBoxKey"}},
        {"boxKey_obsidian", [](GameData& d) { d.set_boxKey_obsidian(7); }, [](const GameData& d) { return d.boxKey_obsidian(); }, {"eventBoxKey"}},
        {"upgradeMaterial_weapon", [](GameData& d) { d.set_upgradeMaterial_weapon(7); }, [](const GameData& d) { return d.upgradeMaterial_weapon(); }, {"eventUpgradeMaterial"}},
        {"upgradeMaterial_clothes", [](GameData& d) { d.set_upgradeMaterial_clothes(7); }, [](const GameData& d) { return d.upgradeMaterial_clothes(); }, {"eventUpgradeMaterial"}},
        {"upgradeMaterial_gloves", [](GameData& d) { d.set_upgradeMaterial_gloves(7); }, [](const GameData& d) { return d.upgradeMaterial_gloves(); }, {"eventUpgradeMaterial"}},
        {"upgradeMaterial_pet", [](GameData& d) { d.set_upgradeMaterial_pet(7); }, [](const GameData& d) { return d.upgradeMaterial_pet(); }, {"eventUpgradeMaterial"}},
        {"roleID", [](GameData& d) { d.set_roleID(7); }, [](const GameData& d) { return d.roleID(); }, {"eventRole"}},
        {"isHellChapter", [](GameData& d) { d.set_isHellChapter(7); }, [](const GameData& d) { return d.isHellChapter(); }, {"eventHellChapter"}},
        {"passFloor", [](GameData& d) { d.set_passFloor(7); }, [](const GameData& d) { return d.passFloor(); }, {"eventPassFloor"}},
        {"passFloorReward_geted", [](GameData& d) { d.set_passFloorReward_geted(7); }, [](const GameData& d) { return d.passFloorReward_geted(); }, {"eventPassFloor"}},
        {"dartfall_activityTimes", [](GameData& d) { d.set_dartfall_activityTimes(7); }, [](const GameData& d) { return d.dartfall_activityTimes(); }, {"eventActivityTimes"}},
        {"freeF5_homePlayers", [](GameData& d) { d.set_freeF5_homePlayers(7); }, [](const GameData& d) { return d.freeF5_homePlayers(); }, {"eventFreeF5HomePlayers"}},
        {"pvp_star", [](GameData& d) { d.set_pvp_star(7); }, [](const GameData& d) { return d.pvp_star(); }, {"eventDanAndStar"}},
        {"pvp_ticket", [](GameData& d) { d.set_pvp_ticket(7); }, [](const GameData& d) { return d.pvp_ticket(); }, {"eventPvpTicket"}},
        {"gift_geted", [](GameData& d) { d.set_gift_geted(true); }, [](const GameData& d) { return d.gift_geted() ? 7 : 0; }, {"eventGiftGet"}},
        {"sharePrize", [](GameData& d) { d.set_sharePrize(false); }, [](const GameData& d) { return d.sharePrize() ? 0 : 7; }, {"eventSharePrize"}},
        {"loginRewardGeted", [](GameData& d) { d.set_loginRewardGeted(true); }, [](const GameData& d) { return d.loginRewardGeted() ? 7 : 0; }, {"eventLoginRewardGet"}},
        {"language", [](GameData& d) { d.set_language(eng::SystemLanguage::French); }, [](const GameData& d) { return d.language() == eng::SystemLanguage::French ? 7 : 0; }, {"eventLanguage"}},
        {"RoleLvSet", [](GameData& d) { d.RoleLvSet(3, 7); }, [](const GameData& d) { return d.RoleLvGet(3); }, {"eventRoleLv"}},
        // Properties without an event.
        {"pvp_dan", [](GameData& d) { d.set_pvp_dan(7); }, [](const GameData& d) { return d.pvp_dan(); }, {}},
        {"userLv", [](GameData& d) { d.set_userLv(7); }, [](const GameData& d) { return d.userLv(); }, {}},
        {"userExp", [](GameData& d) { d.set_userExp(7); }, [](const GameData& d) { return d.userExp(); }, {}},
        {"homeLv", [](GameData& d) { d.set_homeLv(7); }, [](const GameData& d) { return d.homeLv(); }, {}},
        {"homeExp", [](GameData& d) { d.set_homeExp(7); }, [](const GameData& d) { return d.homeExp(); }, {}},
        {"bloodBarID", [](GameData& d) { d.set_bloodBarID(7); }, [](const GameData& d) { return d.bloodBarID(); }, {}},
        {"footprintID", [](GameData& d) { d.set_footprintID(7); }, [](const GameData& d) { return d.footprintID(); }, {}},
        {"unlockChapter", [](GameData& d) { d.set_unlockChapter(7); }, [](const GameData& d) { return d.unlockChapter(); }, {}},
        {"maxPassChapter_com", [](GameData& d) { d.set_maxPassChapter_com(7); }, [](const GameData& d) { return d.maxPassChapter_com(); }, {}},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData& d = data();
        // Resets before the log is attached and keeps isHellChapter at its default, so the chapter
        // rows of this table go through the normal fields.
        d = GameData();
        EventLog log;
        std::vector<int> seen;  // the value as listeners read it
        // Reads the property from inside the event. A setter that raised first and stored
        // afterwards would put the old value into seen, even though the final value would still be
        // right.
        log.onEvent = [&](const std::string&) { seen.push_back(c.get(d)); };
        c.set(d);
        EXPECT_EQ(c.get(d), 7);
        EXPECT_EQ(log.names, c.events);
        // For a silent property seen is empty and this loop checks nothing; the comparison of
        // event names above covers that case.
        for (int v : seen) EXPECT_EQ(v, 7);
    }
}

// Listeners may be called with nothing changed, and a balance may go below zero. Checking that the
// player can pay is therefore up to the caller, before the setter is used.
TEST_F(GameDataTest, SettersRaiseAlsoWithoutAChangeAndNeverClamp) {
    GameData& d = data();
    EventCounter coins(GameDataMgr::eventCoin);
    // Stores the value already held and must still count as one event.
    d.set_coin(d.coin());
    d.set_coin(-100);
    EXPECT_EQ(coins.count, 2);
    EXPECT_EQ(d.coin(), -100);
}

TEST_F(GameDataTest, ChapterPropertiesUseTheCopyThatIsHellChapterChooses) {
    GameData& d = data();
    // From here on the chapter setters write to the hell fields. The flag has to be set first,
    // since the routing is decided at the moment of each call.
    d.set_isHellChapter(1);
    EventCounter floors(GameDataMgr::eventPassFloor);
    d.set_passFloor(3);
    d.set_passFloorReward_geted(1003);
    d.set_unlockChapter(4);
    d.set_maxPassChapter_com(2);
    // Only the floor and the floor reward raise this event; the two chapter setters are silent.
    EXPECT_EQ(floors.count, 2);
    EXPECT_EQ(d._passFloor_hell, 3);
    EXPECT_EQ(d._passFloorReward_geted_hell, 1003);
    EXPECT_EQ(d._unlockChapter_hell, 4);
    EXPECT_EQ(d.maxPassChapter_hell, 2);
    // The normal fields must still hold their defaults, which for the unlocked chapter is 1 and
    // not 0.
    EXPECT_EQ(d._passFloor, 0);
    EXPECT_EQ(d._passFloorReward_geted, 0);
    EXPECT_EQ(d._unlockChapter, 1);
    EXPECT_EQ(d.maxPassChapter, 0);

    // Written directly to the field to test the getter alone, without help from the setter.
    d._unlockChapter_hell = 5;
    EXPECT_EQ(d.unlockChapter(), 5);
    // Switching back changes no stored value; the same getters now read the normal fields, so the
    // unlocked chapter goes from 5 to 1.
    d.set_isHellChapter(0);
    EXPECT_EQ(d.unlockChapter(), 1);
    EXPECT_EQ(d.passFloor(), 0);
    EXPECT_EQ(d.passFloorReward_geted(), 0);
    EXPECT_EQ(d.maxPassChapter_com(), 0);
}

// The cap is 20. The clock is stamped only when the count was exactly at the cap and drops below
// it, because that is when regeneration begins. Stamping on 19 -> 18 would throw away the waiting
// time already gathered.
TEST_F(GameDataTest, TicketsLeavingTheCapStartTheRegenerationClock) {
    struct Case {
        int from, to;
        bool stamps;
    };
    const Case cases[] = {
        {20, 19, true},   // leaves the cap
        {25, 19, false},  // from above the cap: the clock keeps its old start
        {25, 20, false},  // still at the cap
        {19, 18, false},  // already regenerating
        {20, 25, false},  // rises
        {20, 20, false},
    };
    const eng::DateTime earlier(2020, 1, 1, 0, 0, 0, eng::DateTimeKind::Local);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        GameData& d = data();
        d.set_ticket(c.from);
        // Has to follow the setup call, which can stamp the clock itself: the third case ends at
        // 20, so setting up the fourth with 19 leaves the cap. Overwriting the time here makes any
        // later change the work of the call under test.
        d.lastTicketTime = earlier;
        d.set_ticket(c.to);
        EXPECT_EQ(d.ticket(), c.to);
        // An untouched clock must still show the old date exactly, and a stamped one must show the
        // present time.
        EXPECT_EQ(d.lastTicketTime, c.stamps ? eng::Clock::Now() : earlier);
    }
}

// Ids outside the range are ignored by setters and read as 0, with no event raised.
TEST_F(GameDataTest, HeroLevelsAndSkinsTakeHeroIdsZeroToThirtyNine) {
    GameData d;
    EventCounter role(GameDataMgr::eventRole);
    EXPECT_EQ(d.RoleSkinGet(0), 0);
    // A new record's list of worn skins is empty, so even the valid hero 2 has no place to store
    // one. Code that wants to set skins must size the list first.
    d.RoleSkinSet(2, 201);  // a record without skins in use changes nothing
    EXPECT_EQ(role.count, 0);

    d._roleSkinInUse.assign(GameData::kHeroCount, 0);
    // Hero 39 is the last valid id, so this write uses the last element of the list.
    d.RoleSkinSet(39, 3901);
    EXPECT_EQ(d.RoleSkinGet(39), 3901);
    EXPECT_EQ(role.count, 1);
    EventCounter levels(GameDataMgr::eventRoleLv);
    // The nearest ids on either side of the range. Used as an index without a check, they would
    // reach memory outside the list.
    for (int bad : {-1, 40}) {
        d.RoleSkinSet(bad, 5);
        d.RoleLvSet(bad, 5);
        EXPECT_EQ(d.RoleSkinGet(bad), 0);
        EXPECT_EQ(d.RoleLvGet(bad), 0);
    }
    // Still the one event from hero 39; the refused calls added none.
    EXPECT_EQ(role.count, 1);
    EXPECT_EQ(levels.count, 0);
    // The last hero's level was not touched by the write to id 40 and keeps its default.
    EXPECT_EQ(d.RoleLvGet(39), 1);
}

TEST_F(GameDataTest, BaseStatsComeFromTheSelectedHerosRowAndLevel) {
    GameData& d = data();
    EXPECT_EQ(d.roleHp(), 1000);
    EXPECT_EQ(d.roleAttack(), 100);
    // Going from level 1 to level 3 adds 100 hp and 20 attack to hero 0, so the stats are worked
    // out from the level at each read and not stored.
    d.RoleLvSet(0, 3);
    EXPECT_EQ(d.roleHp(), 1100);
    EXPECT_EQ(d.roleAttack(), 120);
    d.set_roleID(1);
    EXPECT_EQ(d.roleHp(), 900);
    // The setter accepts a hero without a table row, and the stats then read 0 instead of failing.
    d.set_roleID(9);  // no row
    EXPECT_EQ(d.roleHp(), 0);
    EXPECT_EQ(d.roleAttack(), 0);
}

// These values are what a new player starts with, and other tests count from them: the goods test,
// for example, expects 5 pvp tickets after adding 2 to the 3 held here. Changing a default means
// checking those numbers as well.
TEST_F(GameDataTest, AFreshRecordHoldsTheDefaults) {
    const GameData d;
    EXPECT_EQ(d.userLv(), 1);
    EXPECT_EQ(d.pvp_dan(), 1);
    EXPECT_EQ(d.pvp_star(), 1);
    EXPECT_EQ(d.pvp_ticket(), 3);
    EXPECT_EQ(d.currentChapter, 1);
    EXPECT_EQ(d.currentChapter_hell, 1);
    EXPECT_EQ(d._unlockChapter, 1);
    EXPECT_EQ(d._unlockChapter_hell, 1);
    EXPECT_EQ(d.loginDay, 1);
    EXPECT_EQ(d.homeLv(), 1);
    EXPECT_EQ(d.guardMaxLv, 1);
    EXPECT_TRUE(d.sharePrize());
    EXPECT_EQ(d.freeF5_homePlayers(), 1);
    EXPECT_EQ(d.videoGoldTimes_equipUpgrade, 3);
    EXPECT_EQ(d.videoGoldTimes_talent, 1);
    EXPECT_EQ(d.dartfall_activityTimes(), 2);
    EXPECT_EQ(d.getProgress_svipGiftRoll, 1);
    EXPECT_EQ(d.getProgress_vipGiftRoll, 1);
    // Must stop the test on a wrong size, because the loop below indexes 40 elements.
    ASSERT_EQ(d.hadRoleSkins.size(), 40u);
    // Every hero starts out owning a base skin whose id is the hero id times 100, so hero 39 owns
    // 3900.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(d.hadRoleSkins[static_cast<size_t>(i)], i * 100);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(d.RoleLvGet(i), 1);
    // Left empty on purpose by the defaults, unlike the owned skins; whoever loads or makes a
    // record has to fill it before a skin can be worn.
    EXPECT_TRUE(d._roleSkinInUse.empty());
    for (const auto& slot : d.equipUsed) EXPECT_FALSE(slot.has_value());
    for (int t : d.talentLv) EXPECT_EQ(t, 0);
    // Read after the record was built, so the times below match only because the clock stands
    // still.
    const eng::DateTime now = eng::Clock::Now();
    EXPECT_EQ(d.installTime, now);
    // The free boxes are not available at once: their times lie 6 hours, 1 day and 3 days after
    // the record was made.
    EXPECT_EQ(d.freeTime_skinBox, now.AddHours(6));
    EXPECT_EQ(d.freeTime_gold, now.AddDays(1));
    EXPECT_EQ(d.freeTime_obsidian, now.AddDays(3));
    // The smallest date marks a record that has not logged in yet.
    EXPECT_EQ(d.lastLoginTime, eng::DateTime::MinValue());
}
