// The logo screen: version and version check at start, taps only after the wait, the privacy
// address, the looping clip, and the entry into the game (once, the tutorial for a new player).
#include <vector>

#include "AccountFixture.h"
#include "battle/run/GameMgr.h"
#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

using namespace account_test;

namespace {

// Plays the logo screen in a booted game by stepping game time and clicking, then judges it by
// which panels are shown, how many requests the server counted and what the start event delivered.
// The order of waits and taps decides each result, because the screen ignores early taps and
// enters the game only after a delay. Replies need their own wait, Settle, before a request count
// or a panel means anything.
class UILogoTest : public AccountTest {};

TEST_F(UILogoTest, ShowsTheVersionAsksTheServerAndTakesTapsOnlyAfterTheWait) {
    ASSERT_TRUE(booted);
    EXPECT_EQ(logo().textVersion->text(), "1.0.0");
    // The replies are waited for with game time stopped, so the logo's wait is counted exactly
    // however long the machine takes to answer.
    const auto settleStill = [this] {
        eng::Time::set_timeScale(0.f);
        const bool settled = Settle();
        eng::Time::set_timeScale(1.f);
        return settled;
    };
    ASSERT_TRUE(settleStill());
    EXPECT_EQ(server.requestCount("getVersion"), 1);
    EXPECT_FALSE(Shown(panels().panel_uinewversion)) << "the build is current";
    EXPECT_EQ(UILogo::Instance(), &logo());

    // The account is stored before the early tap, so a tap that got through would send a login;
    // without it the count of 0 would prove little.
    server.SeedAccount("ann@mail.cc", "secret1", Record(10));
    StoreNormal("ann@mail.cc", "secret1");
    h.RunFor(0.7f);
    ASSERT_TRUE(h.Click(std::string(kLogo) + "bg"));
    ASSERT_TRUE(settleStill());
    EXPECT_EQ(server.requestCount("login"), 0) << "a tap within 0.85 s does nothing";
    EXPECT_FALSE(Shown(panels().panel_uilogin));
    EXPECT_FALSE(logo().skeletonPlay->IsInState(UILogo::kLoopClip));

    // 0.7 s and 0.15 s add up to the 0.85 s wait, as settleStill adds no game time between them.
    h.RunFor(0.15f);
    EXPECT_TRUE(logo().skeletonPlay->IsInState(UILogo::kLoopClip));
    ASSERT_TRUE(TapLogo());
    EXPECT_EQ(server.requestCount("login"), 1);
}

TEST_F(UILogoTest, ATapWithoutAStoredAccountShowsTheLoginPanel) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(TapLogo());
    EXPECT_TRUE(Shown(panels().panel_uilogin));
    EXPECT_EQ(server.requestCount("login"), 0) << "no tourist is logged in by itself";
    EXPECT_EQ(server.requestCount("touristCreateRole"), 0);
}

TEST_F(UILogoTest, WithoutTheAccountSystemATapEntersTheGameAtOnce) {
    ASSERT_TRUE(booted);
    Global::AccountSystemEnable = false;
    Global::SetTeachFinish(1);
    data().teachFinish = true;
    ASSERT_TRUE(TapLogo());
    h.RunFor(UILogo::kEnterDelaySeconds + 0.05f);
    EXPECT_FALSE(Shown(panels().panel_uilogo));
    EXPECT_FALSE(Shown(panels().panel_uilogin));
    EXPECT_EQ(server.requestCount("login"), 0);
}

TEST_F(UILogoTest, ThePrivacyButtonOpensThePrivacyAddress) {
    ASSERT_TRUE(booted);
    h.RunFor(0.9f);
    ASSERT_TRUE(h.Click(std::string(kLogo) + "btPrivacyPolicy"));
    // This has to be fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(eng::Device::openedURLs().empty());
    EXPECT_EQ(eng::Device::openedURLs().back(), UILogo::PrivacyAddress());
    EXPECT_NE(UILogo::PrivacyAddress(), "");
}

TEST_F(UILogoTest, EnterGameRunsOnceAndOnlyANewPlayerStartsTheTutorial) {
    ASSERT_TRUE(booted);
    struct Case {
        bool teachFinish;
        int runs;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.teachFinish ? "past the tutorial" : "new player");
        // The first pass ends with the logo hidden, so the second has to show it again.
        panels().panel_uilogo->SetActive(true);
        data().teachFinish = c.teachFinish;
        int started = 0;
        ListenerOwner owner;
        GameMgr::eventStartGame.AddListener(&owner, "count", [&started] { ++started; });
        logo().EnterGame();
        h.RunFor(0.1f);
        logo().EnterGame();  // a second success while the entry is pending
        // This ends 0.02 s after the first call's delay. With 0.2 s the check falls at 0.22 s,
        // while a delay restarted by the second call would end at 0.3 s and leave the logo still
        // shown.
        h.RunFor(UILogo::kEnterDelaySeconds - 0.1f + 0.02f);
        EXPECT_FALSE(Shown(panels().panel_uilogo)) << "due 0.2 s after the first call";
        // The extra time lets a second entry, if one were pending, raise the count to 2 before it
        // is read.
        h.RunFor(0.5f);
        // The listener holds a reference to started, so it is removed before this pass's locals go
        // away.
        GameMgr::eventStartGame.RemoveListener(&owner, std::string_view("count"));
        EXPECT_EQ(started, c.runs);
        if (c.runs > 0) {
            EXPECT_EQ(GameMgr::Instance()->currentChapter(), UILogo::kTeachChapter);
            EXPECT_EQ(GameMgr::Instance()->chapterType, ChapterType::Teach);
        }
    }
}

}  // namespace
