// The ranked road headless: the ranked page's start button, the search, a ranked match lost to
// an opponent, the settlement, the main menu, the page's loss animation ending on the star
// offer, and a watched video that wins the star back where the game server's ladder holds it.
#include <string>

#include "battle/pvp/SignalTower.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/AdService.h"
#include "online/UIPVP.h"
#include "LadderFixture.h"

namespace ladder_test {
namespace {

class RankedRoadTest : public LadderTest {};

TEST_F(RankedRoadTest, ALostMatchIsWonBackByAVideoOnTheRankedPage) {
    ASSERT_TRUE(booted);
    SetLadder(2, 1);
    data().set_pvp_ticket(1);
    h.RunFor(1.2f);
    ShowRankedPage();

    ASSERT_TRUE(h.Click(std::string(kRankedPage) + "BtStart"));
    EXPECT_EQ(PvpMgr::pvpModel, PvpModel::Normal);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uimatching));
    ASSERT_TRUE(StepUntil([&] { return run().chapterType == ChapterType::PVP; }, 9.f)) << "the match never started";
    EXPECT_EQ(data().pvp_ticket(), 0);
    ASSERT_TRUE(WaitForRoom());
    h.RunFor(1.f);

    // Opponent 1 has the most points when the match ends.
    SignalTower* tower = SignalTower::Instance();
    ASSERT_NE(tower, nullptr);
    tower->scoreRecord[run().virtualPlayer1_dat.instanceId] = 100;
    tower->scoreRecord[hero().gameObject().GetInstanceID()] = 30;
    run().PvpEnd();
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uipvpsettlement));
    EXPECT_FALSE(settlement().win());
    EXPECT_EQ(data().pvp_dan(), 1);
    EXPECT_EQ(data().pvp_star(), 3);

    h.RunFor(UIPVPSettlement::kHiddenSeconds + 0.1f);
    ASSERT_TRUE(h.Click(std::string(kSettlement) + "BtGet"));
    ASSERT_TRUE(StepUntil([&] { return UIObject::IsShown(panels().panel_uimain) && !Global::Instance()->returningMain(); },
                          3.f));
    EXPECT_EQ(ladder().danAnimation, DanAnimation::None) << "the page took the animation";
    UIPVP& page = *UIPVP::Instance();
    ASSERT_TRUE(StepUntil([&] { return UIObject::IsShown(panels().panel_uipvpbaostar); }, 2.f)) << "no star offer";
    EXPECT_EQ(page.textDan->text(), PvpMgr::DanName(*ConfigLoadMgr::danConfigMgr.GetData(1), 3));

    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIPvpBaoStar/Box/BtVideo"));
    ASSERT_TRUE(StepUntil([&] { return !UIObject::IsShown(panels().panel_uipvpbaostar); }, 3.f));
    EXPECT_EQ(data().pvp_dan(), 2);
    EXPECT_EQ(data().pvp_star(), 1);
    h.RunFor(1.5f);
    EXPECT_EQ(page.textDan->text(), PvpMgr::DanName(*ConfigLoadMgr::danConfigMgr.GetData(2), 1));
    ASSERT_TRUE(Settle());

    const auto ranks = server.store().Ranks();
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].userID, kAccount);
    EXPECT_EQ(ranks[0].dan, 2);
    EXPECT_EQ(ranks[0].star, 1);
    const auto save = server.store().GetSave(playerId);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->value("pvp_dan", 0), 2);
}

}  // namespace
}  // namespace ladder_test
