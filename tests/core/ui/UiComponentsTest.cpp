// The pointer relay and the small UI components: scroll forwarding, direction locking, staged
// appearance, pop-in, self-sizing layouts, grey-out, scrolling texture and the self-hiding kinds.
#include "support/CanvasFixture.h"
#include "core/world/AutoHide.h"
#include "core/world/EnableAutoDestroy.h"
#include "core/world/EnableAutoHide.h"
#include "core/ui/GraySprite.h"
#include "core/ui/HorizontalLayoutGroupCustom.h"
#include "core/ui/ImageOffsetAnimation.h"
#include "core/ui/ScrollViewLayers.h"
#include "core/ui/ScrollViewLayers_Top_V_Down_H.h"
#include "core/ui/SelectTag.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIAnimationMgr.h"
#include "core/ui/UIScaleAnimation.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/time/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

using namespace app_test;

namespace {

// The parameterless events take an object and one of its methods, not a lambda like onDrag, so
// counting them needs a class with a method to call.
class Counter : public ListenerOwner {
public:
    void Hit() { ++count; }
    int count = 0;
};

// A 400 x 400 view at the canvas centre over a 400 x 1200 column of three rows.
class ListTest : public CanvasTest {
protected:
    ListTest() {
        view = Panel("View", nullptr, {400, 400});
        eng::GameObject* contentObject = Rect("Content", view, {400, 1200});
        content = &eng::RectTransform::Of(*contentObject);
        // Anchored and pivoted at the top centre, the column shows its top at y = 0, and y grows
        // as the list is scrolled down.
        content->set_anchorMin({0.5f, 1.f});
        content->set_anchorMax({0.5f, 1.f});
        content->set_pivot({0.5f, 1.f});
        content->set_anchoredPosition({0, 0});
        // Positions count from the column's centre: 400, 0 and -400. With the column's top at the
        // view's top, y = 200, its centre lies at -400, so row 0 ends up at the canvas centre,
        // where the tests press.
        for (int i = 0; i < 3; ++i)
            rows[i] = Panel("Row" + std::to_string(i), contentObject, {400, 400}, {0, 400.f - 400.f * i});
        scroll = view->AddComponent<eng::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without inertia and with clamping, the content stands still once the pointer does, so
        // positions can be read right after a swipe.
        scroll->inertia = false;
        scroll->movementType = eng::ScrollRect::MovementType::Clamped;
        h.Step();
    }
    eng::GameObject* view = nullptr;
    eng::RectTransform* content = nullptr;
    eng::GameObject* rows[3] = {};
    eng::ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ListTest, ListenerRunsItsCallbacksAndPassesDragsToTheEnclosingScrollView) {
    UGUIEventListener* row = UGUIEventListener::Get(*rows[0]);
    // The first Get attaches the listener and later ones return the same, so callbacks set through
    // one call stay valid for the next.
    EXPECT_EQ(UGUIEventListener::Get(*rows[0]), row);
    EXPECT_EQ(row->scrollRect.get(), scroll);
    int drags = 0, ends = 0;
    Counter endNoParam;
    row->onDrag = [&](eng::PointerEventData&) { ++drags; };
    row->onEndDrag = [&](eng::PointerEventData&) { ++ends; };
    row->onEndDragNoParameter.AddListener(&endNoParam, &Counter::Hit);
    Swipe({0, 0}, {0, 300});
    EXPECT_GT(content->anchoredPosition().y, 250.f) << "the view follows from the drag threshold on";
    EXPECT_GT(drags, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endNoParam.count, 1);

    // Outside any scroll view only the callbacks run.
    eng::GameObject* lone = Panel("Lone", nullptr, {200, 200}, {0, 600});
    UGUIEventListener* loneListener = UGUIEventListener::Get(*lone);
    EXPECT_FALSE(loneListener->scrollRect);
    int loneDrags = 0;
    loneListener->onDrag = [&](eng::PointerEventData&) { ++loneDrags; };
    // The first swipe has already moved the column, so the check compares with this value and not
    // with 0.
    const float before = content->anchoredPosition().y;
    Swipe({0, 600}, {0, -150});
    EXPECT_GT(loneDrags, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, before);
}

TEST_F(ListTest, ParameterlessEventsRiseWithoutCallbacks) {
    // No plain callback such as onDrag is set on this row, so the counts show that the
    // parameterless events do not depend on them.
    UGUIEventListener* row = UGUIEventListener::Get(*rows[0]);
    Counter clicks, downs, ups;
    row->onPointerClickNoParameter.AddListener(&clicks, &Counter::Hit);
    row->onPointerDownNoParameter.AddListener(&downs, &Counter::Hit);
    row->onPointerUpNoParameter.AddListener(&ups, &Counter::Hit);
    // Press and release at one spot count as a click too, so each of the three events has to rise
    // exactly once.
    Pointer({0, 0}, true);
    Pointer({0, 0}, false);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(downs.count, 1);
    EXPECT_EQ(ups.count, 1);
}

namespace {

// Three 1080-wide pages in a paging view; page 0 holds an upright list (its rows fill it).
class NestedTest : public CanvasTest {
protected:
    NestedTest() {
        pagesView = Panel("Pages", nullptr, {1080, 1000});
        eng::GameObject* pc = Rect("Content", pagesView, {3 * 1080, 1000});
        pagesContent = &eng::RectTransform::Of(*pc);
        // Anchored at the left edge, the strip shows page 0 at x = 0 and page 1 at x = -1080, one
        // page width further.
        pagesContent->set_anchorMin({0, 0.5f});
        pagesContent->set_anchorMax({0, 0.5f});
        pagesContent->set_pivot({0, 0.5f});
        pagesContent->set_anchoredPosition({0, 0});
        eng::GameObject* pages[3];
        for (int i = 0; i < 3; ++i) {
            pages[i] = Rect("Page" + std::to_string(i), pc, {1080, 1000});
            auto& p = eng::RectTransform::Of(*pages[i]);
            p.set_anchorMin({0, 0.5f});
            p.set_anchorMax({0, 0.5f});
            // Page centres measured from the strip's left edge: 540, 1620 and 2700.
            p.set_anchoredPosition({540.f + 1080.f * i, 0});
        }
        auto* outer = pagesView->AddComponent<eng::ScrollRect>();
        outer->content = pagesContent;
        outer->vertical = false;
        snap = pagesView->AddComponent<eng::ScrollSnap>();

        eng::GameObject* list = Panel("List", pages[0], {800, 800});
        eng::GameObject* lc = Rect("ListContent", list, {800, 2400});
        listContent = &eng::RectTransform::Of(*lc);
        listContent->set_anchorMin({0.5f, 1.f});
        listContent->set_anchorMax({0.5f, 1.f});
        listContent->set_pivot({0.5f, 1.f});
        listContent->set_anchoredPosition({0, 0});
        Panel("Rows", lc, {800, 2400}, {0, -1200});
        inner = list->AddComponent<eng::ScrollRect>();
        inner->content = listContent;
        inner->horizontal = false;
        inner->inertia = false;
        inner->movementType = eng::ScrollRect::MovementType::Clamped;
        // Sits on the inner list, where the drags arrive. It needs the outer view and its pager to
        // pass sideways drags on, so both are linked before the first frame.
        layers = list->AddComponent<ScrollViewLayers>();
        layers->parentScrollRect = outer;
        layers->parentPageControl = snap;
        h.Step();
    }
    float pagesX() const { return pagesContent->anchoredPosition().x; }
    float listY() const { return listContent->anchoredPosition().y; }

    eng::GameObject* pagesView = nullptr;
    eng::RectTransform* pagesContent = nullptr;
    eng::RectTransform* listContent = nullptr;
    eng::ScrollSnap* snap = nullptr;
    eng::ScrollRect* inner = nullptr;
    ScrollViewLayers* layers = nullptr;
};

}  // namespace

TEST_F(NestedTest, SidewaysSwipesTurnThePagesAndUprightOnesScrollTheList) {
    // Upright: the list scrolls, the pages stay.
    Swipe({0, 0}, {0, 300}, 10);
    EXPECT_FALSE(layers->shouldSendEvent);
    EXPECT_GT(listY(), 200.f);
    EXPECT_NEAR(pagesX(), 0.f, 0.5f);

    // Sideways, right after: from the second frame the pages follow and the list does not.
    const float listBefore = listY();
    // Driven frame by frame instead of with Swipe, because the decision has to be seen in the
    // middle of the drag. After two moves of 30 the direction is settled, and the list is switched
    // off so that it cannot follow the same drag.
    Pointer({0, 0}, true);
    Pointer({-30, 0}, true);
    Pointer({-60, 0}, true);
    EXPECT_TRUE(layers->shouldSendEvent);
    EXPECT_FALSE(inner->enabled());
    for (int i = 3; i <= 10; ++i) Pointer({-30.f * i, 0}, true);
    // The bound is looser than the 300 dragged, because the frames before the direction was
    // settled do not move the pages.
    EXPECT_LT(pagesX(), -150.f);
    EXPECT_FLOAT_EQ(listY(), listBefore);
    Pointer({-300, 0}, false);
    h.RunFor(1.5f);
    // The drag covers 300 of 1080, less than half a page, and still turns to page 1. The 1.5 s
    // before this give the pager time to glide to -1080.
    EXPECT_EQ(snap->targetPage(), 1);
    EXPECT_NEAR(pagesX(), -1080.f, 1.f);
}

TEST_F(CanvasTest, StagedGroupsAppearEveryFifthOfASecondOfRealTime) {
    eng::GameObject* panel = Rect("Panel", nullptr, {100, 100});
    // Switched off before the component is added, so that the staging starts with SetActive(true)
    // below, when all groups are filled in.
    panel->SetActive(false);
    auto* stages = panel->AddComponent<UIAnimationMgr>();
    std::vector<eng::GameObject*> parts;
    for (int g = 0; g < 3; ++g) {
        parts.push_back(Rect("Part" + std::to_string(g), panel, {10, 10}));
        stages->itemGroup.push_back(UIItems{{parts.back()}});
    }
    // With game time stopped, whatever appears now is driven by real time.
    eng::Time::set_timeScale(0.f);
    panel->SetActive(true);
    auto shown = [&] {
        int n = 0;
        for (auto* p : parts) n += p->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0);
    // Twelve steps make 0.2 s, so a step is a sixtieth of a second, and eleven stop just short of
    // the first group.
    h.Step(11);
    EXPECT_EQ(shown(), 0);
    h.Step(1);  // 0.2 s
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(parts[0]->activeSelf());
    // 36 steps since the start make 0.6 s; the groups are due at 0.2, 0.4 and 0.6 s, so all three
    // are up.
    h.Step(24);  // 0.6 s
    EXPECT_EQ(shown(), 3);
    // Off and on within one frame must hide the parts again and begin a new sequence, not go on
    // with the finished one.
    panel->SetActive(false);
    panel->SetActive(true);  // starts over
    EXPECT_EQ(shown(), 0);
    eng::Time::set_timeScale(1.f);
}

TEST_F(CanvasTest, PopInScalesUpInRealTime) {
    eng::GameObject* go = Rect("Pop", nullptr, {100, 100});
    // Off while the component is added, so the animation begins with the switch-on below and under
    // a stopped game time.
    go->SetActive(false);
    go->AddComponent<UIScaleAnimation>();
    eng::Time::set_timeScale(0.f);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.1f);
    // At 0.1 s the scale is still on its way from 0.1 to 1; at 0.25 s it must have landed on
    // exactly 1.
    h.RunFor(0.1f);
    EXPECT_GT(go->transform().localScale().x, 0.2f);
    EXPECT_LT(go->transform().localScale().x, 1.f);
    h.RunFor(0.15f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.f);
    eng::Time::set_timeScale(1.f);
}

TEST_F(CanvasTest, SelfSizingLayoutsResizeAFifthOfASecondAfterEachRequest) {
    eng::GameObject* column = Rect("Column", nullptr, {300, 50});
    auto* v = column->AddComponent<VerticalLayoutGroupCustom>();
    v->spacing = 10.f;
    eng::GameObject* row = Rect("Row", nullptr, {50, 300});
    auto* hz = row->AddComponent<HorizontalLayoutGroupCustom>();
    h.Step();
    auto height = [&] { return eng::RectTransform::Of(*column).rect().height; };
    auto width = [&] { return eng::RectTransform::Of(*row).rect().width; };

    Rect("A", column, {300, 100});
    v->RefreshRectTransformSize();
    // Six steps, or 0.1 s, separate the two requests, so each has its own due time: steps 12 and
    // 18.
    h.Step(6);
    Rect("B", column, {300, 100});
    v->RefreshRectTransformSize();
    h.Step(5);
    EXPECT_FLOAT_EQ(height(), 50.f);
    h.Step(1);  // 0.2 s after the first request
    // The first request measures when it falls due, not when it was made, so it already includes
    // B: 100 + 10 + 100 = 210.
    EXPECT_FLOAT_EQ(height(), 210.f);
    // Collapsed by hand, because the second resize would otherwise reach the same 210 and go
    // unnoticed.
    eng::RectTransform::Of(*column).SetSizeWithCurrentAnchors(eng::RectAxis::Vertical, 0.f);
    h.Step(6);  // and again 0.2 s after the second
    EXPECT_FLOAT_EQ(height(), 210.f);
    EXPECT_FLOAT_EQ(eng::RectTransform::Of(*column).rect().width, 300.f);

    Rect("C", row, {70, 300});
    Rect("D", row, {80, 300});
    hz->RefreshRectTransformSize();
    h.Step(11);
    EXPECT_FLOAT_EQ(width(), 50.f);
    h.Step(1);
    // The children add up without spacing, since none was set: 70 + 80 = 150.
    EXPECT_FLOAT_EQ(width(), 150.f);
}

TEST_F(CanvasTest, GraySpriteGreysWhileEnabledAndTextureScrollsWithGameTime) {
    eng::GameObject* icon = Panel("Icon", nullptr, {100, 100});
    auto* gray = icon->AddComponent<GraySprite>();
    auto* image = icon->GetComponent<eng::Image>();
    // Adding the component enables it, so the image is grey at once; switching it off must give
    // back the default material.
    EXPECT_EQ(image->material(), eng::UIMaterial::Gray);
    gray->set_enabled(false);
    EXPECT_EQ(image->material(), eng::UIMaterial::Default);

    auto* offset = icon->AddComponent<ImageOffsetAnimation>();
    offset->mImage = image;
    offset->direction = OffsetDirection::y;
    int wraps = 0;
    float last = 0.f;
    for (int i = 0; i < 60; ++i) {
        h.Step();
        // The offset grows until it reaches 1 and then starts again, so a drop between two frames
        // marks a wrap.
        if (offset->offsetV < last) ++wraps;
        last = offset->offsetV;
        EXPECT_LT(offset->offsetV, 1.f);
        EXPECT_EQ(offset->mainTextureOffset().x, 0.f);
        EXPECT_EQ(offset->mainTextureOffset().y, offset->offsetV);
    }
    // 60 steps are one second of game time. The range of 4 to 5 leaves room for rounding about
    // whether the last wrap still falls inside it.
    EXPECT_GE(wraps, 4);
    EXPECT_LE(wraps, 5);
    eng::Time::set_timeScale(0.f);
    h.Step(10);
    EXPECT_EQ(offset->offsetV, last);
    eng::Time::set_timeScale(1.f);
}

TEST_F(CanvasTest, AutoHideWaitsRealTimeWhileTheOtherHidersWaitForGameTime) {
    eng::GameObject* real = Rect("Real", nullptr, {10, 10});
    eng::GameObject* game = Rect("Game", nullptr, {10, 10});
    eng::GameObject* perObject = Rect("PerObject", nullptr, {10, 10});
    // Off before the components are added, so that their waits start together with the switch-on
    // below.
    for (auto* go : {real, game, perObject}) go->SetActive(false);
    real->AddComponent<AutoHide>();
    game->AddComponent<EnableAutoDestroy>();
    perObject->AddComponent<EnableAutoHide>()->hideTime = 0.5f;

    eng::Time::set_timeScale(0.f);
    for (auto* go : {real, game, perObject}) go->SetActive(true);
    // Just past AutoHide's ten seconds. The other two saw no game time pass at all, so they must
    // still be on.
    h.RunFor(10.05f);
    EXPECT_FALSE(real->activeSelf()) << "10 s of real time";
    EXPECT_TRUE(game->activeSelf());
    EXPECT_TRUE(perObject->activeSelf());
    eng::Time::set_timeScale(1.f);
    // Slightly more than the hideTime of 0.5 s, now that game time runs again.
    h.RunFor(0.55f);
    EXPECT_FALSE(perObject->activeSelf());
    EXPECT_TRUE(game->activeSelf());
    // Its wait had already run for 0.55 s. Without a fresh start it would be over after the 1.5 s
    // below, 2.05 s in total; restarted, it ends between 1.5 and 2.05 s from here.
    game->SetActive(false);
    game->SetActive(true);  // plans the switch-off anew
    h.RunFor(1.5f);
    EXPECT_TRUE(game->activeSelf());
    h.RunFor(0.55f);
    EXPECT_FALSE(game->activeSelf());
    EXPECT_NE(eng::Engine::Current().objectCount(), 0u);
    // The name still leads to the object, which a destroyed one would not allow.
    EXPECT_NE(h.Find("Canvas/Game"), nullptr) << "switched off, not destroyed";
}

TEST_F(CanvasTest, SelectTagMovesAgainstTheContentOnceMeasured) {
    eng::GameObject* content = Rect("Content", nullptr, {2000, 100});
    eng::GameObject* span = Rect("Span", nullptr, {1000, 10});
    eng::GameObject* marker = Rect("Marker", span, {100, 10});
    auto* tag = span->AddComponent<SelectTag>();
    tag->targetRectT = &eng::RectTransform::Of(*content);
    tag->mRectT = &eng::RectTransform::Of(*marker);
    tag->mWidthRectT = &eng::RectTransform::Of(*span);
    eng::RectTransform::Of(*content).set_anchoredPosition({-500, 0});
    // Too early: the marker stays at 0 until the sizes have been measured, which is done by 1.1 s.
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(eng::RectTransform::Of(*marker).anchoredPosition().x, 0.f);
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(tag->_ratio, 0.44f);
    // The content moved by -500, and -500 times -0.44 is 220: the marker goes the opposite way,
    // scaled by the ratio.
    EXPECT_NEAR(eng::RectTransform::Of(*marker).anchoredPosition().x, 220.f, 1e-3f);
}
