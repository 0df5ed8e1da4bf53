// The home editor scene and the preview: the curtain and its real-time wait, the empty scene,
// the editor room with cabin 0 laid out on its grid, no run events; and a test raid that
// returns to the editor.
#include <gtest/gtest.h>

#include "battle/raid/RaidFixture.h"
#include "engine/anim/Animator.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "home/HomeEditorLayout.h"

namespace raid_test {
namespace {

// Starts the home editor and the preview of another home, and follows both from the panel change
// through the curtain to the finished room. Control passes through a wait in real time, the empty
// scene and a wait in game time, which the first test separates by stopping the game clock. The
// helpers read the current editor room, so a test first waits for Ready and then looks at cells.
class HomeEditorSceneTest : public RaidTest {
protected:
    // The time scale is global, and a failed ASSERT leaves the test body before it sets the scale
    // back, so the destructor does it.
    ~HomeEditorSceneTest() override { eng::Time::set_timeScale(1.f); }
    bool Curtain() { return UIMgr::Instance()->blackBan->GetBool("show"); }
    Level* Editor() { return run().homeEditorLevel.get(); }
    // The room alone is not enough: it has to exist and the curtain has to be told to lift as
    // well.
    bool Ready() { return Editor() && !Curtain(); }
    // The items of cell `i` of the editor room's grid.
    std::vector<HomeLayoutDat> Cell(int i) {
        HomeEditorLayout* grid = Editor()->editorLayout.get();
        // A missing grid, an index past its end and a missing cell all read as empty. A negative
        // index turns into a huge one and is caught by the same test.
        if (!grid || static_cast<size_t>(i) >= grid->cells.size() || !grid->cells[static_cast<size_t>(i)]) return {};
        return grid->cells[static_cast<size_t>(i)]->items();
    }
};

TEST_F(HomeEditorSceneTest, TheEditorLaysOutTheOwnCabinZeroBehindARealTimeCurtain) {
    ASSERT_TRUE(booted);
    // The second cabin uses cell 5, which the first leaves free, so an item found there would
    // betray the wrong cabin.
    data().homeDats = {MakeCabin({{0, 1001, 2}, {9, 2001, 1}}), MakeCabin({{5, 1002, 1}})};
    data().set_homeLv(6);
    ListenerOwner owner;
    int runEvents = 0;
    for (FreeEventListener* e : {&GameMgr::eventStartGame, &GameMgr::eventEnterRoom, &GameMgr::eventEndGame})
        e->AddListener(&owner, "count", [&] { ++runEvents; });
    const std::string before = eng::SceneManager::GetActiveSceneName();

    eng::Time::set_timeScale(0.f);  // game time stands still: only the first wait goes on
    run().StartEditorHome();
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_TRUE(panels().panel_uihomeeditor->activeSelf());
    EXPECT_EQ(run().chapterType, ChapterType::HomeEditor);
    EXPECT_EQ(run().currentHomeLv, 6);
    EXPECT_EQ(run().currentHomeDats.size(), 2u);
    EXPECT_TRUE(Curtain());
    // 0.27 s falls short of the 0.3 s wait and 0.06 more makes 0.33, just past it.
    h.RunFor(0.27f);
    EXPECT_EQ(eng::SceneManager::GetActiveSceneName(), before);
    h.RunFor(0.06f);
    EXPECT_NE(eng::SceneManager::GetActiveSceneName(), before) << "0.3 s of real time, then the empty scene";
    h.RunFor(1.f);
    EXPECT_EQ(Editor(), nullptr) << "the room waits for game time";

    eng::Time::set_timeScale(1.f);
    h.RunFor(0.15f);
    EXPECT_EQ(Editor(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return Ready(); }, 2.f));
    EXPECT_EQ(Editor()->gameObject().name(), GameMgr::kEditorRoom);
    ASSERT_EQ(Cell(0).size(), 1u);
    EXPECT_EQ(Cell(0)[0].id, 1001);
    ASSERT_EQ(Cell(9).size(), 1u);
    EXPECT_EQ(Cell(9)[0].id, 2001);
    EXPECT_TRUE(Cell(5).empty()) << "cabin 0 only";
    EXPECT_TRUE(Editor()->enemys.empty()) << "monsters stand as models, not enemies";
    // Gives late changes a second to happen before the groups and the event count are checked.
    h.RunFor(1.f);
    ASSERT_TRUE(Editor()->objQiang);
    EXPECT_TRUE(Editor()->objQiang->activeSelf()) << "the groups stay shown";
    EXPECT_EQ(runEvents, 0);
}

TEST_F(HomeEditorSceneTest, ThePreviewShowsTheOtherHomesCabinZeroAndAnEmptyListOneEmptyCabin) {
    ASSERT_TRUE(booted);
    panels().panel_uirank->SetActive(true);
    run().StartPreviewHome({MakeCabin({{3, 1002, 4}})}, 9);
    EXPECT_FALSE(panels().panel_uirank->activeSelf());
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_TRUE(panels().panel_uihomerankpreview->activeSelf());
    EXPECT_EQ(run().chapterType, ChapterType::HomeEditor);
    EXPECT_EQ(run().currentHomeLv, 9);
    ASSERT_TRUE(StepUntil([this] { return Ready(); }, 3.f));
    ASSERT_EQ(Cell(3).size(), 1u);
    EXPECT_EQ(Cell(3)[0].lv, 4);

    run().StartPreviewHome({}, 2);
    h.Step();
    ASSERT_TRUE(StepUntil([this] { return Ready(); }, 3.f));
    // An empty list is replaced by a list of one cabin, so the layout still has a cabin 0 to show.
    EXPECT_EQ(run().currentHomeDats.size(), 1u);
    // Proves that the grid exists with all its cells, so the empty cell 3 below is truly empty;
    // the first preview had an item there.
    EXPECT_EQ(Editor()->editorLayout->cells.size(), 96u);
    EXPECT_TRUE(Cell(3).empty());
}

}  // namespace
}  // namespace raid_test
