// The layout editor driven by pointer frames: drags from the bars, taps that select and lift,
// refused drops, releases without a hit, taps over the UI, the move sounds, and the buttons
// and the cabin dropdown with what they write.
#include <gtest/gtest.h>

#include "core/audio/AudioMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UiWidgets.h"
#include "home/EditorFixture.h"

using namespace editor_test;

namespace {
class UIHomeEditorTest : public EditorTest {};
}  // namespace

TEST_F(UIHomeEditorTest, TheLastUnitFromTheBarLandsOnAFreeCellAndIsSelected) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Open(30, {Cabin({})}, {{1001, 3, 1}, {2001, 1, 2}}));
    ASSERT_NE(Entry(1001), nullptr);
    ASSERT_NE(Entry(2001), nullptr) << "every kind has its bar";
    ASSERT_TRUE(PressEntry(1001));
    EXPECT_TRUE(editor().isPress());
    ASSERT_NE(editor().draggedModel(), nullptr);
    MoveTo(ScreenOfCell(27));
    EXPECT_EQ(cell(27).tagColor(), TagColor::Green);
    Pointer(ScreenOfCell(27), false);

    EXPECT_EQ(Ids(27), std::vector<int>{1001});
    EXPECT_EQ(cell(27).items()[0].lv, 3) << "the type's level as it leaves the bar";
    EXPECT_EQ(stock(1001).count, 0);
    h.Step();
    EXPECT_EQ(Entry(1001), nullptr) << "the bars are rebuilt without the entry";
    EXPECT_NE(Entry(2001), nullptr);
    EXPECT_EQ(editor().selectedCell(), &cell(27));
    EXPECT_EQ(cell(27).tagColor(), TagColor::Green);
    EXPECT_TRUE(editor().objDelete->activeSelf());
    EXPECT_FALSE(editor().isPress());
    EXPECT_EQ(editor().draggedModel(), nullptr);
    EXPECT_TRUE(data().homeDats[0].dat[27].items.empty()) << "the layout reaches the record only at a save";
}
