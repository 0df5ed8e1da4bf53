#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(HarnessSetupTest, PinsProcessSettingsForTheTestAndPutsThemBack) {
    ::setenv("SKARVEL_LANGUAGE", "ja_JP", 1);
    fs::path dir;
    uint32_t first = 0;
    {
        test::HarnessOptions options;
        options.seed = 99;
        test::Harness h(options);
        dir = h.dataDir();
        EXPECT_EQ(Paths::DataDir(), dir);
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English) << "the host's language does not leak in";
        EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 3, 2, 9, 30, 0, DateTimeKind::Utc));
        EXPECT_EQ(Clock::Now().Hour(), 17);
        first = Random::NextU32();
        PlayerPrefs::SetInt("coins", 5);
        EXPECT_TRUE(fs::exists(dir / "prefs.json"));

        h.SetLanguage(SystemLanguage::Korean);
        h.SetReachability(NetworkReachability::NotReachable);
        h.SetClock(DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Korean);
        EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
        EXPECT_EQ(Clock::UtcNow().Year(), 2027);
        h.SetSeed(99);
        EXPECT_EQ(Random::NextU32(), first);
    }
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_NE(Paths::DataDir(), dir);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    {
        test::Harness again;
        EXPECT_NE(again.dataDir(), dir);
        EXPECT_FALSE(PlayerPrefs::HasKey("coins")) << "each test starts with an empty store";
    }
    ::unsetenv("SKARVEL_LANGUAGE");
}

TEST(HarnessSetupTest, FindsObjectsByTheirPathOfNames) {
    test::Harness h;
    GameObject* canvas = GameObject::Create("Canvas");
    // Two panels share a name; only the second holds the button.
    GameObject::Create("Panel_UIMain", &canvas->transform());
    GameObject* panel = GameObject::Create("Panel_UIMain", &canvas->transform(), false);
    GameObject* button = GameObject::Create("Bt_Start", &panel->transform());
    GameObject::Create("Canvas");

    EXPECT_EQ(test::Harness::Find("Canvas/Panel_UIMain/Bt_Start"), button);
    EXPECT_EQ(test::Harness::Find("Canvas"), canvas);
    EXPECT_EQ(test::Harness::Find("Canvas/Panel_UIMain/Bt_Stop"), nullptr);
    EXPECT_EQ(test::Harness::Find("Bt_Start"), nullptr) << "paths start at a root";
    EXPECT_EQ(test::Harness::Find(""), nullptr);
}

namespace {

// Notes presses and drags and where the pointer is against the press, as a stick would.
struct DragPad : Component, IPointerDownHandler, IPointerUpHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    bool held = false;
    Vector2 press{0.f}, last{0.f};
    int begins = 0, drags = 0, ends = 0;
    void OnPointerDown(PointerEventData& e) override {
        held = true;
        press = last = e.position;
    }
    void OnPointerUp(PointerEventData&) override { held = false; }
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        last = e.position;
    }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

GameObject* Widget(const char* name, GameObject* parent, Vector2 size, Vector2 at) {
    GameObject* g = CreateUIObject(name, &parent->transform());
    RectTransform::Of(*g).set_sizeDelta(size);
    RectTransform::Of(*g).set_anchoredPosition(at);
    g->AddComponent<Image>();
    return g;
}

class HarnessUiTest : public test::HarnessTest {
protected:
    HarnessUiTest() {
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        GameObject* panel = CreateUIObject("Panel_UIMain", &canvas->transform());
        start = Widget("Bt_Start", panel, {200.f, 80.f}, {0.f, -300.f})->AddComponent<Button>();
        start->onClick.AddListener([this] { ++clicks; });
        Widget("Bt_Hidden", panel, {200.f, 80.f}, {0.f, 300.f})->SetActive(false);
        pad = Widget("Pad", canvas, {300.f, 300.f}, {300.f, -600.f})->AddComponent<DragPad>();
        GameObject* area = Widget("Stick", canvas, {400.f, 400.f}, {-300.f, -600.f});
        GameObject* ring = Widget("Ring", area, {200.f, 200.f}, {0.f, 0.f});
        GameObject* knob = Widget("Knob", ring, {80.f, 80.f}, {0.f, 0.f});
        stick = area->AddComponent<Joystick>();
        stick->background = &RectTransform::Of(*ring);
        stick->handle = &RectTransform::Of(*knob);
        stick->handleRange = 0.8f;
    }
    Button* start = nullptr;
    DragPad* pad = nullptr;
    Joystick* stick = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(HarnessUiTest, ClicksAWidgetByItsPathAndSaysWhenThePressLandsElsewhere) {
    EXPECT_TRUE(h.Click("Canvas/Panel_UIMain/Bt_Start"));
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(h.Click("Canvas/Panel_UIMain/Bt_Hidden"));
    EXPECT_FALSE(h.Click("Canvas/Panel_UIMain/Bt_None"));
    EXPECT_FALSE(h.Click("Canvas/Panel_UIMain"));  // no raycast target of its own: lands on nothing

    Widget("Popup", test::Harness::Find("Canvas"), {400.f, 400.f}, {0.f, -300.f});
    const testing::AssertionResult covered = h.Click("Canvas/Panel_UIMain/Bt_Start");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("Popup"), std::string::npos) << covered.message();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HarnessUiTest, DragsThroughTheEventSystem) {
    ASSERT_TRUE(h.Drag("Canvas/Pad", {120.f, -40.f}, 6));
    EXPECT_EQ(pad->begins, 1);
    EXPECT_GE(pad->drags, 1);
    EXPECT_EQ(pad->ends, 1);
    EXPECT_FALSE(pad->held);
    EXPECT_FLOAT_EQ(pad->last.x - pad->press.x, 120.f);
    EXPECT_FLOAT_EQ(pad->last.y - pad->press.y, -40.f);
    EXPECT_FALSE(h.HoldStick("Canvas/Pad", {1.f, 0.f}, 0.1f)) << "no Joystick there";
}

TEST_F(HarnessUiTest, HoldsTheStickInADirection) {
    struct Case {
        Vector2 push;
        Vector2 direction;
    };
    const Case cases[] = {
        {{0.f, 2.f}, {0.f, 1.f}},  // clamped to the edge of the ring
        {{0.5f, 0.f}, {0.5f, 0.f}},
        {{-0.6f, -0.6f}, {-0.6f, -0.6f}},
    };
    for (const Case& c : cases) {
        const float before = Time::time();
        ASSERT_TRUE(h.HoldStick("Canvas/Stick", c.push, 0.5f, false));
        EXPECT_NEAR(Time::time() - before, 0.5f + 1.f / 60.f, 1e-3f);
        EXPECT_TRUE(stick->pressed());
        EXPECT_NEAR(stick->direction().x, c.direction.x, 1e-4f);
        EXPECT_NEAR(stick->direction().y, c.direction.y, 1e-4f);
        h.ReleasePointer();
        EXPECT_FALSE(stick->pressed());
        EXPECT_EQ(stick->direction(), Vector2(0.f));
    }
}
