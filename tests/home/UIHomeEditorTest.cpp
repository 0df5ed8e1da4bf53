// The layout editor driven by pointer frames: drags from the bars, taps that select and lift,
// refused drops, releases without a hit, taps over the UI, the move sounds, and the buttons
// and the cabin dropdown with what they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/audio/AudioMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UiWidgets.h"
#include "home/EditorFixture.h"

using namespace editor_test;

namespace {
// Adds nothing to the fixture. It gives these tests a suite name of their own.
class UIHomeEditorTest : public EditorTest {};
}  // namespace

TEST_F(UIHomeEditorTest, TheLastUnitFromTheBarLandsOnAFreeCellAndIsSelected) {
    ASSERT_TRUE(booted);
    // A stock entry reads id, level, count: 1001 is at level 3 with one unit, 2001 at level 1 with
    // two. One drag therefore uses up 1001 and leaves 2001 in its bar.
    ASSERT_TRUE(Open(30, {Cabin({})}, {{1001, 3, 1}, {2001, 1, 2}}));
    ASSERT_NE(Entry(1001), nullptr);
    ASSERT_NE(Entry(2001), nullptr) << "every kind has its bar";
    ASSERT_TRUE(PressEntry(1001));
    EXPECT_TRUE(editor().isPress());
    ASSERT_NE(editor().draggedModel(), nullptr);
    MoveTo(ScreenOfCell(27));
    // The tag shows before the release whether the cell would take the item: green for yes, red
    // for no.
    EXPECT_EQ(cell(27).tagColor(), TagColor::Green);
    Pointer(ScreenOfCell(27), false);

    EXPECT_EQ(Ids(27), std::vector<int>{1001});
    EXPECT_EQ(cell(27).items()[0].lv, 3) << "the type's level as it leaves the bar";
    EXPECT_EQ(stock(1001).count, 0);
    // Entry is looked up after one more frame, so that the rebuild of the bars is done by then.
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

TEST_F(UIHomeEditorTest, TapSelectsTapLiftsAndReleaseOnTheSameCellPutsItBack) {
    ASSERT_TRUE(booted);
    // A placed item reads cell, id and an optional level, so 1002 stands in cell 18 at level 2.
    ASSERT_TRUE(Open(30, {Cabin({{18, 1002, 2}, {20, 2001}})}, {}));
    TapCell(18);
    EXPECT_EQ(editor().selectedCell(), &cell(18));
    EXPECT_EQ(cell(18).tagColor(), TagColor::Green);
    EXPECT_TRUE(editor().objDelete->activeSelf());
    EXPECT_EQ(grid()->objArrowTarget.get(), &cell(18).baseObj()->gameObject());

    TapCell(20);  // another occupied cell takes the selection
    EXPECT_EQ(editor().selectedCell(), &cell(20));
    EXPECT_EQ(cell(18).tagColor(), TagColor::None);

    TapCell(22);  // an empty cell is not tapped
    EXPECT_EQ(editor().selectedCell(), &cell(20));

    TapCell(18);
    Pointer(ScreenOfCell(18), true);  // the selected cell again: its top item is lifted
    // The press alone takes the item out of the cell. Until the release it is held in
    // selectedItem_inCell, and the cell counts as empty.
    EXPECT_TRUE(cell(18).items().empty());
    ASSERT_TRUE(editor().selectedItem_inCell());
    EXPECT_EQ(editor().selectedItem_inCell()->id, 1002);
    ASSERT_NE(editor().draggedModel(), nullptr);
    EXPECT_EQ(grid()->objArrowTarget.get(), editor().draggedModel()) << "the arrow follows the lifted model";
    // Two more held frames over the same cell, which is free now that its item is lifted. The
    // release then puts the item back there.
    Pointer(ScreenOfCell(18), true, 2);
    Pointer(ScreenOfCell(18), false);
    ASSERT_EQ(cell(18).items().size(), 1u);
    EXPECT_EQ(cell(18).items()[0].id, 1002);
    EXPECT_EQ(cell(18).items()[0].lv, 2) << "a placed item keeps its level";
    // The drop leaves the cell selected, which is why the next press on it lifts the item at once,
    // without a tap first.
    EXPECT_EQ(editor().selectedCell(), &cell(18));
    EXPECT_EQ(stock(1002).count, 0) << "moving an item does not touch the stock";

    // Lifted and dropped elsewhere: it moves.
    Pointer(ScreenOfCell(18), true);
    MoveTo(ScreenOfCell(34));
    Pointer(ScreenOfCell(34), false);
    EXPECT_TRUE(cell(18).items().empty());
    EXPECT_EQ(Ids(34), std::vector<int>{1002});
    EXPECT_EQ(editor().selectedCell(), &cell(34));
}

TEST_F(UIHomeEditorTest, RefusedDropsSendTheItemHomeOrLeaveItInStock) {
    ASSERT_TRUE(booted);
    // Level 2: one cabin of 6 rows, cells 48 and up locked.
    ASSERT_TRUE(Open(2, {Cabin({{26, 3001}, {26, 1001, 4}, {29, 2001}})}, {{1002, 1, 2}}));
    // A row has 8 cells, so 6 rows open cells 0 to 47. Cell 50 is 6 * 8 + 2 and lies in the first
    // locked row.
    ASSERT_TRUE(cell(50).locking());
    // Items are listed from the bottom up. The last one, monster 1001, is the top item that a
    // press on the selected cell lifts, while the decoration stays.
    EXPECT_EQ(Ids(26), (std::vector<int>{3001, 1001}));

    // The monster lifted from above the rug, held over a locked cell (red), released there.
    TapCell(26);
    Pointer(ScreenOfCell(26), true);
    MoveTo(ScreenOfCell(42));
    // The pointer passes over the free cell 42 first, so that there is an earlier tag for the move
    // to clear.
    MoveTo(ScreenOfCell(50));
    EXPECT_EQ(cell(50).tagColor(), TagColor::Red);
    EXPECT_EQ(cell(42).tagColor(), TagColor::None) << "only the cell under the item is tagged";
    Pointer(ScreenOfCell(50), false);
    EXPECT_TRUE(cell(50).items().empty());
    EXPECT_EQ(Ids(26), (std::vector<int>{3001, 1001})) << "back onto its cell, above the decoration";
    // The level has to come back with the item. Taking it from the stock type instead would lose
    // the placed level 4.
    EXPECT_EQ(cell(26).items()[1].lv, 4);
    EXPECT_EQ(editor().selectedCell(), &cell(26));
    EXPECT_TRUE(editor().objDelete->activeSelf());

    // A bar item onto a cell without space: refused, the stock unchanged.
    ASSERT_TRUE(PressEntry(1002));
    MoveTo(ScreenOfCell(29));
    // Cell 29 already holds 2001, which leaves no space for 1002. It is open but occupied, and it
    // gets the same red tag as the locked cell.
    EXPECT_EQ(cell(29).tagColor(), TagColor::Red);
    Pointer(ScreenOfCell(29), false);
    EXPECT_EQ(Ids(29), std::vector<int>{2001});
    EXPECT_EQ(stock(1002).count, 2);
    EXPECT_EQ(editor().selectedCell(), nullptr) << "a drag from the bar ends the selection";

    // A bar drag released before the pointer ever reached a cell places nothing.
    ASSERT_TRUE(PressEntry(1002));
    // The release happens on the bar entry itself, so no cell has become a target. This differs
    // from a refused cell, where a target exists but does not accept the item.
    Pointer(ScreenOfWidget(Entry(1002)->gameObject()), false);
    EXPECT_EQ(stock(1002).count, 2);
    // Read through the layout's own conversion to a cabin record, so a stray item would show in
    // what a save would write as well.
    EXPECT_EQ(HomeEditorLayout::ToHomeDat(grid()->GetMapDat()).dat[29].items.size(), 1u);
    int placed = 0;
    for (const auto& c : grid()->cells) placed += static_cast<int>(c->items().size());
    // Two items on cell 26 and one on cell 29, the same three the cabin opened with.
    EXPECT_EQ(placed, 3);
    // Neither the model nor the icon of the drag may outlive a cancelled drag.
    EXPECT_EQ(editor().draggedModel(), nullptr);
    EXPECT_EQ(editor().draggedIcon(), nullptr);
}

TEST_F(UIHomeEditorTest, ReleasesAwayFromCellsAndWithoutAHit) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Open(30, {Cabin({{19, 1001}})}, {{2002, 1, 2}}));
    // A point of the surface between four cells, more than 1.0 from every centre.
    const eng::Vector3 between = (cell(27).transform().position() + cell(36).transform().position()) * 0.5f;
    // Cell 36 is 27 + 8 + 1, the diagonal neighbour, so the midpoint is the corner where four
    // cells meet. The ray must still hit the surface there, or this would be the same case as the
    // sky point.
    ASSERT_TRUE(RayHits(ScreenOf(between)));
    // A screen point where the ray meets nothing: above the far end of the grid.
    eng::Vector2 sky = ScreenOf(cell(0).transform().position() + eng::Vector3(0.f, 0.f, 40.f));
    // The projected point can lie very high, so its height is capped at 1900. The assertion after
    // it confirms that the ray still meets nothing at the capped point.
    sky.y = std::min(sky.y, 1900.f);
    ASSERT_FALSE(RayHits(sky));

    // Lifted, moved off every cell, released: back on its own cell.
    TapCell(19);
    Pointer(ScreenOfCell(19), true);
    MoveTo(ScreenOf(between));
    EXPECT_EQ(cell(19).tagColor(), TagColor::None);
    Pointer(ScreenOf(between), false);
    // An item lifted from a cell has a cell to return to, so a release off the grid puts it back.
    // The bar item below has none and stays in stock.
    EXPECT_EQ(Ids(19), std::vector<int>{1001});

    // From the bar, off every cell: cancelled.
    ASSERT_TRUE(PressEntry(2002));
    MoveTo(ScreenOf(between));
    Pointer(ScreenOf(between), false);
    EXPECT_EQ(stock(2002).count, 2);

    // From the bar onto cell 44, then where the ray meets nothing: dropped on cell 44.
    ASSERT_TRUE(PressEntry(2002));
    MoveTo(ScreenOfCell(44));
    // One single frame jumps from cell 44 to the sky. More steps could pass over other cells and
    // change the target on the way.
    MoveTo(sky, 1);
    EXPECT_EQ(cell(44).tagColor(), TagColor::Green) << "a frame without a hit changes nothing";
    // The release without a hit uses the last target, cell 44. A point on the surface but off the
    // cells clears the target instead, as the case before shows.
    Pointer(sky, false);
    EXPECT_EQ(Ids(44), std::vector<int>{2002});
    // One of the two units is taken from stock when the drop is accepted.
    EXPECT_EQ(stock(2002).count, 1);
}

TEST_F(UIHomeEditorTest, ATapOverTheUiIsIgnored) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Open(30, {Cabin({{27, 1001}})}, {}));
    // A widget over cell 27.
    eng::GameObject* cover = widgets::Rect(editor().transform(), "cover", {200.f, 200.f});
    widgets::Picture(*cover, {1.f, 1.f, 1.f, 0.2f}, true);
    // The cell's world position is converted to canvas coordinates, so that the cover lies over
    // the very point the tap uses.
    eng::RectTransform::Of(*cover).set_anchoredPosition(UIMgr::Instance()->WorldToUIPos(cell(27).transform().position()));
    h.Step();
    TapCell(27);
    EXPECT_EQ(editor().selectedCell(), nullptr);
    EXPECT_EQ(cell(27).tagColor(), TagColor::None);
    // The same tap works once the cover is hidden, so the cover alone was what stopped the first
    // one.
    cover->SetActive(false);
    TapCell(27);
    EXPECT_EQ(editor().selectedCell(), &cell(27));
}

TEST_F(UIHomeEditorTest, TheMoveSoundsPlayOnlyWhenATagChanges) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Open(30, {Cabin({{29, 2001}})}, {{1001, 1, 1}}));
    AudioMgr& audio = *AudioMgr::Instance();
    // The expected numbers add up across the test, so each step is checked against the total so
    // far and not against zero.
    const auto heard = [&](const char* name) { return audio.SoundingCount(name); };
    // Each jump lands straight on a cell, so no cell in between is passed.
    ASSERT_TRUE(PressEntry(1001));
    MoveTo(ScreenOfCell(27), 1);
    EXPECT_EQ(heard(UIHomeEditor::kMoveSound), 1);
    Pointer(ScreenOfCell(27), true, 4);  // held over the same cell
    // A shift of 3 and 2 pixels stays within the cell. The tag does not change, so no new sound
    // may start.
    MoveTo(ScreenOfCell(27) + eng::Vector2(3.f, 2.f), 2);
    EXPECT_EQ(heard(UIHomeEditor::kMoveSound), 1);
    EXPECT_EQ(heard(UIHomeEditor::kWrongMoveSound), 0);
    // Cell 29 is occupied by 2001, so the tag turns red and the other sound plays.
    MoveTo(ScreenOfCell(29), 1);
    EXPECT_EQ(heard(UIHomeEditor::kWrongMoveSound), 1);
    Pointer(ScreenOfCell(29), true, 3);
    EXPECT_EQ(heard(UIHomeEditor::kWrongMoveSound), 1);
    // Coming back to a cell that was green before is a new tag change, so the move sound plays a
    // second time.
    MoveTo(ScreenOfCell(27), 1);
    EXPECT_EQ(heard(UIHomeEditor::kMoveSound), 2);
    Pointer(ScreenOfCell(27), false);
}

TEST_F(UIHomeEditorTest, DeleteAndClearPutItemsBackIntoStock) {
    ASSERT_TRUE(booted);
    // Ten items: 1001 in cells 8 to 11, 2001 in cells 16 to 18, 3001 with 1002 above it in cell
    // 24, and 3003 in cell 25. The second cabin holds one more 1001.
    std::vector<Placed> ten;
    for (int i = 0; i < 4; ++i) ten.push_back({8 + i, 1001});
    for (int i = 0; i < 3; ++i) ten.push_back({16 + i, 2001});
    ten.push_back({24, 3001});
    ten.push_back({24, 1002});
    ten.push_back({25, 3003});
    ASSERT_TRUE(Open(30, {Cabin(ten), Cabin({{3, 1001}})}, {{1001, 1, 1}}));
    const auto file = GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName;
    // With the save removed, the mere existence of the file later tells whether a button has
    // written it.
    std::filesystem::remove(file);

    TapCell(8);
    editor().BtDeleteCallback();
    EXPECT_TRUE(cell(8).items().empty());
    // One unit in stock plus the deleted one.
    EXPECT_EQ(stock(1001).count, 2);
    EXPECT_EQ(editor().selectedCell(), nullptr);
    EXPECT_FALSE(editor().objDelete->activeSelf());
    EXPECT_FALSE(std::filesystem::exists(file)) << "Delete writes nothing";

    editor().BtClearCallback();
    for (int i = 0; i < HomeEditorLayout::kCells; ++i) EXPECT_TRUE(cell(i).items().empty()) << i;
    // One unit at the start, one from Delete and three from Clear make five. The 1001 in the
    // second cabin is not counted back.
    EXPECT_EQ(stock(1001).count, 5);
    EXPECT_EQ(stock(2001).count, 3);
    EXPECT_EQ(stock(3001).count, 1);
    EXPECT_EQ(stock(1002).count, 1);
    EXPECT_EQ(stock(3003).count, 1);
    const GameData stored = Stored();
    ASSERT_GE(stored.homeDats.size(), 2u);
    // The count takes a list of cabins, so each cabin is wrapped in a list of its own to be
    // counted separately.
    EXPECT_EQ(GameDataMgr::HomeItemCountInMap({stored.homeDats[0]}), 0) << "the empty cabin is written";
    EXPECT_EQ(GameDataMgr::HomeItemCountInMap({stored.homeDats[1]}), 1) << "other cabins stay";
    int storedStock = 0;
    for (const HomeEditEleDat& d : stored.homeEditDat) storedStock += d.count;
    // 5 + 3 + 1 + 1 + 1 = 11: the ten items of this cabin and the one unit that was in stock from
    // the start. A write made before the stock was updated would show a smaller sum.
    EXPECT_EQ(storedStock, 11) << "with the stock, in the same write";
    // The guard count covers all cabins. The 1001 left in the second one is the single monster
    // still placed.
    EXPECT_EQ(stored.guardCount, 1);
}

TEST_F(UIHomeEditorTest, SwitchingCabinsStoresTheOneLeft) {
    ASSERT_TRUE(booted);
    // Level 16: three cabins.
    ASSERT_TRUE(Open(16, {Cabin({{0, 1001}}), Cabin({{5, 2001}})}, {{1002, 1, 1}}));
    ASSERT_EQ(editor().dropMap->options().size(), 3u);
    // This drop is not saved by any button, so the switch itself has to store it.
    ASSERT_TRUE(PressEntry(1002));
    MoveTo(ScreenOfCell(27));
    Pointer(ScreenOfCell(27), false);

    // Setting the value stands for the player's choice in the dropdown and sets off the switch.
    editor().dropMap->set_value(1);
    h.Step(2);
    EXPECT_EQ(editor().lastMapIndex(), 1);
    EXPECT_EQ(Ids(5), std::vector<int>{2001});
    EXPECT_TRUE(cell(27).items().empty());
    EXPECT_FALSE(editor().objDelete->activeSelf());
    EXPECT_EQ(editor().selectedCell(), nullptr);
    EXPECT_EQ(data().homeDats[0].dat[27].items.size(), 1u) << "cabin 1 stored before the switch";
    EXPECT_EQ(Stored().homeDats[0].dat[27].items.size(), 1u) << "and written";

    editor().dropMap->set_value(2);
    h.Step(2);
    // Two cabins were passed to Open, so a record for the third has to exist by the time it is
    // shown.
    EXPECT_GE(data().homeDats.size(), 3u);
    EXPECT_EQ(grid()->cellCount.y, 10) << "the last cabin of level 16 has 10 rows";

    editor().dropMap->set_value(0);
    h.Step(2);
    EXPECT_EQ(Ids(0), std::vector<int>{1001});
    EXPECT_EQ(Ids(27), std::vector<int>{1002}) << "cabin 1 as it was left";
    // Cabin 2 was stored as well when it was left, and its item must survive that.
    EXPECT_EQ(data().homeDats[1].dat[5].items.size(), 1u);
}

TEST_F(UIHomeEditorTest, SaveCountsGuardsAndTheirHighestStockLevel) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* name;
        std::vector<HomeDat> cabins;
        std::vector<HomeEditEleDat> stockList;
        int guardCount, guardMaxLv;
    };
    // The second case has monsters in three cells of two cabins, so it counts 3, and the highest
    // of the stock levels 2, 6 and 3 is 6. The third places a monster at level 9 while its stock
    // level is 2, and 2 is the result. The zero counts show that a type's level matters even with
    // no unit left.
    const Case cases[] = {
        {"no monster: level 1 at least", {Cabin({{0, 2001}, {1, 3001}})}, {}, 0, 1},
        {"a cell with a rug and a monster counts once",
         {Cabin({{0, 3001}, {0, 1002}, {3, 1001}}), Cabin({{7, 1003}})},
         {{1001, 2, 0}, {1002, 6, 0}, {1003, 3, 0}},
         3,
         6},
        {"stock levels, not the placed ones", {Cabin({{0, 1001, 9}})}, {{1001, 2, 0}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(30, c.cabins, c.stockList));
        editor().BtSaveCallback();
        EXPECT_EQ(data().guardCount, c.guardCount);
        EXPECT_EQ(data().guardMaxLv, c.guardMaxLv);
        const GameData stored = Stored();
        EXPECT_EQ(stored.guardCount, c.guardCount);
        EXPECT_EQ(stored.guardMaxLv, c.guardMaxLv);
        // Hides the panel so that the next case opens it afresh with its own cabins and stock.
        editor().gameObject().SetActive(false);
    }
}

TEST_F(UIHomeEditorTest, TheDropdownListsTheCabinsAndShowingItSavesNothing) {
    ASSERT_TRUE(booted);
    struct Case {
        int homeLv;
        std::vector<std::string> labels;
    };
    // Levels 1, 6 and 16 give one, two and three cabins. The first two labels come from the word
    // table, the third is expected as a fixed text.
    const Case cases[] = {
        {1, {WordTranslation::GetWord(610)}},
        {6, {WordTranslation::GetWord(610), WordTranslation::GetWord(611)}},
        {16, {WordTranslation::GetWord(610), WordTranslation::GetWord(611), "船舱3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homeLv);
        const auto file = GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName;
        // Removed before the panel opens, so a save made while the dropdown is being filled would
        // be noticed.
        std::filesystem::remove(file);
        ASSERT_TRUE(Open(c.homeLv, {Cabin({{0, 1001}})}, {}));
        std::vector<std::string> labels;
        for (const auto& o : editor().dropMap->options()) labels.push_back(o.text);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(editor().dropMap->value(), 0);
        // The caption has to match the first cabin although nobody has chosen anything yet.
        EXPECT_EQ(editor().dropMap->captionText->text(), c.labels[0]);
        EXPECT_FALSE(std::filesystem::exists(file)) << "showing the panel writes no save";
        EXPECT_EQ(Ids(0), std::vector<int>{1001});
        editor().gameObject().SetActive(false);
    }
    // If both words had the same text, the label checks above could not tell the two cabins apart.
    EXPECT_NE(WordTranslation::GetWord(610), WordTranslation::GetWord(611));
}

TEST_F(UIHomeEditorTest, TestHandsTheOwnHomeToARaidOfChapter3001) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Open(6, {Cabin({{0, 1001}}), Cabin({})}, {{1002, 1, 1}}));
    // The item is dropped and no Save follows, so the button has to collect the layout from the
    // grid itself.
    ASSERT_TRUE(PressEntry(1002));
    MoveTo(ScreenOfCell(12));
    Pointer(ScreenOfCell(12), false);
    editor().BtTestCallback();
    EXPECT_FALSE(editor().gameObject().activeSelf());
    EXPECT_TRUE(run().isHomeTest);
    // Level 6 has two cabins, and the raid gets one room for each, the empty second cabin
    // included.
    EXPECT_EQ(run().currentHomeRoomCount, 2);
    EXPECT_EQ(run().chapterType, ChapterType::Home);
    EXPECT_EQ(run().currentChapter(), 3001);
    ASSERT_GE(run().currentHomeDats.size(), 1u);
    EXPECT_EQ(run().currentHomeDats[0].dat[12].items.size(), 1u) << "the layout as just edited";
    // The same button writes the save, so the edit is kept whatever happens in the test raid.
    EXPECT_EQ(Stored().homeDats[0].dat[12].items.size(), 1u);
    // Two monsters: 1001 in cell 0 and the 1002 just dropped in cell 12.
    EXPECT_EQ(Stored().guardCount, 2);
}
