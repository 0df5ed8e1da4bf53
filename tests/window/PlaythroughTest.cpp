// The main road of the game played in the window by a new player with the mouse and the keys
// alone, against the game server: the logo, registration, the tutorial run, the main menu,
// chapter 1 to its settlement and back to the menu; then the game is quit and started again on
// the same data folder and finds the coins and the opened chapter kept. Every input is an event
// in the window's SDL queue, read by the window's own input handling; the screen expected at
// each step is checked on a screenshot by widgets drawn where their rects say.
// Needs an X display (CI starts Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "core/app/Global.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/save/GameDataMgr.h"
#include "engine/platform/Http.h"
#include "engine/render/WindowApp.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/UITeach.h"
#include "menus/UIWorld.h"
#include "online/account/UILogo.h"
#include "support/ChapterAutopilot.h"
#include "support/GameServer.h"
#include "support/Harness.h"
#include "window/Png.h"
#include "window/SdlEvents.h"

namespace {

namespace fs = std::filesystem;
using Autopilot = test::ChapterAutopilot;

constexpr const char* kCanvas = "Global/Canvas/";
// Fixed steps run per window frame while time passes (input frames run one step).
constexpr int kStepsPerFrame = 6;
constexpr int kDrawEvery = 60;

std::string Path(const std::string& rest) { return kCanvas + rest; }

// The player's hands on the window: the mouse and the keyboard as SDL events in its queue.
class WindowHands : public test::Hands {
public:
    explicit WindowHands(eng::WindowSession& window) : window_(window) {}

    ::testing::AssertionResult Click(std::string_view path) override {
        eng::Vector2 centre;
        if (auto found = Locate(path, centre); !found) return found;
        auto landed = LandsOn(path, centre);
        Mouse(SDL_MOUSEBUTTONDOWN, centre);
        Frame(1);
        Mouse(SDL_MOUSEBUTTONUP, centre);
        Frame(1);
        return landed;
    }
    ::testing::AssertionResult HoldStick(std::string_view path, const eng::Vector2& direction, float seconds,
                                         bool release) override {
        eng::Vector2 centre;
        if (auto found = Locate(path, centre); !found) return found;
        auto* stick = test::Harness::Find(path)->GetComponent<eng::Joystick>();
        eng::RectTransform* ring = stick ? stick->background.get() : nullptr;
        eng::Affine2 ringToCanvas;
        if (!ring || !ring->GetCanvasMatrix(ringToCanvas))
            return ::testing::AssertionFailure() << "'" << path << "' is no stick with a ring";
        eng::Vector2 push = direction;
        if (const float len = glm::length(push); len > 1.f) push /= len;
        const float reach = ring->rect().width * 0.5f * stick->handleRange;
        const float radius = glm::length(ringToCanvas.ApplyVector({reach, 0.f})) * ring->rootCanvas()->scaleFactor();
        auto landed = LandsOn(path, centre);
        // The button event carries its own point: a move queued before it in the same frame
        // would be the frame's one pointer sample and put the press off by a frame.
        if (!down_) {
            Mouse(SDL_MOUSEBUTTONDOWN, centre);
            Frame(1);
        }
        Mouse(SDL_MOUSEMOTION, centre + push * radius);
        RunFor(seconds);
        if (release) ReleasePointer();
        return landed;
    }
    void ReleasePointer() override {
        if (down_) Mouse(SDL_MOUSEBUTTONUP, pointer_);
        Frame(1);
    }
    void RunFor(float seconds) override {
        for (int left = static_cast<int>(std::lround(seconds * 60.f)); left > 0; left -= kStepsPerFrame)
            Frame(std::min(left, kStepsPerFrame));
    }
    // Frames of game time; replies from the server get a moment of wall time between frames.
    bool StepUntil(const std::function<bool()>& done, float seconds) override {
        for (int frames = 0; frames < static_cast<int>(seconds * 60.f); frames += 1) {
            if (done()) return true;
            if (eng::Http::pendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(1);
        }
        return done();
    }

    // Typed text, as the keyboard's text events bring it.
    void Type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window_.windowId();
        std::strncpy(e.text.text, text.c_str(), sizeof(e.text.text) - 1);
        SDL_PushEvent(&e);
        Frame(1);
    }
    // Closes the window as its close button does; true when the window saw it.
    bool Close() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        return !window_.Frame(1);
    }
    // Waits (game time and wall time) until every request has its reply.
    bool Settle(float seconds = 10.f) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (eng::Http::pendingCount() > 0) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(1);
        }
        Frame(1);
        return true;
    }

    // The widget's centre in screen pixels (origin bottom left).
    static ::testing::AssertionResult Locate(std::string_view path, eng::Vector2& centre) {
        eng::GameObject* go = test::Harness::Find(path);
        if (!go) return ::testing::AssertionFailure() << "no object at '" << path << "'";
        if (!go->activeInHierarchy()) return ::testing::AssertionFailure() << "'" << path << "' is not shown";
        auto* rect = go->GetComponent<eng::RectTransform>();
        if (!rect || !eng::RectTransformUtility::RectCenterToScreenPoint(*rect, centre))
            return ::testing::AssertionFailure() << "'" << path << "' is under no canvas";
        return ::testing::AssertionSuccess();
    }

private:
    // Whatever is topmost at the point takes the press; the caller hears when it is not the widget.
    static ::testing::AssertionResult LandsOn(std::string_view path, const eng::Vector2& point) {
        eng::GameObject* widget = test::Harness::Find(path);
        eng::GameObject* hit = eng::EventSystem::current().RaycastTopmost(point);
        for (eng::GameObject* g = hit; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
            if (g == widget) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the press on '" << path << "' landed on "
                                             << (hit ? "'" + hit->name() + "'" : std::string("nothing"));
    }
    void Mouse(Uint32 type, const eng::Vector2& screen) {
        if (type != SDL_MOUSEMOTION) down_ = type == SDL_MOUSEBUTTONDOWN;
        window_test::PushMouse(window_, type, screen, down_);
        pointer_ = screen;
    }
    // Software GL draws slowly: one frame in kDrawEvery is drawn, and every screenshot.
    void Frame(int steps) { window_.Frame(steps, ++frames_ % kDrawEvery == 0); }

    eng::WindowSession& window_;
    eng::Vector2 pointer_{0.f};
    bool down_ = false;
    long frames_ = 0;
};

// What a screenshot shows where a widget's rect is.
class Shot {
public:
    Shot(const fs::path& png, std::string& error) : png_(png) { ok_ = window_test::LoadPng(png, img_, error); }
    bool ok() const { return ok_; }

    // The widget is drawn inside its rect: a picture's colour fills a good part of it (children
    // may lie over the rest) and stops at its edges; a text's ink stands out from what is
    // under it.
    ::testing::AssertionResult Drawn(const std::string& path) const {
        eng::GameObject* go = test::Harness::Find(path);
        if (!go || !go->activeInHierarchy()) return ::testing::AssertionFailure() << "'" << path << "' is not shown";
        auto* rect = go->GetComponent<eng::RectTransform>();
        std::array<eng::Vector2, 4> corners;
        const eng::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
        if (!canvas || !rect->GetCanvasCorners(corners)) return ::testing::AssertionFailure() << path << ": no canvas";
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const eng::Vector2& c : corners) {
            const eng::Vector2 sp = canvas->CanvasToScreenPoint(c);
            const float top = static_cast<float>(img_.h) - sp.y;
            x0 = std::min(x0, sp.x), x1 = std::max(x1, sp.x), y0 = std::min(y0, top), y1 = std::max(y1, top);
        }
        const auto* image = go->GetComponent<eng::Image>();
        const auto* text = go->GetComponent<eng::Text>();
        if (!image && !text) return ::testing::AssertionFailure() << path << ": neither picture nor text";
        const bool ink = !image;
        const eng::Color colour = ink ? text->color() : image->color();
        if (!ink && colour.a < 0.99f) return ::testing::AssertionFailure() << path << ": see-through, not checkable";
        const auto near = [](const unsigned char* p, const unsigned char* q, int tolerance) {
            return std::abs(p[0] - q[0]) <= tolerance && std::abs(p[1] - q[1]) <= tolerance &&
                   std::abs(p[2] - q[2]) <= tolerance;
        };
        const unsigned char want[3] = {static_cast<unsigned char>(colour.r * 255.f + 0.5f),
                                       static_cast<unsigned char>(colour.g * 255.f + 0.5f),
                                       static_cast<unsigned char>(colour.b * 255.f + 0.5f)};
        const int ix0 = std::max(0, static_cast<int>(x0) - 6), ix1 = std::min(img_.w - 1, static_cast<int>(x1) + 6);
        const int iy0 = std::max(0, static_cast<int>(y0) - 6), iy1 = std::min(img_.h - 1, static_cast<int>(y1) + 6);
        const auto inside = [&](int x, int y) {
            return x + 0.5f > x0 + 2 && x + 0.5f < x1 - 2 && y + 0.5f > y0 + 2 && y + 0.5f < y1 - 2;
        };
        // Under a text: the colour most of its rect shows.
        const unsigned char* under = nullptr;
        if (ink) {
            std::map<unsigned, int> counts;
            for (int y = iy0; y <= iy1; ++y)
                for (int x = ix0; x <= ix1; ++x)
                    if (inside(x, y)) {
                        const unsigned char* p = img_.at(x, y);
                        const int n = ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
                        if (!under || n > counts[(under[0] << 16) | (under[1] << 8) | under[2]]) under = p;
                    }
        }
        int in = 0, matched = 0, ring = 0, ringMatched = 0;
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                const float cx = x + 0.5f, cy = y + 0.5f;
                const unsigned char* p = img_.at(x, y);
                const bool is = ink ? !near(p, under, 60) : near(p, want, 12);
                if (inside(x, y))
                    ++in, matched += is;
                else if (cx < x0 - 2 || cx > x1 + 2 || cy < y0 - 2 || cy > y1 + 2)
                    ++ring, ringMatched += is;
            }
        if (in == 0) return ::testing::AssertionFailure() << path << ": off the screen";
        if (ink ? matched < std::min(8, in / 4) : matched * 3 < in)
            return ::testing::AssertionFailure() << path << ": " << matched << " of " << in
                                                 << " pixels inside its rect show it in " << png_;
        if (!ink && ring > 0 && ringMatched * 10 > ring * 9)
            return ::testing::AssertionFailure() << path << ": its colour runs on past its rect in " << png_;
        return ::testing::AssertionSuccess();
    }

    // Pixels inside the widget's rect that `is` accepts.
    template <class Is>
    int Count(const std::string& path, Is is) const {
        eng::GameObject* go = test::Harness::Find(path);
        std::array<eng::Vector2, 4> corners;
        auto* rect = go ? go->GetComponent<eng::RectTransform>() : nullptr;
        const eng::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
        if (!canvas || !rect->GetCanvasCorners(corners)) return -1;
        int x0 = img_.w, y0 = img_.h, x1 = 0, y1 = 0;
        for (const eng::Vector2& c : corners) {
            const eng::Vector2 sp = canvas->CanvasToScreenPoint(c);
            x0 = std::min(x0, static_cast<int>(sp.x)), x1 = std::max(x1, static_cast<int>(sp.x));
            y0 = std::min(y0, img_.h - static_cast<int>(sp.y)), y1 = std::max(y1, img_.h - static_cast<int>(sp.y));
        }
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img_.h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img_.w, x1); ++x) n += is(img_.at(x, y));
        return n;
    }

private:
    fs::path png_;
    window_test::Pixels img_;
    bool ok_ = false;
};

class PlaythroughTest : public ::testing::Test {
protected:
    PlaythroughTest() : dir(fs::path(::testing::TempDir()) / ("skarvel-play-" + std::to_string(getpid()))) {
        fs::create_directories(dir);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~PlaythroughTest() override {
        CloseWindow();
        Global::AlreadyLogin = false;
        eng::Time::set_timeScale(1.f);
        unsetenv("SDL_AUDIODRIVER");
        if (!HasFailure()) fs::remove_all(dir);
    }

    static UIObject& panels() { return UIMgr::Instance()->ui; }
    static GameData& data() { return GameDataMgr::Instance()->gameData; }
    static bool Shown(const UIObject::Panel& p) { return UIObject::IsShown(p); }

    // The game as it starts: the logo live, the save and the login from the data folder.
    int StartGame() {
        Global::AlreadyLogin = false;
        Global::AccountSystemEnable = true;
        if (!h.BootGame(test::Harness::LogoScreen::Live)) return -1;
        server.PointClient();
        window = std::make_unique<eng::WindowSession>(h.engine());
        const int rc = window->Open({});
        if (rc == 0) hands = std::make_unique<WindowHands>(*window);
        return rc;
    }
    void CloseWindow() {
        hands.reset();
        window.reset();
    }
    // A screenshot of the present frame, named after the step.
    Shot Screenshot(const std::string& step) {
        const fs::path png = dir / (std::to_string(++shots) + "-" + step + ".png");
        std::string error;
        EXPECT_TRUE(window->Screenshot(png, error)) << error;
        Shot shot(png, error);
        EXPECT_TRUE(shot.ok()) << error;
        return shot;
    }
    // Taps through the tutorial's pointers on the menu: the lifted button when there is one,
    // else the overlay.
    void FollowTutorialPointers() {
        for (int guard = 0; guard < 30 && Shown(panels().panel_uiteach); ++guard) {
            eng::GameObject* lifted = UITeach::Instance()->liftedButton();
            eng::Vector2 centre;
            if (lifted && WindowHands::Locate(PathOf(*lifted), centre)) {
                EXPECT_TRUE(hands->Click(PathOf(*lifted)));
            } else {
                EXPECT_TRUE(hands->Click(Path("Panel_UITeach")));
            }
            hands->RunFor(0.3f);
        }
    }
    // Taps away the prompts that come up over the menu after a run (new skills, goods).
    void ClosePrompts() {
        for (int guard = 0; guard < 5; ++guard) {
            UIGoodsPrompt* goods = UIGoodsPrompt::Instance();
            if (!goods || !goods->gameObject().activeInHierarchy()) return;
            if (eng::Text* title = goods->GetComponentInChildren<eng::Text>()) {
                Shot s = Screenshot("prompt");
                EXPECT_TRUE(s.Drawn(PathOf(title->gameObject())));
            }
            EXPECT_TRUE(hands->Click(PathOf(goods->gameObject())));
            hands->RunFor(0.5f);
        }
    }
    static std::string PathOf(eng::GameObject& go) {
        std::string path = go.name();
        for (eng::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
        return path;
    }
    // Plays a run to its settlement (reviving for diamonds once where it can) and collects.
    Autopilot::Outcome PlayToSettlement(Autopilot& pilot) {
        Autopilot::Outcome outcome = pilot.Play();
        if (outcome == Autopilot::Outcome::Died && data().diamond() >= 30) {
            EXPECT_TRUE(hands->Click(Path("Panel_UIRevive/BtRevive")));
            outcome = pilot.Play();
        }
        for (int i = 0; i < 3 && outcome == Autopilot::Outcome::Died; ++i) {
            // No revive taken: the panel's count runs out into the settlement.
            hands->StepUntil([] { return Shown(panels().panel_uisettlement); }, 15.f);
            outcome = Shown(panels().panel_uisettlement) ? Autopilot::Outcome::Settled : outcome;
        }
        return outcome;
    }

    test::Harness h;
    test::GameServer server;
    fs::path dir;
    int shots = 0;
    std::unique_ptr<eng::WindowSession> window;
    std::unique_ptr<WindowHands> hands;
};

}  // namespace

TEST_F(PlaythroughTest, ANewPlayerRegistersPlaysTheTutorialAndChapterOneAndKeepsTheGainsAcrossARestart) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
    const int rc = StartGame();
    if (rc == eng::kExitNoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(rc, 0);

    // The logo: the tap hint shows once taps are taken.
    UILogo& logo = *panels().panel_uilogo->GetComponent<UILogo>();
    ASSERT_TRUE(hands->StepUntil([&] { return logo.tapsOpen(); }, 10.f));
    {
        Shot s = Screenshot("logo");
        EXPECT_TRUE(s.Drawn(Path("Panel_UILogo/bg")));
        EXPECT_TRUE(s.Drawn(Path("Panel_UILogo/TapHint")));
    }
    ASSERT_TRUE(hands->Click(Path("Panel_UILogo/bg")));
    ASSERT_TRUE(hands->Settle());

    // No account on this machine: the login panel, and from it the registration.
    ASSERT_TRUE(hands->StepUntil([] { return Shown(panels().panel_uilogin); }, 3.f));
    {
        Shot s = Screenshot("login");
        EXPECT_TRUE(s.Drawn(Path("Panel_UILogin/Box/btLogin")));
        EXPECT_TRUE(s.Drawn(Path("Panel_UILogin/Box/btRegister")));
    }
    ASSERT_TRUE(hands->Click(Path("Panel_UILogin/Box/btRegister")));
    ASSERT_TRUE(hands->StepUntil([] { return Shown(panels().panel_uiregister); }, 1.f));
    const std::string reg = "Panel_UIRegister/Box/";
    for (const auto& [field, text] : {std::pair{"inputNickname", "Ann"}, std::pair{"inputAccount", "ann@mail.cc"},
                                      std::pair{"inputPassword", "secret1"}, std::pair{"inputPassword2", "secret1"}}) {
        ASSERT_TRUE(hands->Click(Path(reg + field)));
        hands->Type(text);
    }
    {
        Shot s = Screenshot("register");
        EXPECT_TRUE(s.Drawn(Path(reg + "btRegister")));
        EXPECT_TRUE(s.Drawn(Path(reg + "btClose")));
    }
    ASSERT_TRUE(hands->Click(Path(reg + "btRegister")));
    ASSERT_TRUE(hands->Settle());
    ASSERT_TRUE(hands->StepUntil([] { return Global::AlreadyLogin; }, 5.f)) << "logged in";
    ASSERT_TRUE(server.store().FindAccount("ann@mail.cc")) << "registered on the server";

    // The tutorial run starts by itself and is played to its settlement.
    Autopilot tutorial(*hands);
    ASSERT_TRUE(hands->StepUntil([] { return Autopilot::room() && !Autopilot::loading(); }, 10.f)) << "the tutorial room";
    EXPECT_EQ(GameMgr::Instance()->chapterType, ChapterType::Teach);
    hands->RunFor(1.f);
    {
        Shot s = Screenshot("tutorial");
        EXPECT_TRUE(s.Drawn(Path("Panel_UIGame/textLv")));
        EXPECT_TRUE(s.Drawn(Path("Panel_UIGame/btSkipTeach/Label")));
    }
    ASSERT_EQ(PlayToSettlement(tutorial), Autopilot::Outcome::Settled) << tutorial.why << "\n" << tutorial.log;
    EXPECT_TRUE(data().teachFinish);
    hands->RunFor(2.2f);  // the collect button is back after two seconds
    {
        Shot s = Screenshot("tutorial-settlement");
        EXPECT_TRUE(s.Drawn(Path("Panel_UISettlement/BtGet")));
    }
    ASSERT_TRUE(hands->Click(Path("Panel_UISettlement/BtGet")));
    ASSERT_TRUE(hands->StepUntil([] { return Shown(panels().panel_uimain) && !Shown(panels().panel_uigame); }, 5.f));
    hands->RunFor(1.f);

    // The main menu on the world map, the tutorial pointing at the start button.
    const std::string world = "Panel_UIMain/Pages/Content/Page2/World/";
    ASSERT_TRUE(Shown(panels().panel_uiteach)) << "the first level's pointer";
    eng::GameObject* start = UITeach::Instance()->liftedButton();
    ASSERT_TRUE(start && start == UIWorld::Instance()->btStart.get());
    {
        Shot s = Screenshot("menu");
        EXPECT_TRUE(s.Drawn(PathOf(*start)));
        EXPECT_TRUE(s.Drawn(PathOf(*start) + "/Text"));
    }

    // Chapter 1 from the start button, played to its settlement.
    const int coinsBefore = data().coin();
    h.SetSeed(3);
    ASSERT_TRUE(hands->Click(PathOf(*start)));
    ASSERT_TRUE(hands->StepUntil([] { return Autopilot::room() && !Autopilot::loading(); }, 10.f)) << "chapter 1";
    EXPECT_EQ(GameMgr::Instance()->currentChapter(), 1);
    hands->RunFor(1.f);
    {
        Shot s = Screenshot("chapter1");
        EXPECT_TRUE(s.Drawn(Path("Panel_UIGame/textLv")));
        EXPECT_TRUE(s.Drawn(Path("Panel_UIGame/Coin/Icon")));
    }
    Autopilot pilot(*hands);
    ASSERT_EQ(PlayToSettlement(pilot), Autopilot::Outcome::Settled) << pilot.why << "\n" << pilot.log;
    EXPECT_EQ(GameMgr::Instance()->combatResult, CombatResults::Win) << pilot.log;
    EXPECT_GT(pilot.picks, 0) << "levelled up and picked skills";
    hands->RunFor(2.2f);
    {
        Shot s = Screenshot("settlement");
        EXPECT_TRUE(s.Drawn(Path("Panel_UISettlement/BtGet")));
        // The gains' counts read on their item pictures: white figures edged in black.
        eng::GameObject* goods = test::Harness::Find(Path("Panel_UISettlement/Goods"));
        ASSERT_NE(goods, nullptr);
        int counts = 0;
        for (GoodsItem* item : goods->GetComponentsInChildren<GoodsItem>())
            if (item->count && item->gameObject().activeInHierarchy() && !item->count->text().empty()) {
                ++counts;
                EXPECT_TRUE(s.Drawn(PathOf(item->count->gameObject())));
                EXPECT_GT(s.Count(PathOf(item->count->gameObject()),
                                  [](const unsigned char* p) { return std::max({p[0], p[1], p[2]}) < 40; }),
                          8)
                    << "no dark edge around the count " << item->count->text();
            }
        EXPECT_GT(counts, 0);
    }
    ASSERT_TRUE(hands->Click(Path("Panel_UISettlement/BtGet")));
    ASSERT_TRUE(hands->StepUntil([] { return Shown(panels().panel_uimain) && !Shown(panels().panel_uigame); }, 5.f));
    hands->RunFor(1.f);
    ClosePrompts();
    FollowTutorialPointers();
    const int coins = data().coin();
    EXPECT_GT(coins, coinsBefore) << "the run's coins are credited";
    EXPECT_EQ(data().unlockChapter(), 2) << "the next chapter opens";
    ASSERT_TRUE(hands->Click(Path("Panel_UIMain/DownBanner/btMap")));
    hands->RunFor(1.f);
    ClosePrompts();
    {
        Shot s = Screenshot("menu-after-run");
        EXPECT_TRUE(s.Drawn(Path(world + "btStart")));
    }
    ASSERT_TRUE(hands->Settle()) << "the save reached the server";

    // Quit by closing the window, and start again on the same data folder.
    ASSERT_TRUE(hands->Close());
    CloseWindow();
    h.Restart();
    ASSERT_EQ(StartGame(), 0);
    UILogo& logo2 = *panels().panel_uilogo->GetComponent<UILogo>();
    ASSERT_TRUE(hands->StepUntil([&] { return logo2.tapsOpen(); }, 10.f));
    ASSERT_TRUE(hands->Click(Path("Panel_UILogo/bg")));
    ASSERT_TRUE(hands->Settle());
    ASSERT_TRUE(hands->StepUntil([] { return Global::AlreadyLogin && !Shown(panels().panel_uilogo); }, 5.f))
        << "the stored account logs in";
    hands->RunFor(1.f);
    ClosePrompts();
    FollowTutorialPointers();
    EXPECT_FALSE(Shown(panels().panel_uigame)) << "no tutorial run again";
    ASSERT_TRUE(hands->Click(Path("Panel_UIMain/DownBanner/btMap")));
    hands->RunFor(1.f);
    EXPECT_EQ(data().coin(), coins);
    EXPECT_EQ(data().unlockChapter(), 2);
    {
        Shot s = Screenshot("menu-after-restart");
        EXPECT_TRUE(s.Drawn(Path(world + "btStart")));
        EXPECT_TRUE(s.Drawn(Path("Panel_UIMain/UpBanner/Coin/TextCount")));
    }
}
#endif
