// The panels of a running match: the pause panel's board and its ways home, the quit panel's
// star, and the respawn offer's killer block, prices and lack prompt. None stops time.
#include <array>
#include <string>
#include <utility>

#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "battle_ui/hud/UIGame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/UIRevive_Pvp.h"
#include "online/pvp/EPvpItem.h"
#include "online/pvp/UIPause_Pvp.h"
#include "support/RankedFixture.h"

namespace ranked_test {
namespace {

// Opens the panels of a running match and presses their buttons by path, then checks the record,
// the run and the panels that are shown. The shared fixture starts a match and gives short access
// to the panels' components. The pause cases follow the way from the pause panel, through the quit
// panel for a ranked match, to the main panel and the star it costs. The revive cases follow the
// price, which is kept in the run from one showing to the next, and the killer, which is handed
// over in a static pointer.
constexpr const char* kPause = "Global/Canvas/Panel_UIPause_Pvp/Box/";
constexpr const char* kQuit = "Global/Canvas/Panel_UIPvpQuit/Box/";
constexpr const char* kRevive = "Global/Canvas/Panel_UIRevive_Pvp/Box/";

class RankedPanelsTest : public RankedTest {
protected:
    GameData& record() { return GameDataMgr::Instance()->gameData; }
    UIPause_Pvp& pause() { return *panels().panel_uipause_pvp->GetComponent<UIPause_Pvp>(); }
    UIRevive_Pvp& revive() { return *panels().panel_uirevive_pvp->GetComponent<UIRevive_Pvp>(); }
    bool Returning() { return Global::Instance()->returningMain(); }
    static PvpMgr& ladder() { return *PvpMgr::Instance(); }
    // The match started and the curtain lifted.
    bool Start() {
        // A match that fails to start is reported as false, so the caller's ASSERT_TRUE ends the
        // test before it touches a hero or panel that is not there.
        if (!StartMatch()) return false;
        Seconds(1.f);
        return true;
    }
};

class UIPausePvpTest : public RankedPanelsTest {};

TEST_F(UIPausePvpTest, TheBoardIsRankedOncePerShowingAndTimeGoesOn) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Start());
    // The opponents are halted first, since points they score by themselves would upset the scores
    // written below.
    StopOpponents();
    // Scores are kept by the instance ID of the fighter's object. Opponent() counts from 0, so
    // Opponent(1) belongs to virtualPlayer2_dat, which the board must put first with 40 against
    // the hero's 20.
    tower().scoreRecord[Opponent(1)->gameObject().GetInstanceID()] = 40;
    tower().scoreRecord[hero().gameObject().GetInstanceID()] = 20;
    panels().panel_uipause_pvp->SetActive(true);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    ASSERT_EQ(pause().dats().size(), 4u);
    // Addresses are compared: the board lists the run's own records and not copies of them.
    EXPECT_EQ(pause().dats()[0], &run().virtualPlayer2_dat);
    EXPECT_EQ(pause().dats()[1], &run().selfPlayer_dat);
    EXPECT_EQ(pause().items[0]->textName->text(), run().virtualPlayer2_dat.name);
    EXPECT_EQ(pause().items[0]->textScore->text(), "40");
    // The hero now leads with 90, but the order and figures were fixed when the panel was shown.
    // They change at the next showing, where the first row reads 90.
    tower().scoreRecord[hero().gameObject().GetInstanceID()] = 90;
    Seconds(0.5f);
    EXPECT_EQ(pause().items[0]->textScore->text(), "40") << "the board does not follow the match";
    ASSERT_TRUE(h.Click(std::string(kPause) + "btContinue"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipause_pvp));
    panels().panel_uipause_pvp->SetActive(true);
    EXPECT_EQ(pause().items[0]->textScore->text(), "90");
}

TEST_F(UIPausePvpTest, TheHudsPauseButtonIsThereInAMatchAndOpensThePanel) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Start());
    StopOpponents();
    // The HUD's other pause object has to be hidden in a match, so that btPause alone leads to a
    // pause panel, and to the one for matches.
    EXPECT_FALSE(UIGame::Instance()->objPause->activeInHierarchy());
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGame/btPause"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipause_pvp));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipause));
    ASSERT_TRUE(h.Click(std::string(kPause) + "btContinue"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipause_pvp));
}

TEST_F(UIPausePvpTest, PracticeHomeReturnsAtOnceWithoutAStarChange) {
    ASSERT_TRUE(booted);
    record().set_pvp_dan(2);
    record().set_pvp_star(2);
    ASSERT_TRUE(Start());
    // The kind is changed after the start and before the panel is shown, so the home button must
    // go by the current kind and not by one stored when the match began.
    PvpMgr::pvpModel = PvpModel::Test;
    panels().panel_uipause_pvp->SetActive(true);
    ASSERT_TRUE(h.Click(std::string(kPause) + "btHome"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpquit));
    EXPECT_TRUE(Returning());
    EXPECT_EQ(record().pvp_star(), 2);
    // The main panel can be up while the return is still running, so both are awaited. The checks
    // after it then see the final state.
    EXPECT_TRUE(StepUntil([&] { return UIObject::IsShown(panels().panel_uimain) && !Returning(); }, 3.f));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipause_pvp));
    EXPECT_EQ(ladder().danAnimation, DanAnimation::None);
}

TEST_F(UIPausePvpTest, RankedHomeAsksFirstAndAConfirmedQuitCostsAStar) {
    ASSERT_TRUE(booted);
    struct Case {
        int dan, star, afterDan, afterStar;
        DanAnimation animation;
    } cases[] = {{2, 2, 2, 1, DanAnimation::RemoveStar}, {1, 1, 1, 1, DanAnimation::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dan) + "/" + std::to_string(c.star));
        record().set_pvp_dan(c.dan);
        record().set_pvp_star(c.star);
        // The first case leaves RemoveStar behind, which would make the second one fail, as it
        // expects None.
        ladder().danAnimation = DanAnimation::None;
        ASSERT_TRUE(Start());
        panels().panel_uipause_pvp->SetActive(true);
        ASSERT_TRUE(h.Click(std::string(kPause) + "btHome"));
        ASSERT_TRUE(UIObject::IsShown(panels().panel_uipvpquit));
        EXPECT_TRUE(UIObject::IsShown(panels().panel_uipause_pvp)) << "the pause panel stays under it";
        // Closing the question must change nothing, so the star is checked here before the quit is
        // confirmed in a second pass.
        ASSERT_TRUE(h.Click(std::string(kQuit) + "BtClose"));
        EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpquit));
        Seconds(0.5f);
        EXPECT_EQ(run().chapterType, ChapterType::PVP) << "the match goes on";
        EXPECT_EQ(record().pvp_star(), c.star);

        ASSERT_TRUE(h.Click(std::string(kPause) + "btHome"));
        ASSERT_TRUE(h.Click(std::string(kQuit) + "BtHome"));
        EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpquit));
        EXPECT_EQ(record().pvp_dan(), c.afterDan);
        EXPECT_EQ(record().pvp_star(), c.afterStar);
        EXPECT_EQ(ladder().danAnimation, c.animation);
        EXPECT_TRUE(Returning());
        // The return has to be complete before the loop comes round, because the next case starts
        // a new match.
        ASSERT_TRUE(StepUntil([&] { return UIObject::IsShown(panels().panel_uimain) && !Returning(); }, 3.f));
    }
}

class UIRevivePvpTest : public RankedPanelsTest {
protected:
    void Open() { panels().panel_uirevive_pvp->SetActive(true); }
    std::string Price() { return revive().text_price->text(); }
};

TEST_F(UIRevivePvpTest, ThePriceRisesAtEachClosingAlsoAfterAFreeRestart) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Start());
    StopOpponents();
    record().set_diamond(100);
    const char* ways[] = {"BtDiamondRevive", "BtDiamondRevive", "BtDiamondRevive", "BtDiamondRevive"};
    const char* prices[] = {"5", "10", "20", "30"};
    // Sums what was paid, to be held against the 100 diamonds: 5, 10, 20 and 30 make 65 and leave
    // 35.
    int paid = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Open();
        EXPECT_EQ(Price(), prices[i]);
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        ASSERT_TRUE(h.Click(std::string(kRevive) + ways[i]));
        paid += std::stoi(prices[i]);
        EXPECT_FALSE(UIObject::IsShown(panels().panel_uirevive_pvp));
        EXPECT_EQ(record().diamond(), 100 - paid);
        Seconds(2.f);
        // The upgrade panel is put away between rounds, so that the next offer opens without it.
        panels().panel_uiingameupgrade->SetActive(false);
    }
    // The fifth showing reads 30 again, so the price has its ceiling at the fourth step.
    Open();
    EXPECT_EQ(Price(), "30") << "30 stays";
    panels().panel_uirevive_pvp->SetActive(false);

    // A new match starts at 5; a free restart raises it too.
    run().revivePrice_pvp = 5;
    Open();
    ASSERT_TRUE(h.Click(std::string(kRevive) + "BtFreeRevive"));
    EXPECT_EQ(record().diamond(), 100 - paid) << "the restart is free";
    Seconds(2.f);
    panels().panel_uiingameupgrade->SetActive(false);
    // The restart cost nothing, yet the offer moved from 5 to 10: the closing raises the price and
    // not the payment.
    Open();
    EXPECT_EQ(Price(), "10");
}

TEST_F(UIRevivePvpTest, TooFewDiamondsShowTheLackPromptAndKeepThePanelAndPrice) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Start());
    // One diamond below the first price of 5. Nothing is taken, and as the panel does not close,
    // the price is not raised either.
    record().set_diamond(4);
    Open();
    ASSERT_TRUE(h.Click(std::string(kRevive) + "BtDiamondRevive"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uirevive_pvp));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uilackofdiamondingame));
    EXPECT_EQ(record().diamond(), 4);
    EXPECT_EQ(run().revivePrice_pvp, 5);
}

TEST_F(UIRevivePvpTest, TheKillerIsShownOnceThenADeathWithoutOneShowsNoBlock) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Start());
    PvpVirtualPlayerDat& killer = run().virtualPlayer2_dat;
    // Has to be set before the panel is shown: showing it reads the pointer and clears it. A
    // second opening therefore finds no killer and hides the block, instead of repeating the last
    // one.
    UIRevive_Pvp::killerDat = &killer;
    Open();
    EXPECT_TRUE(revive().objKiller->activeSelf());
    EXPECT_EQ(revive().playerItem->textName->text(), killer.name);
    EXPECT_EQ(revive().killerIcon->sprite(), "Image/" + std::string(ConfigLoadMgr::roleConfigMgr.GetData(killer.roleID)->headIcon));
    EXPECT_EQ(UIRevive_Pvp::killerDat, nullptr);
    // The head icon covers nothing of the row: its badge, name and figures read.
    const auto box = [](eng::GameObject& go) {
        std::array<eng::Vector2, 4> c;
        // EXPECT and not ASSERT, because an ASSERT can be used just in functions that return void
        // and this one returns the corners.
        EXPECT_TRUE(eng::RectTransform::Of(go).GetCanvasCorners(c));
        return std::pair{c[0], c[2]};  // bottom left, top right
    };
    const auto [iconMin, iconMax] = box(revive().killerIcon->gameObject());
    for (eng::GameObject* part : {&revive().playerItem->dan->gameObject(), &revive().playerItem->textName->gameObject(),
                                  &revive().playerItem->textLv->gameObject()}) {
        const auto [min, max] = box(*part);
        // Two boxes are apart if one ends before the other begins on either axis. Touching edges
        // count as apart: an icon ending at x 100 beside a name starting at 100 passes.
        EXPECT_TRUE(iconMax.x <= min.x || max.x <= iconMin.x || iconMax.y <= min.y || max.y <= iconMin.y)
            << "the killer's icon lies over " << part->name();
    }
    panels().panel_uirevive_pvp->SetActive(false);
    Open();
    EXPECT_FALSE(revive().objKiller->activeSelf());
}

}  // namespace
}  // namespace ranked_test
