// The cabin grid in the home room "map_jiayuan_01": cell places, locked rows and their label,
// the stacking rule, stacked items and their models, the shared layout, the raid branch, and
// the background by home level.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/anim/Renderer.h"
#include "engine/codec/Text.h"
#include "engine/ui/TextMesh.h"
#include "home/EditorBgItem.h"
#include "home/HomeEditorLayout.h"
#include "home/HomeFightBg.h"
#include "player/hero/PersonController.h"
#include "support/AppFixture.h"

namespace {

// Cell index -> item ids (level 1), bottom first.
using Cells = std::map<int, std::vector<int>>;

// Gives one entry per grid cell, empty where the map names none: {{4, {1001}}} puts one level 1
// item in entry 4 and leaves the other 95 empty. The index is not checked, so keys must stay
// within 0 to 95.
std::vector<HomeLayoutDats> Layout(const Cells& cells) {
    std::vector<HomeLayoutDats> dat(HomeEditorLayout::kCells);
    for (const auto& [i, ids] : cells)
        for (int id : ids) dat[i].items.emplace_back(id, 1);
    return dat;
}

// Keeps the order of the list, so a comparison of ids also checks which item lies at the bottom.
std::vector<int> Ids(const std::vector<HomeLayoutDat>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

// Loads the home room before each test and hands out its layout. The constructor cannot stop a
// test, so each test asserts `booted`, and those that use the layout also assert that it was
// found, before going on.
class HomeEditorLayoutTest : public app_test::AppTest {
protected:
    HomeEditorLayoutTest() {
        room = XmlToScene::LoadScene("map_jiayuan_01");
        h.Step(2);
        layout = room ? room->GetComponentInChildren<HomeEditorLayout>(true) : nullptr;
    }
    ~HomeEditorLayoutTest() override {
        // Show changes the chapter type on the GameMgr singleton, so it is put back here; a raid
        // test would otherwise leave ChapterType::Home set.
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }
    GameMgr& game() { return *GameMgr::Instance(); }
    // Lays out a cabin of a home of that level as the editor or a preview does.
    void Show(int homeLv, int cabin, const Cells& cells = {}, ChapterType kind = ChapterType::HomeEditor) {
        // Both values must be set before SetMapDat: the same cabin gets other locked rows at
        // another home level, and the chapter type decides between editor markings and raid
        // enemies.
        game().chapterType = kind;
        game().currentHomeLv = homeLv;
        layout->SetMapDat(Layout(cells), cabin);
        h.Step();  // the cells start
    }
    EditorBgItem& cell(int i) { return *layout->cells[i]; }
    // Takes null, so a missing model shows up as a failed comparison with "(none)" instead of a
    // crash.
    static std::string ModelName(BaseObject* b) { return b ? b->gameObject().name() : "(none)"; }

    Level* room = nullptr;
    HomeEditorLayout* layout = nullptr;
};

}  // namespace

// Cells run 8 to a row, 1.5 apart, starting at x -5.25 and going towards negative z. Cell 50 is
// column 2 of row 6, so x = -5.25 + 2 * 1.5 = -2.25 and z = -6 * 1.5 = -9.
TEST_F(HomeEditorLayoutTest, CellsStandInRowsFromTheLayoutOrigin) {
    ASSERT_TRUE(booted);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->objArrow, nullptr);
    ASSERT_NE(layout->textMesh, nullptr);
    Show(30, 0);
    ASSERT_EQ(layout->cells.size(), 96u);
    // The arrow and the label were just shown to exist, so this count also proves that neither
    // hangs directly under the layout.
    EXPECT_EQ(layout->transform().childCount(), 96) << "the cells are the layout's only children";
    struct Case {
        int i;
        eng::Vector3 local;
    };
    for (const Case& c : {Case{0, {-5.25f, 0.f, 0.f}}, Case{7, {5.25f, 0.f, 0.f}}, Case{8, {-5.25f, 0.f, -1.5f}},
                          Case{50, {-2.25f, 0.f, -9.f}}, Case{95, {5.25f, 0.f, -16.5f}}}) {
        const eng::Vector3 p = cell(c.i).transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, c.local.x) << "cell " << c.i;
        EXPECT_FLOAT_EQ(p.z, c.local.z) << "cell " << c.i;
    }
    // The hero waits hidden 13 behind the grid.
    PersonController* hero = GameMgr::PlayerHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hero->transform().position().z, layout->transform().position().z - 13.f);
}

// Only the last cabin of a home can have locked rows. With 6 rows open, cells 48 to 95 are locked
// (48 cells); with 10 open, cells 80 to 95 (16 cells).
TEST_F(HomeEditorLayoutTest, LockedRowsAndTheirLabel) {
    ASSERT_TRUE(booted);
    ASSERT_NE(layout, nullptr);
    struct Case {
        const char* name;
        int homeLv;
        int cabin;
        int rows;
        int labelLevel;  // 0: no label
    };
    // The label names the level after the home's own: 3 for a level 2 home, 7 for level 6. The
    // third row has the same home as the second but its first cabin, which is full and has no
    // label.
    const Case cases[] = {
        {"the one cabin of level 2 has 6 rows", 2, 0, 6, 3},
        {"the last cabin of level 6 has 10 rows", 6, 1, 10, 7},
        {"cabin 0 of two keeps 12 rows", 6, 0, 12, 0},
        {"a last cabin of 12 rows", 8, 1, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the same layout, so markings and a label left by the case before must
        // be reset as well: the third case has to hide the label the second one showed.
        Show(c.homeLv, c.cabin);
        EXPECT_EQ(layout->cellCount.y, c.rows);
        int locked = 0;
        for (int i = 0; i < 96; ++i) {
            const bool lock = i >= 8 * c.rows;
            EXPECT_EQ(cell(i).locking(), lock) << "cell " << i;
            EXPECT_EQ(cell(i).objTag_cell_white->activeSelf(), lock) << "cell " << i;
            EXPECT_EQ(cell(i).objTag_cell->activeSelf(), !lock) << "cell " << i;
            locked += lock;
        }
        EXPECT_EQ(locked, 96 - 8 * c.rows);
        eng::GameObject& label = layout->textMesh->gameObject();
        EXPECT_EQ(label.activeSelf(), c.labelLevel != 0);
        if (c.labelLevel == 0) continue;
        EXPECT_EQ(layout->textMesh->text, eng::Format(WordTranslation::GetWord(672), c.labelLevel));
        const eng::Vector3 at = label.transform().position();
        EXPECT_FLOAT_EQ(at.x, 0.f);
        // The label stands half a unit from the first locked cell, on the side of the open rows;
        // that cell is 48 for 6 rows and 80 for 10.
        EXPECT_FLOAT_EQ(at.z, cell(8 * c.rows).transform().position().z + 0.5f);
    }
    // Cell 48 of the 6-row cabin lies 9 below row 0.
    Show(2, 0);
    EXPECT_FLOAT_EQ(cell(48).transform().localPosition().z, -9.f);
}

// A cell holds at most one stackable decoration and one other item, and they may arrive in either
// order: 3003 onto 3001 fits, and so does 3001 onto 3003. Two stackable ones, or two of the
// others, do not.
TEST_F(HomeEditorLayoutTest, TheStackingRule) {
    ASSERT_TRUE(booted);
    ASSERT_NE(layout, nullptr);
    // 3001 and 3002 are stackable decorations, 3003 a plain one; 1001 a monster, 2001 a facility.
    struct Case {
        std::vector<int> present;
        int added;
        bool space;
    };
    const Case cases[] = {
        {{}, 1001, true},          {{}, 3001, true},          {{3001}, 1001, true},  {{3001}, 2001, true},
        {{3001}, 3003, true},      {{3001}, 3002, false},     {{1001}, 3001, true},  {{1001}, 2001, false},
        {{1001}, 3003, false},     {{3003}, 3001, true},      {{2001}, 1002, false}, {{3001, 1001}, 3002, false},
        {{3001, 1001}, 1002, false},
    };
    // Case i gets cell i, so one build serves all 13 cases. This works because HaveSpace only asks
    // and the cells do not influence each other.
    Cells cells;
    for (size_t i = 0; i < std::size(cases); ++i) cells[static_cast<int>(i)] = cases[i].present;
    Show(30, 0, cells);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cell(static_cast<int>(i)).HaveSpace(cases[i].added), cases[i].space)
            << "cell with " << ::testing::PrintToString(cases[i].present) << " + " << cases[i].added;
}

TEST_F(HomeEditorLayoutTest, DecorationsGoBelowAndTheTopItemLeavesFirst) {
    ASSERT_TRUE(booted);
    ASSERT_NE(layout, nullptr);
    Show(30, 0, {{4, {1001}}});
    EditorBgItem& c = cell(4);
    // The decoration arrives second but is put under the monster, so the lists read 3001, 1001 and
    // the monster stays the top item.
    c.CreateBaseObj(HomeLayoutDat(3001, 2));
    EXPECT_EQ(Ids(c.items()), (std::vector<int>{3001, 1001}));
    // The pool runs parallel to the items here, bottom first, and baseObj() is the model on top.
    ASSERT_EQ(c.baseObjPool.size(), 2u);
    EXPECT_EQ(ModelName(c.baseObjPool[0].get()), "home_3001");
    EXPECT_EQ(ModelName(c.baseObj()), "home_1001");
    EXPECT_EQ(c.lastItem()->id, 1001);
    EXPECT_NEAR(c.baseObj()->transform().eulerAngles().y, 180.f, 1e-3f) << "monsters face the raider";
    EXPECT_NEAR(c.baseObjPool[0]->transform().eulerAngles().y, 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(c.baseObj()->transform().position().x, c.transform().position().x);
    ASSERT_NE(c.itemDat(), nullptr);
    EXPECT_EQ(c.itemDat()->id, 1001);
    h.Step();
    EXPECT_TRUE(layout->objArrow->activeSelf()) << "the arrow follows the last added model";

    // The address is kept only to be compared with those of the living objects below; it must not
    // be dereferenced once the cell is cleared.
    eng::GameObject* monster = &c.baseObj()->gameObject();
    // Takes off one item, the top one, so the decoration stays. The step after it lets the engine
    // finish removing the model before its objects are searched.
    c.ClearBaseObj();
    h.Step();
    EXPECT_EQ(Ids(c.items()), (std::vector<int>{3001}));
    EXPECT_EQ(ModelName(c.baseObj()), "home_3001");
    bool monsterGone = true;
    for (const auto& o : eng::Engine::Current().objects()) monsterGone = monsterGone && o.get() != monster;
    EXPECT_TRUE(monsterGone);
    // The arrow pointed at the removed monster. It is hidden and does not move to the decoration
    // still in the cell.
    EXPECT_EQ(layout->objArrowTarget.get(), nullptr);
    EXPECT_FALSE(layout->objArrow->activeSelf());
    c.ClearBaseObj();
    c.ClearBaseObj();  // an empty cell stays as it is
    EXPECT_TRUE(c.items().empty());
    EXPECT_EQ(c.itemDat(), nullptr);
}

// GetMapDat hands out the cells' own item lists, so later edits show through them. SetMapDat gives
// the cells new lists, which ends that link while the old lists keep their contents.
TEST_F(HomeEditorLayoutTest, ATakenLayoutFollowsTheGridUntilTheNextBuild) {
    ASSERT_TRUE(booted);
    ASSERT_NE(layout, nullptr);
    Show(30, 0, {{0, {2001}}});
    const std::vector<CellItems> map = layout->GetMapDat();
    ASSERT_EQ(map.size(), 96u);
    cell(5).CreateBaseObj(HomeLayoutDat(1002, 3));
    cell(0).ClearBaseObj();
    EXPECT_EQ(Ids(*map[5]), (std::vector<int>{1002}));
    EXPECT_TRUE(map[0]->empty());
    // Turns the shared lists into a plain record that can be fed back to SetMapDat; the level 3 of
    // item 1002 shows that more than the ids is carried over.
    const HomeDat stored = HomeEditorLayout::ToHomeDat(map);
    EXPECT_EQ(stored.dat[5].items[0].lv, 3);

    layout->SetMapDat(stored.dat, 0);
    // Cell 5 was rebuilt with 1002 from the record. Clearing it empties the new list only, and the
    // old one still holds the item.
    cell(5).ClearBaseObj();
    EXPECT_EQ(Ids(*map[5]), (std::vector<int>{1002})) << "a rebuild leaves the old lists alone";
    EXPECT_TRUE(cell(5).items().empty());
    // A short layout leaves the rest empty; an empty one gives 96 empty cells.
    layout->SetMapDat(std::vector<HomeLayoutDats>(3), 0);
    EXPECT_EQ(layout->cells.size(), 96u);
    layout->SetMapDat({}, 0);
    for (int i = 0; i < 96; ++i) EXPECT_TRUE(cell(i).items().empty());
}

TEST_F(HomeEditorLayoutTest, ARaidCabinSpawnsTheCoreFirstThenItsMonstersAndShowsNoMarkings) {
    ASSERT_TRUE(booted);
    ASSERT_NE(layout, nullptr);
    // Cell 60 lies in row 7, beyond the 6 rows a level 2 cabin opens, yet its monster is expected
    // among the enemies below.
    Show(2, 0, {{3, {3001, 1001}}, {10, {2001}}, {60, {1002}}}, ChapterType::Home);
    ASSERT_GE(room->enemys.size(), 1u);
    ASSERT_NE(room->enemys[0], nullptr);
    EXPECT_EQ(room->enemys[0]->_config()->id, "53") << "the cabin core comes first";
    h.RunFor(0.3f);
    std::vector<std::string> ids;
    // Slots of the enemy list may be null and are skipped. The order is kept, since the core has
    // to come before the monsters, and those follow in cell order.
    for (const auto& e : room->enemys)
        if (e) ids.emplace_back(e->_config()->id);
    // A home item and the enemy it spawns have different ids; the item's config row names the
    // enemy in inGameID.
    const std::string monster(ConfigLoadMgr::homeEditorConfigMgr.GetData(1001)->inGameID);
    const std::string second(ConfigLoadMgr::homeEditorConfigMgr.GetData(1002)->inGameID);
    EXPECT_EQ(ids, (std::vector<std::string>{"53", monster, second}));
    EXPECT_NEAR(room->enemys[1]->transform().position().x, cell(3).transform().position().x, 1e-4f);
    EXPECT_NEAR(room->enemys[1]->transform().position().z, cell(3).transform().position().z, 1e-4f);
    // The decoration and the facility keep their models; the monster has none.
    EXPECT_EQ(Ids(cell(3).items()), (std::vector<int>{3001, 1001}));
    // In a raid the items and the models no longer match in number: cell 3 lists two items but has
    // one model, because the monster stands in the room as an enemy. The top model is therefore
    // the decoration.
    ASSERT_EQ(cell(3).baseObjPool.size(), 1u);
    EXPECT_EQ(ModelName(cell(3).baseObj()), "home_3001");
    EXPECT_EQ(ModelName(cell(10).baseObj()), "home_2001");
    for (int i = 0; i < 96; ++i) {
        EXPECT_FALSE(cell(i).objTag_cell->activeSelf()) << "cell " << i;
        EXPECT_FALSE(cell(i).objTag_cell_white->activeSelf()) << "cell " << i;
    }
    EXPECT_FALSE(layout->textMesh->gameObject().activeSelf()) << "no lock label in a raid";
    // A second cabin build in the same room adds no second core.
    layout->SetMapDat({}, 0);
    // The same wait as after the first build, so a second core spawned with a delay would be
    // counted too.
    h.RunFor(0.3f);
    int cores = 0;
    for (const auto& e : room->enemys) cores += e && e->_config()->id == "53";
    EXPECT_EQ(cores, 1);
}

// The component picks its textures from currentHomeLv as it starts, so each case sets the level
// first and then builds a new object.
TEST_F(HomeEditorLayoutTest, TheBackgroundFollowsTheShownHomesLevel) {
    ASSERT_TRUE(booted);
    struct Case {
        int homeLv;
        std::string bg, sea;  // "" leaves the texture as it was
    };
    const Case cases[] = {{1, "Texture/boat_fight2048_1_bg", "Texture/sea_bg111"},
                          {10, "Texture/boat_fight2048_2_bg", "Texture/sea_bg222"},
                          {30, "Texture/boat_fight2048_3_bg", "Texture/sea_bg333"},
                          {999, "old", "old"}};
    for (const Case& c : cases) {
        game().currentHomeLv = c.homeLv;
        // Created inactive so that both renderers and their "old" textures are in place before the
        // component starts at SetActive(true).
        eng::GameObject* g = eng::GameObject::Create("bgs", false);
        auto* fight = g->AddComponent<HomeFightBg>();
        fight->bg = g->AddComponent<eng::Renderer>();
        eng::GameObject* seaObj = eng::GameObject::Create("sea", &g->transform());
        fight->sea = seaObj->AddComponent<eng::Renderer>();
        // The marker tells a texture left alone from one that was set: level 999 must keep "old"
        // on both renderers.
        fight->bg->material.SetTexture("_MainTex", "old");
        fight->sea->material.SetTexture("_MainTex", "old");
        g->SetActive(true);
        h.Step();
        EXPECT_EQ(fight->bg->material.GetTexture("_MainTex"), c.bg) << c.homeLv;
        EXPECT_EQ(fight->sea->material.GetTexture("_MainTex"), c.sea) << c.homeLv;
    }
    // A background name with no matching sea gives an empty string.
    EXPECT_EQ(HomeFightBg::SeaTexture("homebg_1"), "");
}
