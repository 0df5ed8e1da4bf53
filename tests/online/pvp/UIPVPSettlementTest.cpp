// The ranked settlement: the ranking rule, the match's goods and their double, the star and
// failure count by result, the one save of every ending, frozen time with real-time waits, and
// the panel's own widget tree.
#include <string>
#include <vector>

#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GoodsDat.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UIGoodsPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/AdService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "online/pvp/EPvpItem.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "LadderFixture.h"

namespace ladder_test {
namespace {

// Each panel test writes scores and kills into the four participants' records, shows the panel,
// and then reads the account data, the sorted list, the widgets and the time scale. The ranking
// rule is tested apart from the panel: SortedOrder hands plain standings to the static sort and
// returns the original positions. Whatever the settlement uses, such as standings, goods, model or
// ladder, must be set before Open, because showing the panel computes and credits the result.
// Balances and save counts are therefore read just before Open and compared afterwards.
struct Standing {
    Standing(int s, int k, int d = 0) : score(s), kill(k), death(d) {}
    int score, kill, death;
};

// The order SortByKey gives four participants (indices into the given list).
std::vector<int> SortedOrder(const std::vector<Standing>& standings) {
    // The vector gets its full size up front because list keeps pointers into it; growing it
    // inside the loop could move the elements and leave those pointers dangling.
    std::vector<PvpVirtualPlayerDat> dats(standings.size());
    std::vector<PvpVirtualPlayerDat*> list;
    for (size_t i = 0; i < standings.size(); ++i) {
        dats[i].score = standings[i].score;
        dats[i].kill = standings[i].kill;
        dats[i].death = standings[i].death;
        // The index serves as the id, so the ids read back after the sort give each participant's
        // original position.
        dats[i].instanceId = static_cast<int>(i);
        list.push_back(&dats[i]);
    }
    UIPVPSettlement::SortByKey(list);
    std::vector<int> order;
    for (const PvpVirtualPlayerDat* d : list) order.push_back(d->instanceId);
    return order;
}

TEST(UIPVPSettlementRankingTest, ScoreThenKillsHighestFirstTiesKeepTheListOrder) {
    // The figures fit a key of score times 100 plus kills times 10: 40 points and 2 kills make
    // 4020, 30 and 9 make 3090, 31 and 0 make 3100. Equal keys must keep their input order, as the
    // two zero scores at the end of the third case do.
    struct Case {
        const char* what;
        std::vector<Standing> standings;  // player, opponents 1, 2, 3
        std::vector<int> order;
    } cases[] = {
        {"the player ties with opponent 1 (4020)", {{40, 2}, {40, 2}, {0, 0}, {0, 0}}, {0, 1, 2, 3}},
        {"two opponents tie (4020)", {{0, 0}, {40, 2}, {40, 2}, {10, 0}}, {1, 2, 3, 0}},
        {"3090 below 3100", {{0, 0}, {0, 0}, {30, 9}, {31, 0}}, {3, 2, 0, 1}},
        {"reversed needs all three passes", {{10, 0}, {20, 0}, {30, 0}, {40, 0}}, {3, 2, 1, 0}},
        {"deaths do not count", {{10, 0, 9}, {10, 0, 0}, {5, 0, 0}, {5, 0, 3}}, {0, 1, 2, 3}},
        {"a hundred points first", {{100, 0}, {99, 9}, {0, 0}, {0, 0}}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(SortedOrder(c.standings), c.order) << c.what;
    PvpVirtualPlayerDat dat;
    dat.score = 40;
    dat.kill = 2;
    // Deaths are set to a value other than zero so that a key which counted them would miss 4020.
    dat.death = 7;
    EXPECT_EQ(UIPVPSettlement::RankKey(dat), 4020);
}

class UIPVPSettlementTest : public LadderTest {
protected:
    // The model is static and outlives a test, so it is set here rather than taken from whatever
    // ran before; one test below ends in practice mode.
    UIPVPSettlementTest() {
        PvpMgr::pvpModel = PvpModel::Normal;
        run().SetVirtualPlayerDat();
    }
    // Scores and kills of the player and opponents 1 to 3 (no capture point: they are kept).
    void Standings(const std::vector<Standing>& s) {
        PvpVirtualPlayerDat* dats[] = {&run().selfPlayer_dat, &run().virtualPlayer1_dat, &run().virtualPlayer2_dat,
                                       &run().virtualPlayer3_dat};
        // Writes four records in the order player, opponents 1, 2, 3, so the list needs at least
        // four entries. Only score and kills are copied; a death count in a Standing is ignored
        // here.
        for (size_t i = 0; i < 4; ++i) {
            dats[i]->score = s[i].score;
            dats[i]->kill = s[i].kill;
        }
    }
    void PlayerFirst() { Standings({{100, 1}, {50, 0}, {20, 0}, {0, 0}}); }
    // The player's key is 2010 against 10000 for opponent 1, so the player comes second, just
    // ahead of opponent 2 with 2000.
    void OpponentFirst() { Standings({{20, 1}, {100, 0}, {20, 0}, {0, 0}}); }
    void Open() { panels().panel_uipvpsettlement->SetActive(true); }
    void Close() { panels().panel_uipvpsettlement->SetActive(false); }
    // Uses activeInHierarchy, so a child of a hidden panel counts as not shown, and so does a path
    // that finds nothing.
    bool Shown(const char* child) {
        eng::GameObject* go = test::Harness::Find(std::string(kSettlement) + child);
        return go && go->activeInHierarchy();
    }
    static std::vector<GoodsDat> Goods(std::initializer_list<GoodsDat> list) { return list; }
};

// The perk pays 10 coins for each full hundred: 250 becomes 270, while 99 stays 99. With no coins
// the coin entry is left out. Each index is the last position taken, so index 2 of 2001, 2002,
// 2001, 2005 gives two of 2001 and one of 2002, and -1 takes none. One skin chip, 1011, closes
// each list.
TEST_F(UIPVPSettlementTest, TheMatchGoodsMergeGetTheCoinPerkAndAlwaysASkinChip) {
    ASSERT_TRUE(booted);
    PlayerFirst();
    struct Case {
        int coins;
        bool perk;
        std::vector<int> equips;
        int equipIndex;
        std::vector<int> materials;
        int materialIndex;
        std::vector<GoodsDat> goods;
    } cases[] = {
        {250, true, {}, -1, {}, -1, {{1001, 270}, {1011, 1}}},
        {250, false, {}, -1, {}, -1, {{1001, 250}, {1011, 1}}},
        {99, true, {}, -1, {}, -1, {{1001, 99}, {1011, 1}}},
        {0, false, {}, -1, {}, -1, {{1011, 1}}},
        {10, false, {2001, 2002, 2001, 2005}, 2, {1006, 1007}, 0, {{1001, 10}, {2001, 2}, {2002, 1}, {1006, 1}, {1011, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + (c.perk ? " with the perk" : ""));
        hero().set_coin(c.coins);
        hero().property()->coinAdd10 = c.perk;
        hero().willEquips = c.equips;
        hero().getEquipIndex = c.equipIndex;
        hero().willMaterials = c.materials;
        hero().getMaterialIndex = c.materialIndex;
        // These are the account's balances, not the hero's match coins, and they must be read
        // before Open, which credits the goods.
        const int coins = data().coin(), chips = data().skinChips();
        Open();
        EXPECT_EQ(settlement().goodsList(), c.goods);
        // Coins come first in the list when there are some; in the case without coins the front
        // entry is the chip and the account must not change.
        EXPECT_EQ(data().coin() - coins, c.goods.front().goodId == 1001 ? c.goods.front().count : 0) << "credited";
        EXPECT_EQ(data().skinChips() - chips, 1);
        EXPECT_TRUE(Shown("BtGetDouble")) << "the list is never empty";
        int icons = 0;
        // Icons from the previous case can still be children while their destruction is pending,
        // so those are not counted.
        for (eng::Transform* child : test::Harness::Find(std::string(kSettlement) + "Goods")->transform().children())
            if (!child->gameObject().destroying()) ++icons;
        EXPECT_EQ(icons, static_cast<int>(c.goods.size()));
        Close();
    }
}

TEST_F(UIPVPSettlementTest, AWatchedVideoCreditsTheListAgainAndShowsTheDoubledCounts) {
    ASSERT_TRUE(booted);
    PlayerFirst();
    hero().set_coin(120);
    // The perk is switched off so that 120 coins stay 120; with it the list would hold 130 and the
    // doubled figures would differ.
    hero().property()->coinAdd10 = false;
    const int coins = data().coin(), chips = data().skinChips();
    Open();
    // The skipped video runs first on the same showing, so the balance afterwards must still be
    // the 120 credited by Open alone.
    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Skipped;
    settlement().BtDoubleCallback();
    h.RunFor(1.3f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipvpsettlement)) << "an unwatched video leaves the panel";
    EXPECT_EQ(data().coin() - coins, 120);

    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    settlement().BtDoubleCallback();
    h.RunFor(1.3f);
    // 240 is the 120 from Open plus 120 from the watched video; the chip is likewise credited
    // twice.
    EXPECT_EQ(data().coin() - coins, 240);
    EXPECT_EQ(data().skinChips() - chips, 2);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpsettlement));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    std::vector<std::string> shown;
    for (auto* item : panels().panel_uigoodsprompt->GetComponentsInChildren<GoodsItem>())
        if (item->gameObject().activeInHierarchy() && !item->gameObject().destroying()) shown.push_back(item->count->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"x240", "x2"}));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(UIPVPSettlementTest, TheResultMovesTheStarCountsFailuresAndSavesOnce) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        PvpModel model;
        bool playerFirst;
        int dan, star;
        int dan2, star2;
        int faillTimes;
        const char* sound;
    } cases[] = {
        {"ranked win", PvpModel::Normal, true, 2, 3, 2, 4, 0, "win"},
        {"ranked loss", PvpModel::Normal, false, 2, 3, 2, 2, 3, "fail"},
        {"ranked win at the top", PvpModel::Normal, true, 6, 100000, 6, 100000, 0, "win"},
        {"ranked loss at the bottom", PvpModel::Normal, false, 1, 1, 1, 1, 3, "fail"},
        {"practice win", PvpModel::Test, true, 2, 3, 2, 3, 0, "win"},
        {"practice loss", PvpModel::Test, false, 2, 3, 2, 3, 3, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpMgr::pvpModel = c.model;
        c.playerFirst ? PlayerFirst() : OpponentFirst();
        SetLadder(c.dan, c.star);
        // Starting from 2 tells the outcomes apart: a win resets the count to 0, a loss raises it
        // to 3, and practice matches do the same although they leave dan and stars alone.
        data().faillTimes = 2;
        // Work still pending from the setup must finish first, or its save would be counted as the
        // settlement's.
        ASSERT_TRUE(Settle());
        const int saves = Saves();
        Open();
        EXPECT_EQ(settlement().win(), c.playerFirst);
        // The sorted list points at the run's own records, so comparing addresses shows who came
        // first.
        EXPECT_EQ(settlement().dats().front() == &run().selfPlayer_dat, c.playerFirst);
        EXPECT_EQ(data().pvp_dan(), c.dan2);
        EXPECT_EQ(data().pvp_star(), c.star2);
        EXPECT_EQ(data().faillTimes, c.faillTimes);
        EXPECT_GT(AudioMgr::Instance()->SoundingCount(c.sound), 0);
        EXPECT_EQ(Shown("ObjWinTag"), c.playerFirst);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Saves() - saves, 1) << "the goods and the failure count are saved exactly once";
        // The panel must be hidden before the next case, since activating a panel that is already
        // shown would not settle again.
        Close();
    }
}

TEST_F(UIPVPSettlementTest, TimeStopsWhileShownAndTheWaitsRunInRealTime) {
    ASSERT_TRUE(booted);
    PlayerFirst();
    Open();
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(Shown("BtGetDouble"));
    EXPECT_FALSE(Shown("BtGet"));
    EXPECT_FALSE(Shown("BtCloseTip"));
    eng::Transform& banner = test::Harness::Find(std::string(kSettlement) + "ObjWinTag")->transform();
    // The banner starts far to the right and has to reach x 0 by its flight.
    EXPECT_FLOAT_EQ(banner.localPosition().x, 2000.f);
    EXPECT_FLOAT_EQ(banner.localPosition().y, 490.f);

    // A tap on the panel does nothing before the close hint shows.
    ASSERT_TRUE(h.Click(std::string(kSettlement) + "Bg"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipvpsettlement));

    // Counted from Open, the sound has started by 0.55 s, the banner has landed by 0.8 s, and
    // BtGet and the close hint are there by 2.1 s, all with the time scale at 0.
    h.RunFor(0.55f);
    EXPECT_GT(AudioMgr::Instance()->SoundingCount("congratulations"), 0);
    h.RunFor(0.25f);
    EXPECT_FLOAT_EQ(banner.localPosition().x, 0.f) << "the banner flies in at time scale 0";
    EXPECT_FALSE(Shown("BtGet"));
    h.RunFor(1.3f);
    EXPECT_TRUE(Shown("BtGet"));
    EXPECT_TRUE(Shown("BtCloseTip"));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);

    // The same tap that was ignored right after opening now closes the panel and restores the time
    // scale.
    ASSERT_TRUE(h.Click(std::string(kSettlement) + "Bg"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpsettlement));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(UIPVPSettlementTest, TheRowsShowEachParticipantBestFirst) {
    ASSERT_TRUE(booted);
    SetLadder(4, 5);
    run().SetVirtualPlayerDat();  // the player's dan and stars from the record
    // The player's key is 3090 and opponent 1's is 3100, so the player lands in row 1 and loses by
    // one point despite nine kills.
    Standings({{30, 9}, {31, 0}, {0, 2}, {0, 0}});
    // These fields are written after SetVirtualPlayerDat, which prepares the records, and before
    // Open, which fills the rows from them.
    run().selfPlayer_dat.lv = 4;
    run().selfPlayer_dat.fightValue = 321;
    run().selfPlayer_dat.death = 2;
    Open();
    const std::string row0 = std::string(kSettlement) + "Board/Item0/";
    const std::string row1 = std::string(kSettlement) + "Board/Item1/";
    auto text = [](const std::string& path) { return test::Harness::Find(path)->GetComponent<eng::Text>()->text(); };
    EXPECT_EQ(text(row0 + "TextName"), run().virtualPlayer1_dat.name);
    EXPECT_EQ(text(row0 + "TextScore"), "31");
    EXPECT_EQ(text(row1 + "TextName"), "Ann");
    EXPECT_EQ(text(row1 + "TextLv"), WordTranslation::GetWord(174) + "4  " + eng::Format(WordTranslation::GetWord(474), 321));
    EXPECT_EQ(text(row1 + "TextKill"), "9");
    EXPECT_EQ(text(row1 + "TextDeath"), "2");
    EXPECT_EQ(text(row1 + "TextScore"), "30");
    const DanConfig* dan = ConfigLoadMgr::danConfigMgr.GetData(4);
    EXPECT_EQ(text(row1 + "TextDan"), PvpMgr::DanName(*dan, 5));
    const auto* self = test::Harness::Find(row1)->GetComponent<EPvpItem>();
    const auto* other = test::Harness::Find(row0)->GetComponent<EPvpItem>();
    EXPECT_EQ(self->imageBg->sprite(), self->bg_self);
    EXPECT_EQ(other->imageBg->sprite(), other->bg_other);
    EXPECT_EQ(self->dan->sprite(), "Image/" + std::string(dan->icon));
    EXPECT_FALSE(settlement().win());
}

}  // namespace
}  // namespace ladder_test
