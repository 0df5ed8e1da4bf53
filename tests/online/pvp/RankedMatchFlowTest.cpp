// A ranked match played headless from the matching panel to the main menu: the search, the
// match on the ranked floor, the player's hundredth capture point, the settlement's goods taken,
// and the ladder's new star in the save and on the game server's leaderboard.
#include "battle/pvp/SignalTower.h"
#include "core/ui/UIMgr.h"
#include "LadderFixture.h"

namespace ladder_test {
namespace {

class RankedMatchFlowTest : public LadderTest {};

TEST_F(RankedMatchFlowTest, AWonRankedMatchGainsAStarThatTheServerHolds) {
    ASSERT_TRUE(booted);
    SetLadder(1, 1);
    data().set_pvp_ticket(3);
    const int chips = data().skinChips();
    PvpMgr::pvpModel = PvpModel::Normal;

    panels().panel_uimatching->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return run().chapterType == ChapterType::PVP; }, 9.f)) << "the match never started";
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimatching));
    EXPECT_EQ(data().pvp_ticket(), 2);
    ASSERT_TRUE(WaitForRoom());
    h.RunFor(1.f);
    ASSERT_TRUE(Settle());

    // The player holds the capture point with 95 points; the quick-time bonus makes 100.
    SignalTower* tower = SignalTower::Instance();
    ASSERT_NE(tower, nullptr);
    const int heroId = hero().gameObject().GetInstanceID();
    tower->set_currentOccupyPlayer(heroId);
    tower->scoreRecord[heroId] = 95;
    tower->QTEScoreAdd();
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uipvpsettlement));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(settlement().win());
    EXPECT_EQ(settlement().dats().front()->score, 100);
    EXPECT_EQ(run().chapterType, ChapterType::Normal) << "the match is over";
    EXPECT_EQ(data().pvp_star(), 2);
    EXPECT_EQ(ladder().danAnimation, DanAnimation::AddStar);

    h.RunFor(UIPVPSettlement::kHiddenSeconds + 0.1f);
    ASSERT_TRUE(h.Click(std::string(kSettlement) + "BtGet"));
    ASSERT_TRUE(StepUntil([&] { return UIObject::IsShown(panels().panel_uimain) && !Global::Instance()->returningMain(); }, 3.f));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigame));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(data().pvp_dan(), 1);
    EXPECT_EQ(data().pvp_star(), 2);
    EXPECT_EQ(data().skinChips(), chips + 1);
    const auto save = server.store().GetSave(playerId);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->value("pvp_star", 0), 2);
    EXPECT_EQ(save->value("pvp_ticket", 0), 2);
    const auto ranks = server.store().Ranks();
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].userID, kAccount);
    EXPECT_EQ(ranks[0].dan, 1);
    EXPECT_EQ(ranks[0].star, 2);
}

}  // namespace
}  // namespace ladder_test
