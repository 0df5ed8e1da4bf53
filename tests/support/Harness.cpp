/*
 * Turns widget paths into pointer input and steps a headless Engine through it. Construction puts
 * the process-wide services into a known state before the Engine exists; destruction undoes this
 * in reverse order. Click, Drag and HoldStick share one route: Locate finds the widget's centre
 * and canvas scale, PressLandsOn checks what is topmost there, and eng::Input then gets a pointer
 * state before frames are stepped. pointer_ carries the last position from one call to the next,
 * which is how ReleasePointer knows where to lift the finger.
 */
#include "Harness.h"  // same folder: test_support does not see its own include path

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UIMgr.h"
#include "game/SetUpGame.h"
#include "engine/platform/ActivityBridge.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace fs = std::filesystem;

namespace test {
namespace {

// The process id keeps test programs running side by side apart, the counter separates harnesses
// within one process, and the random number makes a clash with a leftover folder unlikely when the
// system reuses a process id.
fs::path NewDataDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("skarvel-test-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(counter++) + "-" + std::to_string(rd()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs at both ends of a Harness, so a test neither inherits these settings from the one before
// nor leaves its own behind.
void ResetProcessSettings() {
    eng::PlayerPrefs::ResetForTests();
    eng::Device::ResetForTests();
    eng::ActivityBridge::ClearCalls();
    eng::Clock::Reset();
}

// Matches one name per level, depth first. For "A/B" it looks for a child "A" and calls itself
// with "B", then with an empty rest, which means the path is used up and `from` is the answer.
eng::GameObject* FindBelow(eng::GameObject& from, std::string_view rest) {
    if (rest.empty()) return &from;
    // find gives npos when no slash is left; min turns that into the length, so the last name
    // takes the whole rest.
    const size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view name = rest.substr(0, slash);
    const std::string_view next = slash < rest.size() ? rest.substr(slash + 1) : std::string_view();
    for (eng::Transform* child : from.transform().children()) {
        eng::GameObject& g = child->gameObject();
        if (g.name() != name) continue;
        // A dead end under one child does not end the search, since a later sibling of the same
        // name may hold the rest of the path.
        if (eng::GameObject* found = FindBelow(g, next)) return found;
    }
    return nullptr;
}

}  // namespace

// log_ is declared before the other members, so the capture starts before any setting is touched
// and is destroyed after the Engine has ended.
Harness::Harness(HarnessOptions options) : log_(std::make_unique<eng::LogCapture>()), dataDir_(NewDataDir()) {
    eng::Paths::SetDataDir(dataDir_);
    ResetProcessSettings();
    eng::Random::InitState(options.seed);
    eng::Device::SetSystemLanguage(options.language);
    eng::Device::SetInternetReachability(options.reachability);
    eng::Clock::SetLocalOffset(options.localOffset);
    // Without a utcNow the clock stays as Clock::Reset left it, though the local offset above
    // still applies.
    if (options.utcNow) eng::Clock::SetUtcNow(*options.utcNow);
    engine_ = std::make_unique<eng::Engine>();
}

Harness::~Harness() {
    engine_.reset();
    ResetProcessSettings();
    eng::Paths::SetDataDir({});
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test program.
    fs::remove_all(dataDir_, ec);
}

void Harness::LoadScene(std::string name, std::function<void()> builder) {
    // The name is moved into RegisterScene, so the load needs a copy taken beforehand.
    const std::string copy = name;
    engine_->RegisterScene(std::move(name), std::move(builder));
    engine_->LoadScene(copy);
}

bool Harness::BootGame(LogoScreen logo) {
    SetUpGame();
    // The failed table is looked at only when the scene loaded; either failure makes the result
    // false, but the logo step below still runs if there is a UIMgr.
    const bool loaded = engine_->LoadScene("Main") && ConfigLoadMgr::failedTable().empty();
    UIMgr* ui = UIMgr::Instance();
    if (logo == LogoScreen::Inert && ui && ui->ui.panel_uilogo) {
        eng::GameObject& panel = *ui->ui.panel_uilogo;
        // The panel object stays active and keeps its RectTransform; just its other components and
        // its children go off. No frame is stepped between the load and this point.
        for (const auto& c : panel.components())
            if (!dynamic_cast<eng::RectTransform*>(c.get())) c->set_enabled(false);
        for (eng::Transform* child : panel.transform().children()) child->gameObject().SetActive(false);
    }
    return loaded;
}

void Harness::Restart() {
    // Resetting first matters: assigning straight away would build the new Engine while the old
    // one was still alive. The clock, seed and language are not set again here.
    engine_.reset();
    eng::PlayerPrefs::Reload();
    engine_ = std::make_unique<eng::Engine>();
}

bool Harness::StepUntil(const std::function<bool()>& done, float wallSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // stepping a frame, even with wallSeconds at 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        engine_->Step();
        // Each round takes at least half a millisecond, so the default wait of 5 seconds steps at
        // most about 10,000 frames.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

void Harness::SetClock(eng::DateTime utc) { eng::Clock::SetUtcNow(utc); }
void Harness::SetLocalOffset(eng::TimeSpan offset) { eng::Clock::SetLocalOffset(offset); }
void Harness::SetSeed(uint32_t seed) { eng::Random::InitState(seed); }
void Harness::SetLanguage(eng::SystemLanguage language) { eng::Device::SetSystemLanguage(language); }
void Harness::SetReachability(eng::NetworkReachability reachability) {
    eng::Device::SetInternetReachability(reachability);
}

eng::GameObject* Harness::Find(std::string_view path) {
    // Being static, this searches whichever Engine is current, and gives null when there is none.
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine || path.empty()) return nullptr;
    // "Canvas/Panel_UIMain/Bt_Start" splits into the root name "Canvas" and the rest
    // "Panel_UIMain/Bt_Start"; a path without a slash leaves the rest empty and yields the root
    // itself.
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash < path.size() ? path.substr(slash + 1) : std::string_view();
    // Names need not be unique: the first root whose subtree holds the rest of the path wins.
    std::vector<eng::GameObject*> roots;
    for (const auto& o : engine->objects())
        if (!o->transform().parent() && o->name() == rootName) roots.push_back(o.get());
    for (eng::GameObject* root : roots)
        if (eng::GameObject* found = FindBelow(*root, rest)) return found;
    return nullptr;
}

::testing::AssertionResult Harness::Locate(std::string_view path, eng::Vector2& centre, float& scale) const {
    eng::GameObject* go = Find(path);
    if (!go) return ::testing::AssertionFailure() << "no object at '" << path << "'";
    // A hidden parent fails this too, not just a widget switched off itself.
    if (!go->activeInHierarchy()) return ::testing::AssertionFailure() << "'" << path << "' is not active";
    auto* rect = go->GetComponent<eng::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << "'" << path << "' is no UI element";
    const eng::Canvas* canvas = rect->rootCanvas();
    if (!canvas || !eng::RectTransformUtility::RectCenterToScreenPoint(*rect, centre))
        return ::testing::AssertionFailure() << "'" << path << "' is under no canvas";
    scale = canvas->scaleFactor();
    return ::testing::AssertionSuccess();
}

namespace {
// The press goes to whatever is topmost at the point; the caller hears when that is not the
// widget (or something inside it), e.g. a popup lying over it.
::testing::AssertionResult PressLandsOn(std::string_view path, const eng::Vector2& point) {
    eng::GameObject* widget = Harness::Find(path);
    eng::GameObject* hit = eng::EventSystem::current().RaycastTopmost(point);
    // Climbs from the object that was hit to its root, so a hit on a label inside a button counts
    // as the button. With no hit the loop is skipped and the message says "nothing".
    for (eng::GameObject* g = hit; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        if (g == widget) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the press on '" << path << "' landed on "
                                         << (hit ? "'" + hit->name() + "'" : std::string("nothing"));
}
}  // namespace

::testing::AssertionResult Harness::Click(std::string_view path) {
    eng::Vector2 centre;
    float scale = 1.f;
    if (auto found = Locate(path, centre, scale); !found) return found;
    ::testing::AssertionResult landed = PressLandsOn(path, centre);
    // The landing check came before the press because the click may hide or destroy the widget.
    // The press is sent even if that check failed, and the failure is returned afterwards.
    pointer_ = centre;
    eng::Input::SetPointer(centre, true);
    Step();
    eng::Input::SetPointer(centre, false);
    Step();
    return landed;
}

::testing::AssertionResult Harness::Drag(std::string_view path, const eng::Vector2& delta, int frames) {
    eng::Vector2 start;
    float scale = 1.f;
    if (auto found = Locate(path, start, scale); !found) return found;
    ::testing::AssertionResult landed = PressLandsOn(path, start);
    // At least one move frame, which also keeps the division below away from zero.
    frames = std::max(frames, 1);
    eng::Input::SetPointer(start, true);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Worked out from the start each time, so no rounding adds up. With delta {100, 0}, scale
        // 0.5 and 10 frames, the pointer moves 5 pixels a frame and ends 50 pixels from the start.
        pointer_ = start + delta * scale * (static_cast<float>(i) / static_cast<float>(frames));
        eng::Input::SetPointer(pointer_, true);
        Step();
    }
    ReleasePointer();
    return landed;
}

::testing::AssertionResult Harness::HoldStick(std::string_view path, const eng::Vector2& direction, float seconds,
                                              bool release) {
    eng::Vector2 centre;
    float scale = 1.f;
    if (auto found = Locate(path, centre, scale); !found) return found;
    // Locate has just found this path, so Find cannot give null here.
    auto* stick = Find(path)->GetComponent<eng::Joystick>();
    if (!stick) return ::testing::AssertionFailure() << "'" << path << "' has no Joystick";
    eng::RectTransform* ring = stick->background.get();
    eng::Affine2 ringToCanvas;
    if (!ring || !ring->GetCanvasMatrix(ringToCanvas))
        return ::testing::AssertionFailure() << "the stick at '" << path << "' has no ring on a canvas";
    // A NaN length would slip past the clamp below, and an infinite one would divide into NaN;
    // both would reach the pointer position.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y))
        return ::testing::AssertionFailure() << "the stick direction must be finite";
    eng::Vector2 push = direction;
    // {3, 4} has length 5 and becomes {0.6, 0.8}, while {0.5, 0} stays as it is, a half push.
    if (const float len = glm::length(push); len > 1.f) push /= len;
    // The ring comes under the finger, and the knob reaches its edge at handleRange x half its width.
    const float reach = ring->rect().width * 0.5f * stick->handleRange;
    // Transformed as a vector, so the ring's scaling counts but its position does not; the canvas
    // scale then gives pixels. A ring 200 wide with handleRange 1, no scaling of its own and a
    // canvas scale of 0.5 gives 50 pixels.
    const float radius = glm::length(ringToCanvas.ApplyVector({reach, 0.f})) * scale;

    ::testing::AssertionResult landed = PressLandsOn(path, centre);
    eng::Input::SetPointer(centre, true);
    Step();
    pointer_ = centre + push * radius;
    eng::Input::SetPointer(pointer_, true);
    RunFor(seconds);
    // When the press is kept, pointer_ still holds the pushed position, and a later ReleasePointer
    // lifts the finger there.
    if (release) ReleasePointer();
    return landed;
}

void Harness::ReleasePointer() {
    eng::Input::SetPointer(pointer_, false);
    Step();
}

}  // namespace test
