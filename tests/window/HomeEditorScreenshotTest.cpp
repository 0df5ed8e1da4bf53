// The home layout editor drawn in the window over its cabin: the item bar with its entries at
// the bottom, the buttons at the top, the placed items on the grid and the selected cell green;
// and the home shop's rows.
// Needs an X display (CI starts Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/ui/HorizontalLayoutGroupCustom.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/render/WindowApp.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Simulate.h"
#include "home/EHomeEditorItem.h"
#include "home/EHomeShopItem.h"
#include "home/EditorBgItem.h"
#include "home/HomeEditorLayout.h"
#include "home/UIHomeEditor.h"
#include "home/UIHomePVPShop.h"
#include "support/AppFixture.h"
#include "window/Shot.h"

namespace {

namespace fs = std::filesystem;

class HomeEditorScreenshotTest : public app_test::AppTest {
protected:
    // The GameMgr's chapter type is put back to Normal however the test ended, so an editor mode
    // doesn't carry over to a test that finds the same instance.
    ~HomeEditorScreenshotTest() override {
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }
};

bool Reddish(const unsigned char* p) { return p[0] > 70 && p[0] > p[1] + 35 && p[0] > p[2] + 30; }
// Green must lead red by more than 40 and blue by more than 25: (60, 120, 80) passes, while white
// and grey fail.
bool Greenish(const unsigned char* p) { return p[1] > 110 && p[1] > p[0] + 40 && p[1] > p[2] + 25; }
// The upper limits on blue and red keep this to dark blues: (40, 50, 70) passes, a pale (200, 220,
// 250) does not.
bool BarBlue(const unsigned char* p) { return p[2] > p[0] + 15 && p[2] < 140 && p[0] < 90; }

}  // namespace

TEST_F(HomeEditorScreenshotTest, TheEditorShowsItsBarsOverTheGrid) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
    ASSERT_TRUE(booted);
    panels().panel_uilogo->SetActive(false);
    // The level, the saved cabin and the stock are all in place before StartEditorHome, so the
    // editor opens on them.
    data().set_homeLv(9);
    std::vector<HomeDat> cabins(1);
    // The cell list starts empty and has to be sized before cells 10, 21 and 35 are indexed.
    cabins[0].dat.resize(HomeEditorLayout::kCells);
    cabins[0].dat[10].items = {HomeLayoutDat(3001, 1), HomeLayoutDat(1001, 1)};
    cabins[0].dat[21].items = {HomeLayoutDat(2001, 1)};
    cabins[0].dat[35].items = {HomeLayoutDat(1004, 1)};
    data().homeDats = cabins;
    // The three ids from 1001 to 1003 match the three entries expected in the monster bar; 2002
    // adds none there.
    data().homeEditDat = {{1001, 2, 3}, {1002, 1, 1}, {1003, 1, 2}, {2002, 1, 1}};
    GameMgr::Instance()->StartEditorHome();
    h.RunFor(1.5f);
    HomeEditorLayout* grid = UIHomeEditor::Grid();
    ASSERT_NE(grid, nullptr);
    UIHomeEditor& editor = *UIHomeEditor::Instance();
    // Select the facility's cell with a tap.
    const eng::Vector3 c = eng::Camera::main()->WorldToScreenPoint(grid->cells[21]->transform().position());
    eng::ui::ClickAt({c.x, c.y});
    // Lets the engine take up the tap before the selection is read.
    h.Step(2);
    // The selection has to be the very cell that was tapped; the green tag looked for in the
    // screenshot depends on it.
    ASSERT_EQ(editor.selectedCell(), grid->cells[21].get());

    window_test::Shot shot;
    const window_test::ShotResult taken = window_test::TakeShot(h.engine(), "editor", 0.4, shot);
    if (taken == window_test::ShotResult::NoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(taken, window_test::ShotResult::Taken) << shot.error;
    const window_test::Pixels& img = shot.img;
    const fs::path& png = shot.png;
    // Screen points are used as image positions below, so the two widths must agree.
    ASSERT_EQ(img.w, eng::Screen::width());
    // Copied before the pixel checks, so the picture is kept whether they pass or fail.
    // Overwriting lets a repeated run use the same target; without it copy_file throws when the
    // file exists.
    if (const char* keep = std::getenv("SKARVEL_KEEP_SHOT")) fs::copy_file(png, keep, fs::copy_options::overwrite_existing);

    // Needs a cell with an item, since baseObj is dereferenced; the height of 0.6 aims at the
    // model instead of its foot.
    const auto top = [&](int i) { return grid->cells[i]->baseObj()->transform().position() + eng::Vector3(0.f, 0.6f, 0.f); };
    EXPECT_GT(window_test::Around(img, top(10), 4, Reddish), 10) << "the monster " << png;
    // Sampled towards a corner of the cell and just above the floor, away from the facility that
    // stands at the middle.
    EXPECT_GT(window_test::Around(img, grid->cells[21]->transform().position() + eng::Vector3(-0.66f, 0.02f, -0.66f), 2, Greenish), 3)
        << "the selected cell's green tag " << png;
    // The monster bar with its three entries.
    int entries = 0;
    for (eng::Transform* child : editor.layoutHorizontal_monstor->transform().children()) {
        eng::Vector2 p(0.f);
        ASSERT_TRUE(eng::ui::ScreenPointOf(child->gameObject(), p));
        // Looks 35 pixels left of the entry's point, for the bar colour beside what is drawn at
        // the middle.
        EXPECT_GT(window_test::Around(img, p + eng::Vector2(-35.f, 0.f), 3, BarBlue), 10) << child->gameObject().name() << " " << png;
        ++entries;
    }
    // Without this count an empty bar would pass, as the loop would check nothing.
    EXPECT_EQ(entries, 3);
    // Only the chosen bar's toggle is marked.
    EXPECT_TRUE(editor.toggle_monstor->graphic->enabled());
    EXPECT_FALSE(editor.toggle_facility->graphic->enabled());
    // Only a clean pass removes the folder; a failed ASSERT returns earlier and leaves the picture
    // too.
    if (!HasFailure()) fs::remove_all(shot.dir);
}
#endif

#ifdef SKARVEL_HAS_WINDOW
TEST_F(HomeEditorScreenshotTest, TheShopShowsItsRows) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
    ASSERT_TRUE(booted);
    panels().panel_uilogo->SetActive(false);
    panels().panel_uimain->SetActive(false);
    // Level and energy balls are set while the shop is still closed, so its rows are first built
    // with them in place.
    data().set_homeLv(9);
    data().set_energyBall(100);
    panels().panel_uihomepvpshop->SetActive(true);
    h.RunFor(0.5f);
    window_test::Shot shot;
    const window_test::ShotResult taken = window_test::TakeShot(h.engine(), "shop", 0.3, shot);
    if (taken == window_test::ShotResult::NoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(taken, window_test::ShotResult::Taken) << shot.error;
    // Has its own variable, so keeping both pictures in one run doesn't write one over the other.
    if (const char* keep = std::getenv("SKARVEL_KEEP_SHOP")) fs::copy_file(shot.png, keep, fs::copy_options::overwrite_existing);
    // The first buy row's button, drawn inside the list.
    eng::Transform& list = UIHomePVPShop::Instance()->layoutVertical->transform();
    // Must stop the test here, because GetChild(0) below needs a first row.
    ASSERT_GT(list.childCount(), 0);
    auto* row = list.GetChild(0)->gameObject().GetComponent<EHomeShopItem>();
    ASSERT_NE(row, nullptr);
    eng::Vector2 p(0.f);
    ASSERT_TRUE(eng::ui::ScreenPointOf(*row->btBuy, p));
    // The sample lies left of and below the button's point, to meet its green face rather than the
    // label.
    EXPECT_GT(window_test::Around(shot.img, p + eng::Vector2(-30.f, -12.f), 3, Greenish), 10) << shot.png;
    if (!HasFailure()) fs::remove_all(shot.dir);
}
#endif
