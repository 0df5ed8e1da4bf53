#pragma once
// The grid of one home cabin: 8 columns by 12 rows of cells (EditorBgItem), built from a stored
// layout by SetMapDat and handed back by GetMapDat. Used by the home editor, the preview of
// another player's home and the rooms of a home raid (Level::editorLayout).
//
// SetMapDat(layout, cabin), in order:
//   1. in a home raid the current room spawns the cabin core (Level::CreateSupply05, once per
//      room);
//   2. an empty layout becomes 96 empty cells;
//   3. rows: the ExpConfig row of the home level has homeCellCount rows in its last cabin
//      (cabin + 1 == homeRoomCount), every other cabin has 12; the home level is the shown
//      home's (GameMgr::currentHomeLv) in the editor, a preview or a raid, else the player's;
//   4. DeleteOldCell: every child of the layout destroyed, last child first;
//   5. CreateCell: the lock label hidden; cell i made from "LevelPrefab/EditorBgItem" at local
//      (-5.25 + 1.5 (i mod 8), 0, -1.5 (i div 8)), locked when i >= 8 x rows; outside a raid
//      the first locked cell gets the label, word 672 with the level of the first ExpConfig row
//      in table order with more rows and a higher level (the text stays when none has), at
//      world (0, 0, z + 0.5) of that cell;
//   6. each cell is owned by this layout; a cell whose entry holds items adds them
//      (CreateBaseObj) and drops the arrow (SetEditState false); entries beyond 96 are ignored;
//   7. the player's hero goes to the layout's world position - (0, 0, 13), hidden, and the
//      battle camera snaps there (GameCamera::ResetPosition without a room).
// The arrow follows objArrowTarget every frame and hides without one; arrow and label start
// hidden.
//
// The grid object (CreateGrid, the room template "Room/HomeGrid") holds the layout, the arrow,
// the label and, on layer 15, the surface under the grid that the editor's pointer ray meets.
// The cells are the layout's only children, so a rebuild never takes the others.
#include <string>
#include <vector>

#include "core/save/HomeDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "home/EditorBgItem.h"

namespace eng {
class TextMesh;
}
struct HomeEditorItemConfig;

class HomeEditorLayout : public eng::Component {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 12;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kLockWord = 672;         // "Unlocks at home level {0}"
    static constexpr int kSurfaceLayer = 15;      // what the editor's pointer ray hits
    static constexpr float kHeroBehind = 13.f;    // the hidden hero stands this far behind row 0
    static inline const char* const kCellTemplate = "LevelPrefab/EditorBgItem";
    static inline const char* const kItemFolder = "LevelPrefab/home/";

    struct CellCount {
        int x = kColumns;
        int y = kRows;
    };

    // ---- state ----
    CellCount cellCount;
    eng::Vector2 cellSize{1.5f, 1.5f};
    std::vector<eng::ObjectPtr<EditorBgItem>> cells;  // 96 after a build, row-major

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> objArrow;
    eng::ObjectPtr<eng::GameObject> objArrowTarget;
    eng::ObjectPtr<eng::TextMesh> textMesh;

    // ---- operations ----
    void SetMapDat(const std::vector<HomeLayoutDats>& p_dat, int p_roomIndex);
    // One entry per cell: the cell's own item list (shared, not copied).
    std::vector<CellItems> GetMapDat() const;
    // A stored copy of a layout taken with GetMapDat, as the save record keeps it.
    static HomeDat ToHomeDat(const std::vector<CellItems>& p_map);
    static std::string GetItemPath(const HomeLayoutDat& p_item);
    static std::string GetItemPath(const HomeEditorItemConfig& p_config);
    void DeleteOldCell();
    void CreateCell();

    // ---- rules shared with the check of received homes ----
    // Unlocked rows of cabin `p_roomIndex` of a home of that level (12 without an ExpConfig row).
    static int Rows(int p_homeLv, int p_roomIndex);
    // The cell's local position in the grid.
    eng::Vector3 CellPosition(int p_index) const;
    // The home level whose rows and label the grid shows.
    static int ShownHomeLv();

    // The grid object of the room template "Room/HomeGrid".
    static eng::GameObject* CreateGrid();

    void Update() override;

private:
    void PlaceLockLabel(const EditorBgItem& cell);

    int _homeLv = 1;
};
