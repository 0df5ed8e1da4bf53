// The return to the main menu (Global.ReturnMain and its routine): the steps in their order on
// real time, the ranked road, the offer roll, the home-level step and the guard against a
// second call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/HudFixture.h"
#include "core/audio/AudioMgr.h"
#include "core/events/FreeEventListener.h"
#include "core/save/GameDataMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "home/UIHome.h"
#include "player/pvp/VirtualPersonController.h"

namespace hud_test {
namespace {

// Drives Global's ReturnMain from a shown HUD and checks what changes at each point of the roughly
// one second it takes. The constructor listens for the end-of-game event and notes its time, the
// hero's sleep and the HUD at that moment, so a test can look inside the return after it has
// passed. Return() stamps the start and makes the call; the tests then run the harness in
// real-time slices, usually 1.1 s to outlast the whole return. The main menu is hidden at set-up,
// so finding it shown later is the return's doing.
class ReturnMainTest : public HudTest {
protected:
    ReturnMainTest() {
        GameMgr::eventEndGame.AddListener(&owner, "count", [this] {
            ++endGames;
            endGameAt = eng::Time::unscaledTime() - startedAt;
            asleepAtEndGame = hero().sleep();
            hudAtEndGame = UIObject::IsShown(panels().panel_uigame);
        });
        panels().panel_uimain->SetActive(false);
    }

    void Return() {
        // Stamped before the call, because endGameAt is measured from here.
        startedAt = eng::Time::unscaledTime();
        Global::Instance()->ReturnMain();
    }
    bool curtain() { return UIMgr::Instance()->blackBan->GetBool("show"); }
    bool giftShop() { return UIObject::IsShown(panels().panel_uigiftshop); }
    UIHome& MakeHomePage() {
        return *eng::GameObject::Create("UIHome", &Global::Instance()->transform())->AddComponent<UIHome>();
    }

    ListenerOwner owner;
    int endGames = 0;
    float startedAt = 0.f;
    // This and the next two start at values the order test rejects, so a listener that never ran
    // cannot pass for a correct one.
    float endGameAt = -1.f;
    bool asleepAtEndGame = true;
    bool hudAtEndGame = false;
};

TEST_F(ReturnMainTest, RunsItsStepsInOrderOnRealTimeEvenWhenTheGameIsStopped) {
    panels().panel_uipause->SetActive(true);  // the pause panel stopped the game
    panels().panel_uiingameupgrade->SetActive(true);
    // Awake at the start, so the sleep found after the last step was set by the return.
    hero().set_sleep(false);
    ASSERT_EQ(eng::Time::timeScale(), 0.f);

    Return();
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_TRUE(curtain());
    EXPECT_TRUE(Global::Instance()->returningMain());
    eng::Time::set_timeScale(0.f);  // a panel stops the game again: the waits are in real time

    // The event is due at 0.5 s: 0.45 s is just short of it, and the next 0.1 s carries the run to
    // 0.55 s.
    h.RunFor(0.45f);
    EXPECT_EQ(endGames, 0);
    h.RunFor(0.1f);
    EXPECT_EQ(endGames, 1);
    EXPECT_NEAR(endGameAt, 0.5f, 0.02f);
    EXPECT_FALSE(asleepAtEndGame);
    EXPECT_TRUE(hudAtEndGame);
    EXPECT_EQ(eng::SceneManager::GetActiveSceneName(), "null1");  // swapped right before the event
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigame));

    // Now 0.95 s in, with the HUD still up; the next slice ends at 1.05 s with the menu shown. The
    // second wait is therefore another half second.
    h.RunFor(0.4f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigame));
    h.RunFor(0.1f);
    EXPECT_TRUE(hero().sleep());
    for (UIObject::Panel* p : {&panels().panel_uigame, &panels().panel_uipause, &panels().panel_uipause_pvp,
                               &panels().panel_uiingameupgrade})
        EXPECT_FALSE(UIObject::IsShown(*p));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_FALSE(curtain());
    const eng::AudioSource* music = AudioMgr::Instance()->musicSource();
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name, "backgroundmusic");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(Global::Instance()->returningMain());
    EXPECT_EQ(endGames, 1);
}

TEST_F(ReturnMainTest, ARankedRunComesBackAsNormalWithoutTheRankedStats) {
    game().chapterType = ChapterType::PVP;
    VirtualPersonController* opponent = game().virtualPlayer1_controller.get();
    ASSERT_NE(opponent, nullptr);
    opponent->gameObject().SetActive(true);
    Property& stats = *hero().property();
    // Recalculated after the run kind is set to PVP, so the limit noted below includes the ranked
    // bonus that the return must take off.
    stats.CalcProperty();
    const int rankedHp = stats.hpLimit();

    Return();
    // Opponents, run kind and stats are done before the first wait.
    EXPECT_EQ(game().chapterType, ChapterType::Normal);
    EXPECT_FALSE(opponent->gameObject().activeSelf());
    EXPECT_EQ(stats.hpLimit(), rankedHp - Property::kRankedHpBonus);
    h.RunFor(1.1f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));
}

TEST_F(ReturnMainTest, AboveLevelEightHalfTheReturnsOfferTheGiftShopInNormalRuns) {
    struct Case {
        int userLv;
        ChapterType kind;
        uint32_t seed;
    };
    std::vector<Case> cases;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        cases.push_back({9, ChapterType::Normal, seed});
        cases.push_back({9, ChapterType::PVP, seed});  // ranked comes back as Normal first
    }
    // The three refusals that do not hang on the roll: level 8 is one short of the needed 9, and
    // the other two have the level but the wrong run kind.
    cases.push_back({8, ChapterType::Normal, 1});
    cases.push_back({20, ChapterType::Activity_Dartfall, 1});
    cases.push_back({20, ChapterType::Home, 2});
    int offered = 0, notOffered = 0;
    for (const Case& c : cases) {
        // The roll is read ahead, then the same seed is set again right before Return() so that
        // the return draws the same number. This holds as long as the offer roll is the first draw
        // after seeding; another draw ahead of it would shift the result.
        eng::Random::InitState(c.seed);
        const int roll = eng::Random::Range(0, 100);
        // A level 9 ranked run with a roll of 50 gets the offer; with 49 it does not.
        const bool expected = c.userLv > 8 && roll >= 50 &&
                              (c.kind == ChapterType::Normal || c.kind == ChapterType::PVP);
        // Closed for each case, or a shop opened by an earlier one would count as offered.
        panels().panel_uigiftshop->SetActive(false);
        data().set_userLv(c.userLv);
        game().chapterType = c.kind;
        eng::Random::InitState(c.seed);
        Return();
        h.RunFor(1.1f);
        EXPECT_EQ(giftShop(), expected) << "level " << c.userLv << " kind " << static_cast<int>(c.kind) << " seed "
                                        << c.seed << " roll " << roll;
        (expected ? offered : notOffered) += 1;
    }
    // At least one seed has to roll 50 or more, or the offering branch would go untested.
    EXPECT_GT(offered, 0);
    EXPECT_GT(notOffered, 0);
}

TEST_F(ReturnMainTest, AfterARaidTheHomeLevelGoesDownOnceForTheSeaChange) {
    UIHome& home = MakeHomePage();
    int userExpEvents = 0;
    GameDataMgr::eventUserExp.AddListener(&owner, "userExp", [&] { ++userExpEvents; });
    struct Case {
        ChapterType kind;
        bool newSeaAni;
        int homeLvAfter;
    };
    // Both conditions are needed: only a Home run with newSeaAni set goes from 6 to 5 and sends
    // one user-experience event.
    for (const Case c : {Case{ChapterType::Home, true, 5}, Case{ChapterType::Home, false, 6},
                         Case{ChapterType::Normal, true, 6}}) {
        data().set_homeLv(6);
        home.newSeaAni = c.newSeaAni;
        game().chapterType = c.kind;
        // Cleared after the set-up, so only events from the return itself are counted.
        userExpEvents = 0;
        Return();
        h.RunFor(1.1f);
        EXPECT_EQ(data().homeLv(), c.homeLvAfter) << static_cast<int>(c.kind) << " " << c.newSeaAni;
        EXPECT_EQ(userExpEvents, c.homeLvAfter == 5 ? 1 : 0) << static_cast<int>(c.kind) << " " << c.newSeaAni;
    }
}

TEST_F(ReturnMainTest, ASecondCallWhileReturningDoesNothing) {
    UIHome& home = MakeHomePage();
    home.newSeaAni = true;
    game().chapterType = ChapterType::Home;
    data().set_homeLv(6);

    Return();
    Global::Instance()->ReturnMain();  // a double tap
    h.RunFor(0.7f);
    // At 0.7 s the end event has gone out but the menu is not up yet. Were this call accepted, its
    // own event would follow at about 1.2 s, inside the 1.7 s played before the count is checked.
    Global::Instance()->ReturnMain();  // and one more while it runs
    h.RunFor(1.f);
    EXPECT_EQ(endGames, 1);
    // One step down from 6; a second pass through the routine could have taken it lower.
    EXPECT_EQ(data().homeLv(), 5);
    EXPECT_EQ(eng::SceneManager::GetActiveSceneName(), "null1");

    // Once it has finished, the next return runs again.
    Return();
    h.RunFor(1.1f);
    EXPECT_EQ(endGames, 2);
    EXPECT_EQ(eng::SceneManager::GetActiveSceneName(), "null2");
}

TEST_F(ReturnMainTest, HomeFromThePauseWithAPickPendingLandsInTheMenuWithTheGameRunning) {
    hero().set_coin(300);
    const int coinsBefore = data().coin();
    hero().set_exp(60);
    RunUntilLevelUp();  // the pick is planned 0.7 s of game time later
    // Pausing freezes the planned pick with its 0.7 s still to run. The return sets the time scale
    // back to 1, so the pick can come due before the panels are hidden at about 1 s, and it must
    // not stay up over the menu.
    EXPECT_TRUE(h.Click("Global/Canvas/Panel_UIGame/btPause"));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    h.Step();
    EXPECT_TRUE(h.Click("Global/Canvas/Panel_UIPause/Box/btHome"));
    h.RunFor(1.5f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigame));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipause));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiingameupgrade));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_EQ(data().coin(), coinsBefore);  // leaving by Home credits nothing
}

}  // namespace
}  // namespace hud_test
