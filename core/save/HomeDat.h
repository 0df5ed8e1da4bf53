#pragma once
// The layout records of the player's home: cabins, their grid cells and the items placed in
// them, and the stock of home items.
#include <vector>

// One item placed in a cell.
class HomeLayoutDat {
public:
    int id = -1;  // the HomeEditorItemConfig row
    int lv = 1;   // the item's level when placed

    HomeLayoutDat() = default;
    HomeLayoutDat(int p_id, int p_lv) : id(p_id), lv(p_lv) {}
};

// The contents of one grid cell, bottom first, top last (a decoration goes to the bottom).
class HomeLayoutDats {
public:
    std::vector<HomeLayoutDat> items;

    // Some item in the cell has that item id.
    bool Contains(int id) const;
    // The id of the first guard monster (ids 1000 to 1999) in the cell, or -1.
    int ContainsGuard() const;
};

// The layout of one cabin: one entry per grid cell, in the grid's cell order.
class HomeDat {
public:
    std::vector<HomeLayoutDats> dat;
};

// The player's stock of one home item.
class HomeEditEleDat {
public:
    int id = 0;     // the HomeEditorItemConfig row
    int lv = 1;     // upgrade level
    int count = 0;  // owned and not placed

    HomeEditEleDat() = default;
    HomeEditEleDat(int p_id, int p_lv, int p_count) : id(p_id), lv(p_lv), count(p_count) {}
};
