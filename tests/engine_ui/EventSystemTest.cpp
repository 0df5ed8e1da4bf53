/*
 * Feeds simulated presses, moves, wheel turns and clicks to the UI event system and checks which
 * object hears them and in what order. Tests build panels with the fixture's helpers, then compare
 * listener counters or the shared EventLog with the expected sequence. The scroll tests put a
 * ScrollRect under the same input and read the result from the content's anchored position. Widget
 * state and pointer position carry over from one step of a test to the next, so the order of steps
 * matters.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace eng;
using test::EventLog;

namespace {

class EventSystemTest : public test::UiTest {
protected:
    // Two overlapping buttons; "Back" first, "Front" later (so on top).
    void MakeTwoButtons() {
        // Back spans x -200..200 and Front, centred at x 50, spans -50..150. Both (50, 0) and
        // Back's own centre (0, 0) therefore lie on the two panels at once.
        back = Panel("Back", nullptr, {400, 400});
        front = Panel("Front", nullptr, {200, 200}, {50, 0});
        backButton = back->AddComponent<Button>();
        frontButton = front->AddComponent<Button>();
        backButton->onClick.AddListener([this] { clicks.push_back("Back"); });
        frontButton->onClick.AddListener([this] { clicks.push_back("Front"); });
    }
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    Button* backButton = nullptr;
    Button* frontButton = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TopmostTargetGetsTheClickAndHiddenOrNonTargetsPassItOn) {
    MakeTwoButtons();
    // Each step changes the tree, then clicks the point both buttons cover.
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* expected;  // "" for no click
    };
    // Steps are cumulative: each starts from the tree the previous one left, so moving or removing
    // one changes later results. The raycastTarget step, for example, expects no click because
    // Back's image is still disabled from the step before.
    const std::vector<Case> cases = {
        {"later sibling is on top", [] {}, "Front"},
        {"moved to the end, the back one is on top", [this] { back->transform().SetAsLastSibling(); }, "Back"},
        {"hidden panel takes nothing", [this] { back->SetActive(false); }, "Front"},
        {"shown again", [this] { back->SetActive(true); }, "Back"},
        {"disabled image is no target", [this] { back->GetComponent<Image>()->set_enabled(false); }, "Front"},
        {"raycastTarget off is no target", [this] { front->GetComponent<Image>()->set_raycastTarget(false); }, ""},
        {"an image child bubbles up to its button",
         [this] {
             // The icon covers Front's centre and has no click handler, so the click has to climb
             // to its parent. Back is still the last sibling, but its image is off and cannot
             // interfere.
             front->GetComponent<Image>()->set_raycastTarget(true);
             Panel("Icon", front, {50, 50});
         },
         "Front"},
        {"a non-interactable button still blocks what is under it",
         [this] {
             // Puts Back over Front as a target again; the empty result shows the click is dropped
             // there instead of falling through.
             back->GetComponent<Image>()->set_enabled(true);
             backButton->set_interactable(false);
         },
         ""},
        {"a hidden canvas takes nothing", [this] { canvasObject->SetActive(false); }, ""},
    };
    for (const Case& c : cases) {
        clicks.clear();
        c.change();
        ui::ClickAt(ToScreen({50, 0}));
        // Looks at the first click; the size check below catches a click delivered to both
        // buttons, which this alone would hide.
        const std::string got = clicks.empty() ? "" : clicks.front();
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_LE(clicks.size(), 1u) << c.what;
    }
}

TEST_F(EventSystemTest, ClickByWidgetAndByPathReportsCoveredAndHiddenWidgets) {
    MakeTwoButtons();
    // Covers the whole canvas as the last sibling, but is made with Rect, not Panel. It must not
    // catch the pointer, since the click on Back is expected to be stopped by Front.
    GameObject* panel = Rect("Panel_UIMain", nullptr, {1080, 1920});
    GameObject* start = Panel("Bt_Start", panel, {100, 100}, {0, -500});
    int started = 0;
    start->AddComponent<Button>()->onClick.AddListener([&] { ++started; });

    EXPECT_TRUE(ui::Click("Canvas/Panel_UIMain/Bt_Start"));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(ui::Click(*back));  // its centre lies under "Front"
    EXPECT_TRUE(log.Contains("hits 'Front'"));
    panel->SetActive(false);
    EXPECT_FALSE(ui::Click(*start));
    EXPECT_FALSE(ui::Click("Canvas/Panel_UIMain/Nope"));
    EXPECT_EQ(started, 1);
}

TEST_F(EventSystemTest, PressReleaseOrderAndClickOnlyWhenReleasedOverThePressedObject) {
    GameObject* a = Panel("A", nullptr, {200, 200}, {-300, 0});
    GameObject* b = Panel("B", nullptr, {200, 200}, {300, 0});
    a->AddComponent<test::PointerRecorder>();
    b->AddComponent<test::PointerRecorder>();

    Press({-300, 0});
    Release({-300, 0});
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click"}));

    // The pointer still rests on A after the release, so the second press logs no new A.enter.
    EventLog().clear();
    Press({-300, 0});
    MoveTo({300, 0});
    Release({300, 0});
    // Up goes to the pressed object; no click anywhere; hover follows the pointer.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"A.down", "A.exit", "B.enter", "A.up"}));
}

TEST_F(EventSystemTest, ACopiedWidgetCatchesThePointerOnItsOwn) {
    GameObject* original = Panel("Item", nullptr, {100, 100}, {-200, 0});
    GameObject* copy = Resources::Instantiate(*original, &canvasObject->transform());
    // Moves the copy clear of the original, so the object that ClickAt returns tells which of the
    // two caught the pointer.
    RectTransform::Of(*copy).set_anchoredPosition({200, 0});
    EXPECT_EQ(ui::ClickAt(ToScreen({200, 0})), copy);
    EXPECT_EQ(ui::ClickAt(ToScreen({-200, 0})), original);
    Destroy(original);
    copy->GetComponent<Image>()->set_raycastTarget(false);
    EXPECT_EQ(ui::ClickAt(ToScreen({200, 0})), nullptr);
    copy->GetComponent<Image>()->set_raycastTarget(true);
    EXPECT_EQ(ui::ClickAt(ToScreen({200, 0})), copy);
}

TEST_F(EventSystemTest, AnObjectDestroyedWhilePressedGetsNothingMoreAndNothingBreaks) {
    GameObject* a = Panel("A", nullptr, {200, 200});
    int clicks = 0;
    a->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Press({0, 0});
    Destroy(a);
    // Still inside the area the panel covered, so the missing click comes from the destruction,
    // not from releasing outside.
    MoveTo({30, 0});
    Release({30, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::current().pointerEventData().pointerPress.get(), nullptr);
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(EventSystemTest, TriggerEntriesRunForTheirKindOnly) {
    GameObject* a = Panel("A", nullptr, {200, 200});
    auto* trigger = a->AddComponent<EventTrigger>();
    std::vector<std::string> got;
    trigger->Entries(EventTriggerType::PointerClick).AddListener([&](BaseEventData&) { got.push_back("click"); });
    trigger->Entries(EventTriggerType::PointerDown).AddListener([&](BaseEventData&) { got.push_back("down"); });
    // The downcast relies on Scroll entries being called with PointerEventData; listeners
    // themselves are declared with the base type.
    trigger->Entries(EventTriggerType::Scroll).AddListener([&](BaseEventData& e) {
        got.push_back(static_cast<PointerEventData&>(e).scrollDelta.y > 0 ? "wheel up" : "wheel down");
    });
    ui::ClickAt(ToScreen({0, 0}));
    // No Hover is needed, because the click left the pointer over A. The expected order follows
    // the events, not the order of registration.
    Input::AddScroll({0, 1});
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{"down", "click", "wheel up"}));
}

TEST_F(EventSystemTest, HandlersRunInTheInputPhaseBeforeUpdateOfTheSameFrame) {
    struct Updater : Component {
        void Update() override { EventLog().push_back("update@" + std::to_string(Time::frameCount())); }
    };
    GameObject* b = Panel("B", nullptr, {200, 200});
    b->AddComponent<Button>()->onClick.AddListener(
        [] { EventLog().push_back("click@" + std::to_string(Time::frameCount())); });
    GameObject::Create("updater")->AddComponent<Updater>();
    Step();
    EventLog().clear();
    ui::ClickAt(ToScreen({0, 0}));
    const int64_t f = Time::frameCount();
    // ClickAt spans two frames: the press in f - 1, which logs just an update, and the release in
    // f. With f = 12 the log reads update@11, click@12, update@12.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"update@" + std::to_string(f - 1), "click@" + std::to_string(f),
                                                    "update@" + std::to_string(f)}));
}

TEST_F(EventSystemTest, PointerOverUiAndTheGlobalInputSwitch) {
    GameObject* b = Panel("B", nullptr, {200, 200});
    int clicks = 0;
    b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    EventSystem& es = EventSystem::current();
    EXPECT_FALSE(es.IsPointerOverGameObject());  // no pointer yet
    Hover({0, 0});
    EXPECT_TRUE(es.IsPointerOverGameObject());
    Hover({400, 400});
    EXPECT_FALSE(es.IsPointerOverGameObject());

    // Switched off in the middle of a press: the press ends without a click.
    b->AddComponent<test::PointerRecorder>();
    EventLog().clear();
    Press({0, 0});
    // B still gets its up and exit, so it is not left pressed or hovered. The ClickAt made while
    // the system is off adds nothing to the log.
    es.set_enabled(false);
    Release({0, 0});
    ui::ClickAt(ToScreen({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"B.enter", "B.down", "B.up", "B.exit"}));
    es.set_enabled(true);
    ui::ClickAt(ToScreen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    struct Thrower : Component, IPointerClickHandler {
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    GameObject* b = Panel("B", nullptr, {200, 200});
    // Shares the object with the Button, so one click reaches both handlers and an escaping
    // exception could cut off the button's listener.
    b->AddComponent<Thrower>();
    int clicks = 0;
    b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    ui::ClickAt(ToScreen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

// ---- scroll views ----

class ScrollTest : public test::UiTest {
protected:
    // A 400 x 400 clipped view at the canvas centre over a 400 x 1200 column of three rows.
    void SetUp() override {
        view = Panel("View", nullptr, {400, 400});
        view->AddComponent<RectMask2D>();
        GameObject* contentObj = Rect("Content", view, {400, 1200});
        content = &RectTransform::Of(*contentObj);
        // With anchors and pivot at the top centre, anchoredPosition.y is the scroll distance: 0
        // shows the top, positive values lift the content, and 1200 - 400 = 800 is the bottom
        // limit.
        content->set_anchorMin({0.5f, 1.f});
        content->set_anchorMax({0.5f, 1.f});
        content->set_pivot({0.5f, 1.f});
        content->set_anchoredPosition({0, 0});
        // Offsets are from the content's centre at canvas y -400, so the rows start centred at 0,
        // -400 and -800, and row 0 fills the view.
        for (int i = 0; i < 3; ++i) rows[i] = Panel("Row" + std::to_string(i), contentObj, {400, 400}, {0, 400.f - 400.f * i});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        Step();
    }
    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    GameObject* rows[3] = {};
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DragOnAPlainChildReachesTheScrollView) {
    // Swipe's second argument is the travel, not the end point. Row 0 has no drag handler, so the
    // drag climbs to the view and goes on even when the finger passes the view's top edge at 200.
    Swipe({0, 0}, {0, 300});
    EXPECT_NEAR(content->anchoredPosition().y, 300.f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 0.01f);  // 1 - 300 / 800
    // Clamped at the bottom edge.
    Swipe({0, 0}, {0, 2000});
    EXPECT_NEAR(content->anchoredPosition().y, 800.f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 0.01f);
    scroll->set_verticalNormalizedPosition(1.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.01f);
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointer) {
    // Two steps down times 50 lift the content by 100. The 5 steps up would then give 100 - 250 =
    // -150, which is clamped to 0.
    scroll->scrollSensitivity = 50;
    Hover({0, 0});
    Input::AddScroll({0, -2});  // wheel down shows what is below
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 100.f, 1e-3f);
    Input::AddScroll({0, 5});  // clamped at the top
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(ScrollTest, DraggingAButtonInsideScrollsAndCancelsItsClick) {
    int clicks = 0;
    rows[0]->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    rows[0]->AddComponent<test::PointerRecorder>();
    // Travels 200 up and ends at y 100. Row 0 moves along and then spans 0..400, so the pointer
    // stays on it and no exit is logged.
    Swipe({0, -100}, {0, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 200.f, 0.5f);
    // It heard its press end when the drag began (and stays under the finger, which moved it).
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"Row0.enter", "Row0.down", "Row0.up"}));
}

TEST_F(ScrollTest, AChildThatTakesDragsItselfCanPassThemOn) {
    // What a per-widget listener does: its own callback, then the enclosing view's handling.
    struct Relay : EventTrigger {
        ScrollRect* parentView = nullptr;
        int drags = 0;
        // The relay is the nearest drag handler, so the view hears nothing unless it is forwarded.
        // Begin and end are passed on too, so that dragging() is false again afterwards.
        void OnBeginDrag(PointerEventData& e) override { parentView->OnBeginDrag(e); }
        void OnDrag(PointerEventData& e) override {
            ++drags;
            parentView->OnDrag(e);
        }
        void OnEndDrag(PointerEventData& e) override { parentView->OnEndDrag(e); }
    };
    auto* relay = rows[0]->AddComponent<Relay>();
    relay->parentView = rows[0]->GetComponentInParent<ScrollRect>();
    Swipe({0, -100}, {0, 200});
    EXPECT_GT(relay->drags, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 200.f, 0.5f);
    EXPECT_FALSE(scroll->dragging());

    // Without passing them on, the view stays put.
    relay->parentView = nullptr;
    struct Swallow : EventTrigger {};
    rows[0]->AddComponent<Swallow>();
    // The overrides dereference parentView, which is now null, so the relay must be off before the
    // next swipe.
    relay->set_enabled(false);
    const float before = content->anchoredPosition().y;
    Swipe({0, 150}, {0, 200});  // row 0 now spans canvas y 0..400
    EXPECT_EQ(content->anchoredPosition().y, before);
}

TEST_F(ScrollTest, RowsScrolledOutOfTheClippedViewCatchNothing) {
    int clicks = 0;
    rows[1]->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Row 1 sits just below the view (canvas y -400): the mask keeps it from the pointer.
    EXPECT_EQ(ui::ClickAt(ToScreen({0, -400})), nullptr);
    // (1 - 0.5) * 800 = 400 lifts row 1's centre from -400 to 0.
    scroll->set_verticalNormalizedPosition(0.5f);  // row 1 in view
    EXPECT_EQ(ui::ClickAt(ToScreen({0, 0})), rows[1]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ElasticPullSpringsBackAndInertiaGlides) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Press({0, 0});
    // The content already rests at its top, so this pull is wholly past the edge. Inertia is still
    // off, so the elastic spring alone brings it back to 0.
    for (int i = 1; i <= 4; ++i) MoveTo({0, -100.f * i});
    EXPECT_LT(content->anchoredPosition().y, 0.f);
    EXPECT_GT(content->anchoredPosition().y, -400.f);  // follows less than the finger past the edge
    Release({0, -400});
    RunFor(1.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f);

    scroll->inertia = true;
    Press({0, 0});
    // Steady steps of 50 give the content a speed at release; the glide must then add more than 10
    // but stop at the 800 limit.
    for (int i = 1; i <= 4; ++i) MoveTo({0, 50.f * i});
    Release({0, 200});
    const float atRelease = content->anchoredPosition().y;
    RunFor(0.5f);
    EXPECT_GT(content->anchoredPosition().y, atRelease + 10.f);
    EXPECT_LE(content->anchoredPosition().y, 800.5f);
}

}  // namespace
