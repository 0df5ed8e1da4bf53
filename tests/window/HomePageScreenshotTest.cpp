// The home page drawn in the window with the own boat and three rival boats on the sea, the
// lowest rival's info box open. Needs an X display (CI starts Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "home/HomePageFixture.h"
#include "window/Png.h"
#include "window/Shot.h"

namespace {

namespace fs = std::filesystem;
using home_test::Home;
using home_test::json;

class HomePageScreenshotTest : public home_test::HomePageTest {};

// The boats' wood, the sea's blue.
bool Wood(const unsigned char* p) { return p[0] > 100 && p[0] > p[2] + 30 && p[1] > 60 && p[1] < p[0]; }
bool Sea(const unsigned char* p) { return p[2] > 120 && p[2] > p[0] + 60; }

}  // namespace

TEST_F(HomePageScreenshotTest, TheHomePageShowsItsBoatsOnTheSea) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
    ASSERT_TRUE(booted);
    data().set_homeLv(7);
    UIMain::Instance()->pageControl->GoToPage(3);
    h.RunFor(0.6f);
    // Scroll to the middle of the sea and lay the boats out around it.
    eng::ScrollRect* scroll = UIMain::Instance()->childScrolls[3].get();
    scroll->content->set_anchoredPosition({0.f, 835.f});
    h.SetSeed(11);
    Place();
    home().objBoat_self->transform().set_localPosition({-120.f, 80.f, 0.f});
    const float ys[] = {420.f, -60.f, -420.f};
    const float xs[] = {150.f, 160.f, -120.f};
    for (int i = 0; i < 3; ++i) home().objBoat_others[i]->transform().set_localPosition({xs[i], ys[i], 0.f});
    home().OnHomeDataReply(home_test::HomeDataReply(json::array({Home(1, 3), Home(2, 9, json::array(), 5400 * 1000), Home(3, 18)})));
    h.RunFor(UIHome::kSweepSeconds + 0.2f);
    home().SeletOtherBoat(&slot(2), *slot(2).homeInfo());
    h.RunFor(1.2f);

    window_test::Shot shot;
    const window_test::ShotResult taken = window_test::TakeShot(h.engine(), "homepage", 0.2, shot);
    if (taken == window_test::ShotResult::NoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(taken, window_test::ShotResult::Taken) << shot.error;
    const window_test::Pixels& img = shot.img;
    const fs::path& png = shot.png;
    ASSERT_EQ(img.w, eng::Screen::width());
    int wood = 0, sea = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            wood += Wood(img.at(x, y));
            sea += Sea(img.at(x, y));
        }
    EXPECT_GT(sea, img.w * img.h / 4) << "the sea fills the page " << png;
    EXPECT_GT(wood, 4 * 2000) << "four boats " << png;
    if (const char* keep = std::getenv("SKARVEL_KEEP_SCREENSHOT"); keep && *keep)
        fs::copy_file(png, keep, fs::copy_options::overwrite_existing);
    if (!HasFailure()) fs::remove_all(shot.dir);
}
#endif
