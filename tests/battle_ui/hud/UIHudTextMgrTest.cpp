// Floating texts: the raise of repeated points, the pool, the animation's timings by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_ui/hud/EHudText.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "engine/time/Time.h"
#include "support/AppFixture.h"

namespace {

// Makes floating texts through the manager and reads them back from the live scene objects. Each
// test calls CreateText, advances the app by frames or seconds through the harness, then checks
// position, colour, scale or the pool. The texts that have finished wait in textPool, while
// madeCount tells how many objects were built, so the two together show reuse. A text's age
// follows the global time scale, which the tests therefore have to leave at 1.
class UIHudTextMgrTest : public app_test::AppTest {
protected:
    // The time scale is static and outlives the test, so a scale of 0 left behind would freeze the
    // texts of the next one.
    ~UIHudTextMgrTest() override { eng::Time::set_timeScale(1.f); }
    UIHudTextMgr& mgr() { return *UIHudTextMgr::Instance(); }
    // The texts on screen now.
    std::vector<EHudText*> Showing() {
        std::vector<EHudText*> out;
        // The activeSelf check drops texts resting in the pool, so the size of the result is the
        // number on screen.
        for (EHudText* t : mgr().gameObject().GetComponentsInChildren<EHudText>(true))
            if (t->gameObject().activeSelf()) out.push_back(t);
        return out;
    }
    // Needs a text on screen, as it returns a reference to the first. The reference stays usable
    // after the text goes, because the object is pooled and not destroyed.
    EHudText& Only() {
        std::vector<EHudText*> shown = Showing();
        EXPECT_EQ(shown.size(), 1u);
        return *shown.front();
    }
};

TEST_F(UIHudTextMgrTest, ARepeatedPointWithinAFifthOfASecondIsRaised) {
    const eng::Vector3 p{3.f, 1.f, -2.f};
    mgr().CreateText(p, "-10", HudColor::white, 50);
    EXPECT_EQ(mgr().lastPos(), p);

    mgr().CreateText(p, "-11", HudColor::white, 50);
    const eng::Vector3 raised = mgr().lastPos();
    EXPECT_EQ(raised.x, p.x);
    EXPECT_EQ(raised.z, p.z);
    // The raise is checked as a range of 1 to 1.5: with p.y at 1, the second text must lie between
    // 2 and 2.5.
    EXPECT_GE(raised.y, p.y + 1.f);
    EXPECT_LE(raised.y, p.y + 1.5f);

    // Compared with the second text's raised point, the first point is a new one.
    mgr().CreateText(p, "-12", HudColor::white, 50);
    EXPECT_EQ(mgr().lastPos(), p);

    // The third text left p as the last point, so the fourth would be raised again if it came at
    // once. Waiting 0.25 s passes the 0.2 s limit and p is used as it is.
    h.RunFor(0.25f);
    mgr().CreateText(p, "-13", HudColor::white, 50);
    EXPECT_EQ(mgr().lastPos(), p);
}

TEST_F(UIHudTextMgrTest, TextsLiveByColourAndBlackHasNoOutline) {
    struct Case {
        const char* name;
        eng::Color color;
        float life;
    };
    const std::vector<Case> cases = {
        {"white", HudColor::white, 0.8f}, {"red", HudColor::red, 0.8f},   {"yellow", HudColor::yellow, 0.8f},
        {"black", HudColor::black, 0.8f}, {"gray", HudColor::gray, 1.3f}, {"green", HudColor::green, 1.3f},
    };
    for (const Case& c : cases) {
        mgr().CreateText({0.f, 0.f, 0.f}, "+5", c.color, 60);
        EHudText& text = Only();
        EXPECT_EQ(text.text->fontSize(), 60) << c.name;
        EXPECT_EQ(text.text->text(), "+5") << c.name;
        EXPECT_EQ(text.font(), text.fonts[1]) << c.name;
        // The name is compared through std::string, since == on two char pointers would compare
        // addresses.
        EXPECT_EQ(text.textOut->enabled(), c.name != std::string("black")) << c.name;
        // Brackets the life from both sides: a white text must still show at 0.75 s and be gone at
        // 0.85 s, a gray one at 1.25 s and 1.35 s.
        h.RunFor(c.life - 0.05f);
        EXPECT_EQ(Showing().size(), 1u) << c.name;
        h.RunFor(0.1f);
        EXPECT_TRUE(Showing().empty()) << c.name;
        EXPECT_EQ(mgr().textPool.size(), 1u) << c.name;
    }
    // Six texts, one object: each case starts after the text before it has returned to the pool.
    EXPECT_EQ(mgr().madeCount(), 1);
}

TEST_F(UIHudTextMgrTest, ATextRisesThenFadesAndGrows) {
    mgr().CreateText({0.f, 0.f, 0.f}, "-7", HudColor::white, 50);
    EHudText& text = Only();
    const float y0 = text.transform().localPosition().y;
    h.RunFor(0.2f);
    EXPECT_FLOAT_EQ(text.text->color().a, 1.f);
    // Brings the age to 0.75 s, after the rise ends at 0.7 s and before the text leaves at 0.8 s,
    // so the end values can still be read on screen.
    h.RunFor(0.55f);
    EXPECT_NEAR(text.transform().localPosition().y - y0, 100.f, 0.01f);  // risen after 0.7 s
    EXPECT_NEAR(text.text->color().a, 0.f, 0.01f);  // faded from 0.2 s to 0.4 s
    EXPECT_NEAR(text.textOut->effectColor().a, 0.f, 0.01f);
    EXPECT_NEAR(text.transform().localScale().x, 1.5f, 0.01f);
}

TEST_F(UIHudTextMgrTest, RiseFadeAndGrowthFollowAnEaseOutQuadCurve) {
    // Rise from 0 s to 0.7 s; the fade and growth from 0.2 s to 0.4 s, or 1.0 s to 1.2 s for
    // lingering colours; both on 1 - (1 - x)^2.
    const auto outQuad = [](float x) { return 1.f - (1.f - x) * (1.f - x); };
    // Progress through a phase, held at 0 before it starts and at 1 after it ends, so one formula
    // covers the whole life. White at 0.3 s: (0.3 - 0.2) / 0.2 = 0.5, outQuad gives 0.75, hence
    // alpha 0.25 and scale 1.375.
    const auto part = [](float t, float from, float length) { return std::clamp((t - from) / length, 0.f, 1.f); };
    struct Case {
        const char* name;
        eng::Color color;
        float fadeFrom;
        std::vector<int> frames;  // sample points, in frames after the text is made
    };
    const std::vector<Case> cases = {
        {"white", HudColor::white, 0.2f, {1, 6, 12, 18, 21, 30, 42, 45}},
        {"gray", HudColor::gray, 1.0f, {6, 18, 42, 60, 63, 69, 75}},
    };
    for (const Case& c : cases) {
        mgr().CreateText({0.f, 0.f, 0.f}, "-3", c.color, 50);
        EHudText& text = Only();
        const float y0 = text.transform().localPosition().y;
        int at = 0;
        for (int frame : c.frames) {
            // Frames are counted from the text's creation, so only the difference from the last
            // sample is stepped.
            h.Step(frame - at);
            at = frame;
            const float t = static_cast<float>(frame) * eng::Time::kFixedStep;
            const float fade = outQuad(part(t, c.fadeFrom, 0.2f));
            const std::string where = std::string(c.name) + " at frame " + std::to_string(frame);
            EXPECT_NEAR(text.transform().localPosition().y - y0, 100.f * outQuad(part(t, 0.f, 0.7f)), 1e-3f) << where;
            EXPECT_NEAR(text.text->color().a, 1.f - fade, 1e-4f) << where;
            EXPECT_NEAR(text.textOut->effectColor().a, 1.f - fade, 1e-4f) << where;
            EXPECT_NEAR(text.transform().localScale().x, 1.f + 0.5f * fade, 1e-4f) << where;
            EXPECT_NEAR(text.transform().localScale().y, 1.f + 0.5f * fade, 1e-4f) << where;
        }
        // Outlasts the longest life, 1.3 s, so that Only() finds a single text in the next case.
        h.RunFor(1.5f);
        EXPECT_TRUE(Showing().empty()) << c.name;
    }
}

TEST_F(UIHudTextMgrTest, TextsStandStillWhileTheGameIsStopped) {
    mgr().CreateText({0.f, 0.f, 0.f}, "Miss", HudColor::yellow, 50);
    EHudText& text = Only();
    // Lets the rise begin first, so that the stop is tested on a moving text.
    h.Step(3);
    eng::Time::set_timeScale(0.f);
    const float y = text.transform().localPosition().y;
    // Two seconds would end a yellow text, which lives 0.8 s, if its clock ignored the time scale.
    h.RunFor(2.f);
    EXPECT_EQ(Showing().size(), 1u);
    EXPECT_FLOAT_EQ(text.transform().localPosition().y, y);
    eng::Time::set_timeScale(1.f);
    h.RunFor(0.85f);
    EXPECT_TRUE(Showing().empty());
}

TEST_F(UIHudTextMgrTest, ABurstGrowsThePoolAndLaterBurstsReuseIt) {
    for (int i = 0; i < 20; ++i) mgr().CreateText({float(i), 0.f, 0.f}, "-1", HudColor::white, 50);
    EXPECT_EQ(mgr().madeCount(), 20);
    // All twenty are made before a frame passes, so none can come back for reuse and each needs
    // its own object.
    EXPECT_TRUE(mgr().textPool.empty());
    EXPECT_EQ(Showing().size(), 20u);
    h.RunFor(1.f);
    EXPECT_EQ(mgr().textPool.size(), 20u);
    for (int i = 0; i < 20; ++i) mgr().CreateText({float(i), 0.f, 0.f}, "-2", HudColor::red, 60);
    EXPECT_EQ(mgr().madeCount(), 20);
    EXPECT_EQ(Showing().size(), 20u);
}

TEST_F(UIHudTextMgrTest, TextsSitOverTheWorldPoint) {
    // Two points apart on the ground land apart on the canvas, the right one to the right.
    mgr().CreateText({-4.f, 0.f, 0.f}, "a", HudColor::white, 50);
    mgr().CreateText({4.f, 0.f, 0.f}, "b", HudColor::white, 50);
    std::vector<EHudText*> shown = Showing();
    ASSERT_EQ(shown.size(), 2u);
    // The pair is told apart by its text, so the order in which the search returns them does not
    // matter.
    EHudText* a = shown[0]->text->text() == "a" ? shown[0] : shown[1];
    EHudText* b = a == shown[0] ? shown[1] : shown[0];
    EXPECT_LT(a->transform().localPosition().x, b->transform().localPosition().x);
}

}  // namespace
