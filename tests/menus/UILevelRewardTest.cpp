// The floor-reward row: where it opens, claims in order with their slides, hell goods, doubling.
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/AdService.h"
#include "menus/UIWorld.h"
#include "menus/rewards/ELevelReward.h"
#include "menus/rewards/UILevelReward.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

// The fixture drives the floor-reward panel, whose cards stand in slots: 1 is left of the middle
// and 3 is right of it. What is on offer follows from the floor reached and from the id of the
// last claimed row, so tests set these and compare the cards with the table.
class UILevelRewardTest : public AppTest {
protected:
    UILevelRewardTest() {
        Global::SetTeachFinish(1);
        Global::AlreadyLogin = true;
        panels().panel_uilogo->SetActive(false);
        eng::AdService::Get().rewardedVideo.delaySeconds = 0.2f;
        h.RunFor(0.1f);
    }
    // This is a reference to the live table, so a test that edits a row sees the change here too.
    const std::vector<LevelRewardConfig>& rows() { return ConfigLoadMgr::levelRewardConfigMgr.list; }
    UILevelReward& panel() { return *panels().panel_uilevelreward->GetComponent<UILevelReward>(); }
    void Open() {
        // Hiding the panel first makes it place its cards anew from the current progress.
        panels().panel_uilevelreward->SetActive(false);
        panels().panel_uilevelreward->SetActive(true);
        h.Step();
    }
    // Progress just reaching row i.
    void Reach(size_t i) {
        // A row id holds the chapter in its thousands and the floor in the rest. An id of 2015,
        // for example, splits into chapter 2 and floor 15.
        data().set_unlockChapter(rows()[i].id / 1000);
        data().set_passFloor(rows()[i].id % 1000);
    }
    int Middle() { return panel().curLevelReward() ? panel().curLevelReward()->config->id : -1; }
    // The row id shown at a slot, -1 for none.
    int AtSlot(int slot) {
        // Only active cards count, as a hidden one may still carry a slot number. An empty slot at
        // either end of the row thus gives -1.
        for (auto& card : panel().items)
            if (card->gameObject().activeSelf() && card->posIndex == slot) return card->config->id;
        return -1;
    }
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeSelf(); }
    std::string At(const std::string& name) { return "Global/Canvas/Panel_UILevelReward/Box/" + name; }
};

}  // namespace

TEST_F(UILevelRewardTest, BeforeAnyClaimTheFirstRowIsInTheMiddleAndAhead) {
    ASSERT_TRUE(booted);
    ASSERT_GE(rows().size(), 4u);
    // Floor 0 of chapter 1 lies before every reward, so the first row is shown but only as
    // something ahead: no buttons and no claimed mark.
    data().set_unlockChapter(1);
    data().set_passFloor(0);
    Open();
    EXPECT_EQ(Middle(), rows()[0].id);
    EXPECT_EQ(AtSlot(1), -1) << "nothing on its left";
    EXPECT_EQ(AtSlot(3), rows()[1].id);
    EXPECT_TRUE(panel().tip_down->gameObject().activeSelf());
    EXPECT_FALSE(Shown(panel().btGet));
    EXPECT_FALSE(Shown(panel().btDoubleGet));
    EXPECT_FALSE(Shown(panel().objGeted));
    // The buttons are hidden, so the callback is called directly to show that it checks the
    // progress itself.
    panel().BtGetCallback();  // not reached: nothing
    EXPECT_EQ(data().passFloorReward_geted(), 0);
}

TEST_F(UILevelRewardTest, TheLastClaimedRowStaysInTheMiddleWithItsMark) {
    ASSERT_TRUE(booted);
    data().set_unlockChapter(6);
    data().set_passFloor(99);
    // With the last row claimed there is no next one to move to. It stays in the middle, its
    // neighbour stands on the left and the right slot is empty.
    data().set_passFloorReward_geted(rows().back().id);
    Open();
    EXPECT_EQ(Middle(), rows().back().id);
    EXPECT_EQ(AtSlot(1), rows()[rows().size() - 2].id);
    EXPECT_EQ(AtSlot(3), -1);
    EXPECT_TRUE(Shown(panel().objGeted));
    EXPECT_FALSE(Shown(panel().btGet));
    EXPECT_FALSE(Shown(panel().btDoubleGet));
    EXPECT_FALSE(UIWorld::Instance()->levelRewardTip->activeSelf());
}

TEST_F(UILevelRewardTest, ThreeReachedRewardsAreClaimedOneAfterTheOther) {
    ASSERT_TRUE(booted);
    // Reaching row 2 also covers rows 0 and 1, so three claims wait in turn.
    Reach(2);
    Open();
    EXPECT_TRUE(UIWorld::Instance()->levelRewardTip->activeSelf());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Middle(), rows()[i].id);
        ASSERT_TRUE(Shown(panel().btGet));
        EXPECT_TRUE(Shown(panel().btDoubleGet));
        // The goods are copied before the claim, because afterwards the panel moves on to the next
        // row and would return that row's goods.
        const std::vector<GoodsDat> goods = panel().goods();
        ASSERT_FALSE(goods.empty());
        const int coins = data().coin();
        int expected = 0;
        // Only coins, goods 1001, are added up; other goods in the same reward do not touch the
        // coin balance.
        for (const GoodsDat& g : goods)
            if (g.goodId == 1001) expected += g.count;
        ASSERT_TRUE(h.Click(At("btGet")));
        EXPECT_EQ(data().passFloorReward_geted(), rows()[i].id);
        EXPECT_EQ(data().coin(), coins + expected);
        // Both buttons go at once and come back only after the slide, so the same row can't be
        // claimed twice in between.
        EXPECT_FALSE(Shown(panel().btGet));
        EXPECT_FALSE(Shown(panel().btDoubleGet));
        panels().panel_uigoodsprompt->SetActive(false);
        // Half a second lets the slide finish. The claimed row is then on the left and the next
        // one in the middle.
        h.RunFor(0.5f);
        EXPECT_EQ(Middle(), rows()[i + 1].id);
        EXPECT_EQ(AtSlot(1), rows()[i].id);
    }
    EXPECT_FALSE(Shown(panel().btGet)) << "the fourth is still ahead";
    EXPECT_TRUE(panel().tip_down->gameObject().activeSelf());
    EXPECT_FALSE(UIWorld::Instance()->levelRewardTip->activeSelf());
    // Row 3 is in the middle now, so row 4 must have come in beside it from outside the first
    // view.
    EXPECT_EQ(AtSlot(3), rows()[4].id) << "new cards slid in on the right";
}

TEST_F(UILevelRewardTest, HellModeHasItsOwnPointerAndGoods) {
    ASSERT_TRUE(booted);
    // The mode is switched before anything else, so both the progress and the claim belong to hell
    // mode.
    data().set_isHellChapter(1);
    Reach(0);
    Open();
    EXPECT_EQ(Middle(), rows()[0].id);
    const int coins = data().coin();
    panel().BtGetCallback();
    EXPECT_EQ(data().passFloorReward_geted(), rows()[0].id);
    int hellCoins = 0;
    // No time has run since the claim, so the panel still returns the goods of the claimed row.
    for (const GoodsDat& g : panel().goods())
        if (g.goodId == 1001) hellCoins += g.count;
    EXPECT_NE(rows()[0].goodsId, rows()[0].goodsId_hell);
    EXPECT_EQ(data().coin(), coins + hellCoins);
    EXPECT_NE(rows()[0].goodsId_hell.find(std::to_string(hellCoins)), std::string::npos);
    data().set_isHellChapter(0);
    // Back in normal mode the pointer is still 0, so a claim in one mode does not use up the
    // other's.
    EXPECT_EQ(data().passFloorReward_geted(), 0);
}

TEST_F(UILevelRewardTest, ADoubledClaimGrantsTwiceTheGoodsAfterTheVideo) {
    ASSERT_TRUE(booted);
    auto& table = ConfigLoadMgr::levelRewardConfigMgr;
    // The goods are written as id and count, with a semicolon between entries. Fixed amounts make
    // the doubling easy to check: 500 coins become 1000 and 20 diamonds become 40.
    table.list[0].goodsId = "1001,500;1002,20";
    Reach(0);
    Open();
    data().set_coin(0);
    data().set_diamond(0);
    // A skipped video must leave the pointer alone as well as the balances. The same row can then
    // be doubled on a second try, which the rest of the test does.
    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Skipped;
    ASSERT_TRUE(h.Click(At("btDoubleGet")));
    h.RunFor(0.5f);
    EXPECT_EQ(data().coin(), 0);
    EXPECT_EQ(data().passFloorReward_geted(), 0);

    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    ASSERT_TRUE(h.Click(At("btDoubleGet")));
    h.RunFor(0.5f);
    EXPECT_EQ(data().coin(), 1000);
    EXPECT_EQ(data().diamond(), 40);
    EXPECT_EQ(data().passFloorReward_geted(), rows()[0].id);
}

TEST_F(UILevelRewardTest, ClosingSavesTheClaims) {
    ASSERT_TRUE(booted);
    Reach(0);
    Open();
    panel().BtGetCallback();
    panels().panel_uigoodsprompt->SetActive(false);
    h.RunFor(0.5f);
    ASSERT_TRUE(h.Click(At("btBack")));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uilevelreward));
    // The value in memory is wiped and loaded again, so the claim can only come back from what was
    // saved on closing.
    data().set_passFloorReward_geted(0);
    GameDataMgr::Instance()->Load();
    EXPECT_EQ(data().passFloorReward_geted(), rows()[0].id);
}
