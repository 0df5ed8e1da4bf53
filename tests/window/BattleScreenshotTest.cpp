// A chapter 1 run started from the world map's start button, played in the window for half a
// second: the screenshot of the first fighting room shows the hero, the enemies and the shots
// where the camera sees them, with the HUD's bars and counters over the battle area, and the
// fight is heard.
// Needs an X display (CI starts Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>


#include "battle/floor/FloorTestSupport.h"
#include "engine/render/WindowApp.h"
#include "engine/render/WorldDraw.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "window/Png.h"
#include "window/SoundCapture.h"

namespace {

namespace fs = std::filesystem;

using Image = window_test::Pixels;

// Shading changes brightness, not hue: a pixel shows a role when its colour, scaled to the same
// brightest channel, is close to the role's.
bool Shows(const unsigned char* p, const eng::Vector4& role) {
    const float top = std::max({p[0], p[1], p[2]}) / 255.f;
    const float roleTop = std::max({role.x, role.y, role.z});
    if (top < 0.15f) return false;
    const float k = roleTop / top;
    const float d = std::abs(p[0] / 255.f * k - role.x) + std::abs(p[1] / 255.f * k - role.y) +
                    std::abs(p[2] / 255.f * k - role.z);
    return d < 0.2f;
}

class BattleScreenshotTest : public floor_test::FloorTest {
protected:
    static bool AnyActive(std::string_view tag) {
        for (const auto& obj : eng::Engine::Current().objects())
            if (obj->activeInHierarchy() && obj->CompareTag(tag)) return true;
        return false;
    }
    static int LivingEnemies() {
        int n = 0;
        if (Level* level = room())
            for (const auto& e : level->enemys) n += e && !e->dead();
        return n;
    }
    // Counts the pixels of a role within `radius` pixels of a world point's screen position;
    // the screenshot has its origin at the top, the screen at the bottom.
    static int Around(const Image& img, const eng::Vector3& world, int radius, eng::WorldRole role) {
        const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(world);
        const int cx = static_cast<int>(s.x), cy = img.h - 1 - static_cast<int>(s.y);
        int n = 0;
        for (int y = std::max(0, cy - radius); y <= std::min(img.h - 1, cy + radius); ++y)
            for (int x = std::max(0, cx - radius); x <= std::min(img.w - 1, cx + radius); ++x)
                n += Shows(img.at(x, y), eng::RoleColor(role));
        return n;
    }
};

TEST_F(BattleScreenshotTest, TheFirstFightingRoomShowsHeroEnemiesAndShotsUnderTheHud) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
    ASSERT_TRUE(booted);
    h.SetSeed(3);
    Global::SetTeachFinish(1);  // a player past the tutorial, on the world map
    panels().panel_uilogo->SetActive(false);
    h.RunFor(0.6f);
    data().set_ticket(5);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMain/Pages/Content/Page2/World/btStart"));
    ASSERT_TRUE(StepUntil([] { return room() && !loading(); }, 10.f)) << "the run's first room";
    // The start room has no enemies: walk on through its door to the first fight.
    h.RunFor(3.f);
    ASSERT_TRUE(WalkInto(DoorTrigger(DoorDirection::Up)));
    ASSERT_TRUE(StepUntil([this] { return TakeOfferedSkill(), LivingEnemies() > 1 && AnyActive("player_bullet"); }, 10.f))
        << "enemies up and the hero shooting";
    // A few steps into the room, as a player would, so the fight sits below the HUD's top band.
    ASSERT_TRUE(h.HoldStick("Global/Canvas/Panel_UIGame/Joystick", eng::Vector2(0.f, 1.f), 0.6f));
    h.RunFor(0.3f);

    const fs::path dir = fs::path(::testing::TempDir()) / ("skarvel-battle-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path png = dir / "battle.png";
    // Half a second of the fight in the window, its sound going to a file.
    const fs::path raw = dir / "battle.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    eng::WindowOptions window;
    window.seconds = 0.5;
    window.screenshot = png;
    const int rc = eng::RunWindow(h.engine(), window);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    if (rc == eng::kExitNoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(rc, 0);
    EXPECT_GT(window_test::CapturedPeak(raw), 0.02f) << "the battle is silent";

    Image img;
    std::string error;
    ASSERT_TRUE(window_test::LoadPng(png, img, error)) << error;
    ASSERT_EQ(img.w, eng::Screen::width());
    ASSERT_EQ(img.h, eng::Screen::height());

    // The hero and every living enemy in the battle area (below the HUD's top band, on screen)
    // are drawn where the camera sees them.
    EXPECT_GT(Around(img, hero().transform().position(), 12, eng::WorldRole::Hero), 20) << png;
    int enemiesSeen = 0, enemies = 0;
    for (const auto& e : room()->enemys) {
        if (!e || e->dead()) continue;
        const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(e->transform().position());
        const float fromTop = static_cast<float>(img.h) - s.y;
        if (s.x < 0.f || s.x >= static_cast<float>(img.w) || fromTop < 0.22f * static_cast<float>(img.h) ||
            fromTop >= static_cast<float>(img.h))
            continue;
        ++enemies;
        enemiesSeen += Around(img, e->transform().position(), 12, eng::WorldRole::Enemy) > 10;
    }
    EXPECT_GT(enemies, 0) << "no enemy in the battle area " << png;
    EXPECT_EQ(enemiesSeen, enemies) << png;
    // The shots in flight.
    int shots = 0;
    for (const auto& obj : eng::Engine::Current().objects())
        if (obj->activeInHierarchy() && obj->CompareTag("player_bullet"))
            shots += Around(img, obj->transform().position(), 6, eng::WorldRole::HeroShot) > 0;
    EXPECT_GT(shots, 0) << png;

    // The HUD over the battle: the experience bar's dark band, the white level text and the
    // gold coin icon are drawn where their widgets are.
    auto pixelsNear = [&](const char* path, int radius, const std::function<bool(const unsigned char*)>& is) {
        eng::GameObject* widget = test::Harness::Find(path);
        auto* rect = widget ? widget->GetComponent<eng::RectTransform>() : nullptr;
        eng::Vector2 c;
        if (!rect || !eng::RectTransformUtility::RectCenterToScreenPoint(*rect, c)) return -1;
        const int cx = static_cast<int>(c.x), cy = img.h - 1 - static_cast<int>(c.y);
        int n = 0;
        for (int y = std::max(0, cy - radius); y <= std::min(img.h - 1, cy + radius); ++y)
            for (int x = std::max(0, cx - radius); x <= std::min(img.w - 1, cx + radius); ++x) n += is(img.at(x, y));
        return n;
    };
    const auto dark = [](const unsigned char* p) { return std::max({p[0], p[1], p[2]}) < 60; };
    const auto white = [](const unsigned char* p) { return std::min({p[0], p[1], p[2]}) > 220; };
    const auto gold = [](const unsigned char* p) { return Shows(p, {1.f, 0.8f, 0.15f, 1.f}); };
    EXPECT_GT(pixelsNear("Global/Canvas/Panel_UIGame/ExpBar", 4, dark), 60) << png;
    EXPECT_GT(pixelsNear("Global/Canvas/Panel_UIGame/textLv", 12, white), 10) << png;
    EXPECT_GT(pixelsNear("Global/Canvas/Panel_UIGame/Coin/Icon", 6, gold), 100) << png;
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
#endif
