/*
 * Checks a floating joystick and a page-snapping scroll view by pressing, dragging and releasing a
 * simulated pointer on a small canvas. Each fixture builds its widget tree in SetUp and steps once
 * before the test body begins. The gesture helpers feed the pointer and run a frame each, so their
 * results can be read right after the call. Page changes are gathered by listeners into fixture
 * members, while the glide to a page needs further frames from RunFor.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "support/VectorExpect.h"

using namespace eng;

namespace {

using test::ExpectNear;

// A floating stick: the touch area is the lower-left quarter of the canvas; the 200-wide ring
// rests at the area's centre, canvas (-270, -480).
class StickTest : public test::UiTest {
protected:
    // Builds the area, the ring inside it and the knob inside the ring, then links ring and knob
    // to the stick before the first frame runs.
    void SetUp() override {
        area = Panel("StickArea", nullptr, {540, 960}, {-270, -480});
        GameObject* bg = Rect("Bg", area, {200, 200});
        GameObject* knob = Rect("Handle", bg, {80, 80});
        stick = area->AddComponent<Joystick>();
        stick->background = &RectTransform::Of(*bg);
        stick->handle = &RectTransform::Of(*knob);
        Step();
    }
    // Turns an offset from the area's centre into a canvas point, so (100, 50) becomes (-170,
    // -430). Ring positions can then be compared with the same offsets, since the ring is a child
    // of the area.
    static Vector2 AreaPoint(Vector2 p) { return p + Vector2(-270, -480); }
    GameObject* area = nullptr;
    Joystick* stick = nullptr;
};

TEST_F(StickTest, TheRingFollowsThePressAndShowIsSetUntilTheFingerLifts) {
    EXPECT_FALSE(stick->show());
    Press(AreaPoint({100, 50}));
    EXPECT_TRUE(stick->show());
    EXPECT_TRUE(stick->pressed());
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    ExpectNear(Vector2(stick->background->transform().localPosition()), {100, 50});

    // The direction is the finger's offset from the ring divided by the ring's radius of 100, cut
    // to length 1. (50, 0) gives (0.5, 0), (300, 0) gives (1, 0), and (-300, 300), about 424 long,
    // gives (-0.707, 0.707).
    const struct {
        Vector2 fingerFromRing;
        Vector2 direction;
    } moves[] = {{{50, 0}, {0.5f, 0}}, {{0, -100}, {0, -1}}, {{300, 0}, {1, 0}}, {{-300, 300}, {-0.70711f, 0.70711f}}};
    for (const auto& m : moves) {
        MoveTo(AreaPoint(Vector2(100, 50) + m.fingerFromRing));
        ExpectNear(stick->direction(), m.direction);
        // The knob follows the clamped direction, not the finger: with the finger 300 units out it
        // still sits 100 from the ring's centre.
        ExpectNear(Vector2(stick->handle->transform().localPosition()), m.direction * 100.f, 1e-2f);
    }
    // The 3D direction lies in the ground plane: the stick's y goes to z and y stays 0. The values
    // come from the last move in the table.
    EXPECT_NEAR(stick->direction3D().x, -0.70711f, 1e-4f);
    EXPECT_EQ(stick->direction3D().y, 0.f);
    EXPECT_NEAR(stick->direction3D().z, 0.70711f, 1e-4f);

    Release(AreaPoint({0, 0}));
    EXPECT_FALSE(stick->show());
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    ExpectNear(Vector2(stick->background->transform().localPosition()), {0, 0});

    // A press at the rest position itself steers but does not count as shown.
    Press(AreaPoint({0, 0}));
    MoveTo(AreaPoint({0, 60}));
    EXPECT_FALSE(stick->show());
    ExpectNear(stick->direction(), {0, 0.6f});
    Release(AreaPoint({0, 60}));
}

TEST_F(StickTest, AForcedReleaseActsAsIfTheFingerWereLifted) {
    Press(AreaPoint({-100, 100}));
    MoveTo(AreaPoint({-100, 200}));
    ASSERT_TRUE(stick->show());
    // The checks follow without a Step(), so the release must take effect inside the call.
    stick->ForceRelease();
    EXPECT_FALSE(stick->show());
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    // The finger still down steers nothing until it presses again.
    MoveTo(AreaPoint({0, 300}));
    EXPECT_FALSE(stick->show());
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    Release(AreaPoint({0, 300}));
    Press(AreaPoint({50, 50}));
    EXPECT_TRUE(stick->show());
    // Hiding the stick releases it too.
    area->SetActive(false);
    EXPECT_FALSE(stick->show());
    area->SetActive(true);
    Release(AreaPoint({50, 50}));
}

TEST_F(StickTest, KeysGiveTheSameDirectionWhileNoFingerHoldsTheStick) {
    // Two keys on different axes give a diagonal of length 1, so D with S is (0.707, -0.707)
    // rather than (1, -1). Opposite keys cancel, as A with D shows.
    const struct {
        std::vector<KeyCode> keys;
        Vector2 direction;
    } cases[] = {
        {{KeyCode::W}, {0, 1}},
        {{KeyCode::D, KeyCode::S}, {0.70711f, -0.70711f}},
        {{KeyCode::LeftArrow, KeyCode::UpArrow}, {-0.70711f, 0.70711f}},
        {{KeyCode::A, KeyCode::D}, {0, 0}},
        {{}, {0, 0}},
    };
    for (const auto& c : cases) {
        for (KeyCode k : c.keys) Input::SetKey(k, true);
        Step();
        ExpectNear(stick->direction(), c.direction);
        EXPECT_FALSE(stick->show());
        // Lifts the keys and runs a frame so that they do not add to the next case's direction.
        for (KeyCode k : c.keys) Input::SetKey(k, false);
        Step();
    }
    // W stays down to the end of the test. It is overruled while the finger steers, counts again
    // once the finger lifts, and gives nothing when the area is hidden.
    Input::SetKey(KeyCode::W, true);
    Press(AreaPoint({0, 0}));
    MoveTo(AreaPoint({100, 0}));
    ExpectNear(stick->direction(), {1, 0});  // the finger wins
    Release(AreaPoint({100, 0}));
    ExpectNear(stick->direction(), {0, 1});
    area->SetActive(false);
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
}

// ---- scroll-snap pages ----

// Five 1080-wide pages side by side in a 1080 x 1000 view at the canvas centre.
class PagesTest : public test::UiTest {
protected:
    void SetUp() override {
        GameObject* view = Panel("Pages", nullptr, {1080, 1000});
        view->AddComponent<RectMask2D>();
        GameObject* c = Rect("Content", view, {5 * 1080, 1000});
        content = &RectTransform::Of(*c);
        // Anchors and pivot at the left edge make the content's x a direct page offset: 0 shows
        // page 0 and -1080 * n shows page n, so page 2 is at -2160.
        content->set_anchorMin({0, 0.5f});
        content->set_anchorMax({0, 0.5f});
        content->set_pivot({0, 0.5f});
        content->set_anchoredPosition({0, 0});
        for (int i = 0; i < 5; ++i) {
            RectTransform& p = RectTransform::Of(*Panel("Page" + std::to_string(i), c, {1080, 1000}));
            p.set_anchorMin({0, 0.5f});
            p.set_anchorMax({0, 0.5f});
            // Places the page's centre relative to the content's left edge: half a page plus the
            // widths before it, so page 2 is centred at 540 + 2160 = 2700.
            p.set_anchoredPosition({540.f + 1080.f * i, 0});
        }
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        pages = view->AddComponent<ScrollSnap>();
        // The listeners write to fixture members, which must therefore outlive the engine; the
        // base fixture's TearDown resets the engine first.
        pages->onPageChanged.AddListener([this](int p) { changed.push_back(p); });
        pages->onDragBegin.AddListener([this] { ++dragBegins; });
        Step();
    }
    float x() const { return content->anchoredPosition().x; }
    RectTransform* content = nullptr;
    ScrollSnap* pages = nullptr;
    std::vector<int> changed;
    int dragBegins = 0;
};

TEST_F(PagesTest, GoToPageTellsAtOnceAndGlidesThere) {
    EXPECT_EQ(pages->pageCount(), 5);
    EXPECT_EQ(pages->currentPage(), 0);
    pages->GoToPage(2);
    // No frame has run yet, so listeners hear of the new page before the content moves.
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_EQ(pages->targetPage(), 2);
    Step();
    EXPECT_TRUE(pages->moving());
    EXPECT_LT(x(), 0.f);
    RunFor(1.5f);
    EXPECT_FALSE(pages->moving());
    EXPECT_FLOAT_EQ(x(), -2160.f);
    EXPECT_EQ(pages->currentPage(), 2);
    pages->GoToPage(2);  // already there: nothing to tell
    EXPECT_EQ(changed.size(), 1u);
    // A page outside 0 to 4 is logged and leaves the target as it was; it is not clamped to the
    // last page.
    pages->GoToPage(7);
    EXPECT_TRUE(log.Contains("no page 7"));
    EXPECT_EQ(pages->targetPage(), 2);
}

TEST_F(PagesTest, AReleasedDragSettlesOnAPage) {
    pages->GoToPage(2);
    RunFor(1.5f);
    changed.clear();
    // The cases form a chain: each drag starts from the page where the one before settled. From
    // page 2, -200 moves less than a fifth of a page yet turns to page 3, so a swipe need not
    // reach the halfway point. From page 2 again, -700 takes x from -2160 to -2860, about 2.65
    // pages, and page 3 is nearest.
    const struct {
        float drag;  // content movement, canvas units
        int page;
        bool tells;
    } cases[] = {
        {-200, 3, true},   // a swipe to the left shows the next page
        {-50, 3, false},   // too short: back to the same page
        {150, 2, true},    // a swipe to the right, the previous one
        {-700, 3, true},   // past half a page: the nearest page
        {-1600, 4, true},  // over a page and a half: the nearest is the last
        {-300, 4, false},  // no page beyond the last
    };
    int begins = 0;
    for (const auto& c : cases) {
        // The list keeps growing over the cases, so only growth since this point shows whether
        // this drag told the listeners.
        const size_t told = changed.size();
        Swipe({0, 0}, {c.drag, 0});
        ++begins;
        // The target is settled as soon as the finger lifts; the position is checked only after
        // the glide has had time to end.
        EXPECT_EQ(pages->targetPage(), c.page) << c.drag;
        EXPECT_EQ(changed.size() > told, c.tells) << c.drag;
        RunFor(1.5f);
        EXPECT_NEAR(x(), -1080.f * c.page, 0.5f) << c.drag;
        EXPECT_EQ(pages->currentPage(), c.page);
    }
    // Each swipe begins one drag, including those that fall back to the same page.
    EXPECT_EQ(dragBegins, begins);
}

}  // namespace
