#pragma once
// The check every home received from the server passes before any use (home page, raid log,
// follow list, preview). It refuses:
//   - a homeLv above 0 without an ExpConfig row (0 or less is an empty entry: no cabins kept);
//   - more than 8 cabins, a cabin of more than 96 cells, a cell of more than 2 items, or two
//     items the stacking rule keeps apart (EditorBgItem::CanShare);
//   - an item id without a HomeEditorItemConfig row, or an item level outside 1-9999;
//   - an item in a cabin the level does not open, or in a row of the last cabin it keeps locked.
// The JSON kinds, the packed text and the 64-bit ids are checked by the readers (HomeInfo).
// A passed home has fewer cabins than its level opens padded with empty ones (Pad).
#include <string>
#include <vector>

#include "core/save/HomeDat.h"

class HomeCheck {
public:
    static constexpr int kMaxCabins = 8;
    static constexpr int kMaxItemsInCell = 2;
    static constexpr int kMaxItemLv = 9999;
    // The toast of a raid on a home that did not pass.
    static constexpr int kRejectedWord = 2900;

    // Why the home is refused, or "" when it passes.
    static std::string Check(int p_homeLv, const std::vector<HomeDat>& p_homeDats);
    // Appends empty cabins up to the level's homeRoomCount.
    static void Pad(int p_homeLv, std::vector<HomeDat>& p_homeDats);
};
