// The battle HUD: wave box, coin counter, experience bar and in-run level-ups, pause routing
// and the layout of each run kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/HudFixture.h"
#include "core/save/GameDataMgr.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace hud_test {
namespace {

class UIGameTest : public HudTest {};

TEST_F(UIGameTest, WaveBoxShowsFromTwoWavesOn) {
    struct Case {
        int wave, total, time;
        bool shown;
        const char* waveText;
        const char* timeText;
    };
    // Totals of 0 and 1 expect empty texts as well as a hidden box: SetWave must leave the labels
    // alone when there is nothing to count.
    const std::vector<Case> cases = {
        {1, 0, 15, false, "", ""},
        {1, 1, 15, false, "", ""},
        {1, 2, 15, true, "Wave 1/2", "15s"},
        {3, 5, 7, true, "Wave 3/5", "7s"},
    };
    for (const Case& c : cases) {
        // Each case begins with the box hidden and the labels blank, so a result left by the case
        // before cannot satisfy it.
        hud().objWave->SetActive(false);
        hud().textWave->set_text("");
        hud().textTimeDown->set_text("");
        hud().SetWave(c.wave, c.total, c.time);
        EXPECT_EQ(hud().objWave->activeSelf(), c.shown) << c.total << " waves";
        EXPECT_EQ(hud().textWave->text(), c.waveText) << c.total << " waves";
        EXPECT_EQ(hud().textTimeDown->text(), c.timeText) << c.total << " waves";
    }
    // A single-wave room hides a box the previous room showed.
    hud().SetWave(1, 3, 15);
    hud().SetWave(1, 1, 15);
    EXPECT_FALSE(hud().objWave->activeSelf());
    // Ranked rooms run no wave timer: the wave shows, the seconds that would never move do not.
    game().chapterType = ChapterType::PVP;
    hud().SetWave(1, 2, 15);
    EXPECT_TRUE(hud().objWave->activeSelf());
    EXPECT_EQ(hud().textWave->text(), "Wave 1/2");
    EXPECT_FALSE(hud().textTimeDown->gameObject().activeSelf());
    game().chapterType = ChapterType::Normal;
    // The hidden timer has to come back for the next normal room, so SetWave must switch it on as
    // well as off.
    hud().SetWave(1, 2, 15);
    EXPECT_TRUE(hud().textTimeDown->gameObject().activeSelf());
}

TEST_F(UIGameTest, CoinCounterClimbsTenAFrameAndJumpsDown) {
    auto shown = [&] { return hud().textCoin->text(); };
    // Steps of ten from 0 give 10 and 20; the third would pass 25 and is cut to it.
    hero().set_coin(25);
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        h.Step();
        frames.push_back(shown());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"10", "20", "25", "25"}));

    // The counter ignores the time scale.
    eng::Time::set_timeScale(0.f);
    // The counter goes on from the 25 it shows, so the frames read 35, 45 and then 50.
    hero().set_coin(50);
    frames.clear();
    for (int i = 0; i < 3; ++i) {
        h.Step();
        frames.push_back(shown());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"35", "45", "50"}));
    eng::Time::set_timeScale(1.f);

    // A new run resets the coins: the counter jumps down at once.
    hero().set_coin(0);
    h.Step();
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(hud().currentCoin(), 0);
}

TEST_F(UIGameTest, BarClimbsAtThreeQuartersPerSecondAndALowerTargetEmptiesIt) {
    ASSERT_EQ(hero().lv(), 1);  // level 1 fills with 60
    hero().set_exp(30);
    // 30 of the 60 needed is half a bar. The target is set by the write itself, while the fill
    // follows over the next frames.
    EXPECT_FLOAT_EQ(hud().targetFill(), 0.5f);
    h.RunFor(0.5f);  // 0.375 of the bar
    EXPECT_NEAR(fill(), 0.375f, 0.02f);
    h.RunFor(1.f);
    // One frame adds 0.75 / 60 = 0.0125, so the bar may pass its target by less than that; 0.52
    // leaves room for one such step.
    EXPECT_GE(fill(), 0.5f);
    EXPECT_LT(fill(), 0.52f);  // stops at the target

    eng::Time::set_timeScale(0.f);  // the bar stands still while the game is stopped
    // 45 of 60 moves the target to 0.75, so the bar has somewhere to go and its standing still
    // means something.
    hero().set_exp(45);
    const float held = fill();
    h.RunFor(1.f);
    EXPECT_FLOAT_EQ(fill(), held);
    eng::Time::set_timeScale(1.f);

    // 15 of 60 is 0.25, below the half bar shown. The fill drops to 0 within the call and then
    // climbs to the new target.
    hero().set_exp(15);  // below the bar: it restarts from empty
    EXPECT_FLOAT_EQ(fill(), 0.f);
    h.RunFor(1.f);
    EXPECT_GE(fill(), 0.25f);
    EXPECT_LT(fill(), 0.27f);
}

TEST_F(UIGameTest, OverflowLevelsUpOnceAndTheNextLevelFollowsThePick) {
    // The probe counts how often the pick is shown, which tells a second opening from one that
    // simply stayed up.
    ShowCounter& pick = Probe(panels().panel_uiingameupgrade);
    hero().set_exp(150);  // level 1 takes 60: 90 carried over
    EXPECT_EQ(hero().expCache(), 90);
    RunUntilLevelUp();
    EXPECT_EQ(hero().lv(), 2);
    // The 90 carried over stay in the cache and are not written to exp here, so the new level
    // starts with an empty bar until the pick is taken.
    EXPECT_EQ(hero().exp(), 0);
    EXPECT_FLOAT_EQ(fill(), 0.f);
    EXPECT_EQ(hud().textLv->text(), "lv.2");
    EXPECT_EQ(pick.shown, 0);

    h.RunFor(0.6f);
    EXPECT_EQ(pick.shown, 0);
    h.RunFor(0.15f);
    EXPECT_EQ(pick.shown, 1);  // 0.7 s after the level-up
    // A full bar takes about 1.33 s, so 3 s would show a second level-up if the cache were spent
    // too soon.
    h.RunFor(3.f);
    EXPECT_EQ(hero().lv(), 2);  // nothing more before the pick is taken

    // Taking the skill moves the cache into exp. The 90 fill level 2 exactly, so one large gain
    // leads to two level-ups with a pick after each.
    TakeSkill();
    EXPECT_EQ(hero().exp(), 90);  // level 2 takes 90: a full bar again
    RunUntilLevelUp();
    EXPECT_EQ(hero().lv(), 3);
    h.RunFor(0.75f);
    EXPECT_EQ(pick.shown, 2);
}

TEST_F(UIGameTest, TheLevelUpFillTakesOneAndAThirdSecondsOfGameTime) {
    hero().set_exp(60);
    // At 0.75 of the bar per second a full bar takes 1 / 0.75 = 1.33 s: not yet full at 1.3 s,
    // full at 1.4 s.
    h.RunFor(1.3f);
    EXPECT_EQ(hero().lv(), 1);
    h.RunFor(0.1f);
    EXPECT_EQ(hero().lv(), 2);
}

TEST_F(UIGameTest, TalentFiveHealsAtEachLevelUp) {
    // Level 2 of the talent gives 200 x 2 - 100 = 300, which takes 500 health to 800, below the
    // limit of 1000.
    data().talentLv[5] = 2;  // 200 x 2 - 100
    Property& stats = *hero().property();
    stats.set_hpLimit(1000);
    stats.set_hp(500);
    hero().set_exp(60);
    RunUntilLevelUp();
    EXPECT_EQ(stats.hp(), 800);

    // The formula would give -100 at talent level 0. Health staying at 800 shows that an unlearned
    // talent is left out altogether.
    data().talentLv[5] = 0;
    // The pick opens 0.7 s after the level-up and has to be taken before the next gain can raise
    // the level again.
    h.RunFor(0.75f);
    TakeSkill();
    hero().set_exp(90);
    RunUntilLevelUp();
    EXPECT_EQ(hero().lv(), 3);
    EXPECT_EQ(stats.hp(), 800);
}

TEST_F(UIGameTest, LastLevelShowsMaxAndItsWriteDecidesTheCarriedExperience) {
    // Level 19 takes 600, the last level 20 takes 630. Reaching it writes 630 into exp before
    // the bar empties: a higher write recomputes the cache against 630.
    struct Case {
        int exp;
        int cacheAfter;
    };
    ShowCounter& pick = Probe(panels().panel_uiingameupgrade);
    int picks = 0;
    // 650 leaves 50 over the 600 of level 19. The 630 written on arrival is lower than 650, so the
    // 50 stay. 610 leaves 10, but 630 is higher, so the cache is worked out again as 630 - 630 = 0
    // and the 10 are lost.
    for (const Case c : {Case{650, 50}, Case{610, 0}}) {
        // Level, experience and fill are all put back, because the second case would otherwise
        // start from the last level and a bar already moved.
        hero().set_lv(19);
        hero().set_exp(0);
        hud().expBar->set_fillAmount(0.f);
        hero().set_exp(c.exp);
        RunUntilLevelUp();
        EXPECT_EQ(hero().lv(), 20) << c.exp;
        EXPECT_EQ(hud().textLv->text(), "Max") << c.exp;
        EXPECT_EQ(hero().exp(), 0) << c.exp;
        EXPECT_FLOAT_EQ(fill(), 0.f) << c.exp;
        EXPECT_EQ(hero().expCache(), c.cacheAfter) << c.exp;
        h.RunFor(0.75f);
        // The probe is not reset between the cases, so the expected number grows with each of
        // them.
        EXPECT_EQ(pick.shown, ++picks) << c.exp;  // the level-up to the last level still opens the pick
        TakeSkill();
        EXPECT_EQ(hero().exp(), c.cacheAfter) << c.exp;
        // Drops a pick that is still planned, so it cannot open during the next case and upset the
        // count.
        hud().CancelInvoke("ShowUpgradeUI");
    }
}

TEST_F(UIGameTest, AFullBarAtTheLastLevelOpensThePickOnceMoreAndStaysFull) {
    ShowCounter& pick = Probe(panels().panel_uiingameupgrade);
    hero().set_lv(20);
    EXPECT_EQ(hud().textLv->text(), "Max");
    hero().set_exp(630);
    RunUntilLevelUp();
    // There is no level above 20, so the level stays and the bar is left full instead of being
    // emptied.
    EXPECT_EQ(hero().lv(), 20);
    EXPECT_FLOAT_EQ(fill(), 1.f);
    h.RunFor(0.75f);
    EXPECT_EQ(pick.shown, 1);
    TakeSkill();
    // A second fill and its delay would take about 1.33 + 0.7 = 2.03 s, so 3 s would show a pick
    // that repeats itself.
    h.RunFor(3.f);
    EXPECT_EQ(pick.shown, 1);
    EXPECT_FLOAT_EQ(fill(), 1.f);
}

TEST_F(UIGameTest, APickDueWhileTheSettlementIsUpDoesNotOpen) {
    ShowCounter& pick = Probe(panels().panel_uiingameupgrade);
    hero().set_exp(60);
    RunUntilLevelUp();
    // The settlement comes up inside the 0.7 s between level-up and pick. The check has to be made
    // when the pick falls due, not when it is planned.
    panels().panel_uisettlement->SetActive(true);
    h.RunFor(1.f);
    EXPECT_EQ(pick.shown, 0);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiingameupgrade));
}

TEST_F(UIGameTest, APickDueAfterTheHudWasHiddenDoesNotOpen) {
    ShowCounter& pick = Probe(panels().panel_uiingameupgrade);
    hero().set_exp(60);
    RunUntilLevelUp();
    // Hiding the HUD must also put an end to the pick it has planned, or the panel would open over
    // whatever follows the run.
    panels().panel_uigame->SetActive(false);  // the run was left
    h.RunFor(1.f);
    EXPECT_EQ(pick.shown, 0);
}

TEST_F(UIGameTest, PauseOpensTheRunKindsPanelAndNothingInTheSettlement) {
    struct Case {
        ChapterType kind;
        bool inSettlement;
        bool pause, pausePvp;
    };
    const std::vector<Case> cases = {
        {ChapterType::Normal, false, true, false},
        {ChapterType::Teach, false, true, false},
        {ChapterType::PVP, false, false, true},
        {ChapterType::Normal, true, false, false},
        {ChapterType::PVP, true, false, false},
    };
    for (const Case& c : cases) {
        // Both panels are closed before each case, since one left open by an earlier kind would
        // look like a result of this press.
        panels().panel_uipause->SetActive(false);
        panels().panel_uipause_pvp->SetActive(false);
        game().chapterType = c.kind;
        game().inTheSettlement = c.inSettlement;
        hud().BtPauseCallback();
        EXPECT_EQ(UIObject::IsShown(panels().panel_uipause), c.pause) << static_cast<int>(c.kind);
        EXPECT_EQ(UIObject::IsShown(panels().panel_uipause_pvp), c.pausePvp) << static_cast<int>(c.kind);
    }
    panels().panel_uipause->SetActive(false);
    panels().panel_uipause_pvp->SetActive(false);
    game().chapterType = ChapterType::Normal;
    // The flag has to be cleared before the click below, because during a settlement the button
    // opens nothing.
    game().inTheSettlement = false;
    h.Step();
    // The pause button itself, as a finger presses it.
    EXPECT_TRUE(h.Click("Global/Canvas/Panel_UIGame/btPause"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipause));
}

TEST_F(UIGameTest, EachShowingLaysTheHudOutForTheRunKind) {
    struct Case {
        ChapterType kind;
        bool skipTeach, pause, info;
    };
    const std::vector<Case> cases = {
        {ChapterType::Normal, false, true, false},
        {ChapterType::Teach, true, true, false},
        {ChapterType::PVP, false, false, true},
        {ChapterType::Home, false, true, false},
    };
    // 0.2 s is about 12 frames at ten coins each, more than the four needed to show 40, so a 0
    // later on can only come from the reset.
    hero().set_coin(40);
    h.RunFor(0.2f);
    for (const Case& c : cases) {
        // The layout is chosen when the panel is shown, so the kind has to change while it is
        // hidden.
        panels().panel_uigame->SetActive(false);
        game().chapterType = c.kind;
        // The wave box and the score pop-up are switched on by hand, so finding them hidden
        // afterwards shows that the layout put them away.
        hud().objWave->SetActive(true);
        hud().objScore_pvp->SetActive(true);
        panels().panel_uigame->SetActive(true);
        const int k = static_cast<int>(c.kind);
        EXPECT_EQ(hud().btSkipTeach->activeSelf(), c.skipTeach) << k;
        EXPECT_EQ(hud().objPause->activeSelf(), c.pause) << k;
        EXPECT_EQ(hud().objInfo->activeSelf(), c.info) << k;
        EXPECT_EQ(hud().scoreBars.front()->transform().parent()->gameObject().activeSelf(), c.info) << k;
        EXPECT_FALSE(hud().objScore_pvp->activeSelf()) << k;
        EXPECT_FALSE(hud().objQTE->activeSelf()) << k;
        EXPECT_EQ(hud().objWave->activeSelf(), c.kind != ChapterType::Home) << k;
        // This is read before any frame runs; from the next one on the counter would climb towards
        // the hero's 40 again.
        EXPECT_EQ(hud().textCoin->text(), "0") << k;  // the shown coins start over
    }
}

TEST_F(UIGameTest, TheRankedScorePopUpFliesToItsBarAndHides) {
    hud().ShowObjScore_Pvp();
    eng::GameObject& score = *hud().objScore_pvp;
    EXPECT_TRUE(score.activeSelf());
    EXPECT_EQ(score.transform().localPosition(), eng::Vector3(0.f));
    h.RunFor(0.56f);
    // World positions are compared because the pop-up and its target need not share a parent; the
    // start above is checked in the pop-up's own local space.
    const eng::Vector3 to = hud().scorePos_pvp->transform().position();
    EXPECT_NEAR(eng::Vec3::Distance(score.transform().position(), to), 0.f, 0.01f);
    EXPECT_TRUE(score.activeSelf());
    // At 0.56 s the pop-up is at its bar and still visible, at 0.62 s it is gone, so it hides only
    // after it has arrived.
    h.RunFor(0.06f);
    EXPECT_FALSE(score.activeSelf());
}

TEST_F(UIGameTest, SkipTutorialOpensItsPanel) {
    hud().BtSkipTeachCallback();
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiskipteachlevel));
}

TEST_F(UIGameTest, SubscribesOnceWhateverTheShowings) {
    // The counts are compared with their own earlier values, since other listeners may be on the
    // same events.
    const int coin = PersonController::eventCoin.listenerCount();
    const int exp = hero().eventExp.listenerCount();
    const int lv = hero().eventLv.listenerCount();
    // Subscribing at each showing would add three listeners here, and every coin or level change
    // would then be handled several times.
    for (int i = 0; i < 3; ++i) {
        panels().panel_uigame->SetActive(false);
        panels().panel_uigame->SetActive(true);
        h.Step();
    }
    EXPECT_EQ(PersonController::eventCoin.listenerCount(), coin);
    EXPECT_EQ(hero().eventExp.listenerCount(), exp);
    EXPECT_EQ(hero().eventLv.listenerCount(), lv);
}

}  // namespace
}  // namespace hud_test
