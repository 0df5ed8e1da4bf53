// A cabin laid out in the home room, drawn in the window: the item models stand on their cells,
// the grid markings show, and the lock label over the first locked row is written in the world.
// Needs an X display (CI starts Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "engine/render/WindowApp.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMesh.h"
#include "home/HomeEditorLayout.h"
#include "support/AppFixture.h"
#include "window/Png.h"
#include "window/WindowShot.h"

namespace {

namespace fs = std::filesystem;

class HomeCabinScreenshotTest : public app_test::AppTest {
protected:
    // Undoes the HomeEditor mode the test sets. Being in the destructor, it also runs after a
    // failed ASSERT or a skip, which leave the test body early.
    ~HomeCabinScreenshotTest() override {
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }
    // Pixels within `radius` of a world point's screen position that `is` accepts.
    static int Around(const window_test::Pixels& img, const eng::Vector3& world, int radius,
                      bool (*is)(const unsigned char*)) {
        const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(world);
        // The screen counts y from the bottom and the image from the top, so y is flipped: in an
        // image 100 high, screen y 0 is row 99.
        const int cx = static_cast<int>(s.x), cy = img.h - 1 - static_cast<int>(s.y);
        int n = 0;
        // The square is clipped to the image, so a point near the border has fewer pixels to count
        // and one far outside gives 0. Radius 6 covers at most 13 x 13 = 169 pixels.
        for (int y = std::max(0, cy - radius); y <= std::min(img.h - 1, cy + radius); ++y)
            for (int x = std::max(0, cx - radius); x <= std::min(img.w - 1, cx + radius); ++x) n += is(img.at(x, y));
        return n;
    }
};

// The margins over green and blue reject greys of any brightness: (100, 60, 60) passes, (100, 100,
// 100) does not.
bool Reddish(const unsigned char* p) { return p[0] > 70 && p[0] > p[1] + 35 && p[0] > p[2] + 30; }
bool Bluish(const unsigned char* p) { return p[2] > 120 && p[2] > p[0] + 40; }
// Blue is not looked at, so white and yellow both pass.
bool Bright(const unsigned char* p) { return p[0] > 200 && p[1] > 180; }

}  // namespace

TEST_F(HomeCabinScreenshotTest, ALaidOutCabinShowsItsItemsAndItsLockLabel) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
    ASSERT_TRUE(booted);
    panels().panel_uilogo->SetActive(false);
    panels().panel_uimain->SetActive(false);
    GameMgr& game = *GameMgr::Instance();
    // Mode and level are set before LoadScene, so they already hold while the room is loaded and
    // during its first second.
    game.chapterType = ChapterType::HomeEditor;
    game.currentHomeLv = 2;  // one cabin of 6 rows
    Level* room = XmlToScene::LoadScene("map_jiayuan_01");
    ASSERT_NE(room, nullptr);
    h.RunFor(1.f);
    HomeEditorLayout* layout = room->GetComponentInChildren<HomeEditorLayout>(true);
    ASSERT_NE(layout, nullptr);
    // One entry for each cell, most of them left empty. The three filled here are the ones sampled
    // in the screenshot.
    std::vector<HomeLayoutDats> cabin(HomeEditorLayout::kCells);
    cabin[10].items = {HomeLayoutDat(3001, 1), HomeLayoutDat(1001, 1)};
    cabin[21].items = {HomeLayoutDat(2001, 1)};
    cabin[36].items = {HomeLayoutDat(1004, 1)};
    layout->SetMapDat(cabin, 0);
    h.RunFor(0.2f);

    fs::path png;
    window_test::Pixels img;
    std::string error;
    const window_test::Shot shot = window_test::TakeShot(h.engine(), "cabin", png, img, error);
    // DISPLAY may be set and still name a display that can't be opened; that is a skip too, not a
    // failure.
    if (shot == window_test::Shot::NoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(shot, window_test::Shot::Taken) << error;
    // Around uses screen coordinates directly as pixel positions, which holds only while the image
    // is as wide as the screen.
    ASSERT_EQ(img.w, eng::Screen::width());

    // Aims 0.6 above the object's origin, at the model's body rather than the floor. It
    // dereferences baseObj, so call it only for cells that hold an item.
    const auto top = [&](int i) { return layout->cells[i]->baseObj()->transform().position() + eng::Vector3(0.f, 0.6f, 0.f); };
    EXPECT_GT(Around(img, top(10), 6, Reddish), 20) << "the monster " << png;
    EXPECT_GT(Around(img, top(36), 6, Reddish), 20) << "the second monster " << png;
    EXPECT_GT(Around(img, top(21), 6, Bluish), 20) << "the facility " << png;
    ASSERT_TRUE(layout->textMesh->gameObject().activeInHierarchy());
    // The wider radius, 29 x 29 pixels, allows for the gaps between the thin strokes of the
    // letters.
    EXPECT_GT(Around(img, layout->textMesh->transform().position(), 14, Bright), 15) << "the lock label " << png;
    // After a failure the folder stays, so the path printed in the message can still be opened.
    if (!HasFailure()) fs::remove_all(png.parent_path());
}
#endif
