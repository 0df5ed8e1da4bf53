/*
 * Tests a home's cabins against the config tables and the limits of its level, and fills up
 * missing cabins. Check walks cabins, cells and items in order and returns the text of the first
 * problem found, changing nothing. Pad is meant for a home that has passed.
 */
#include "home/HomeCheck.h"

#include "core/config/ConfigLoadMgr.h"
#include "home/EditorBgItem.h"
#include "home/HomeEditorLayout.h"

std::string HomeCheck::Check(int p_homeLv, const std::vector<HomeDat>& p_homeDats) {
    if (p_homeLv <= 0) return {};  // an empty entry; its cabins are dropped by the reader
    const ExpConfig* level = ConfigLoadMgr::expConfigMgr.GetData(p_homeLv);
    if (!level) return "home level " + std::to_string(p_homeLv) + " has no ExpConfig row";
    if (static_cast<int>(p_homeDats.size()) > kMaxCabins)
        return std::to_string(p_homeDats.size()) + " cabins, more than " + std::to_string(kMaxCabins);
    for (size_t c = 0; c < p_homeDats.size(); ++c) {
        const std::vector<HomeLayoutDats>& cells = p_homeDats[c].dat;
        const std::string cabin = "cabin " + std::to_string(c);
        if (static_cast<int>(cells.size()) > HomeEditorLayout::kCells)
            return cabin + " has " + std::to_string(cells.size()) + " cells";
        // Cabins count from 0: a homeRoomCount of 2 opens cabins 0 and 1.
        const bool open = static_cast<int>(c) < level->homeRoomCount;
        const int rows = HomeEditorLayout::Rows(p_homeLv, static_cast<int>(c));
        for (size_t i = 0; i < cells.size(); ++i) {
            const std::vector<HomeLayoutDat>& items = cells[i].items;
            // Empty cells pass anywhere, so a cabin that is not open yet may be present as long as
            // it holds no items.
            if (items.empty()) continue;
            const std::string where = cabin + " cell " + std::to_string(i);
            if (static_cast<int>(items.size()) > kMaxItemsInCell)
                return where + " holds " + std::to_string(items.size()) + " items";
            for (const HomeLayoutDat& item : items) {
                if (!ConfigLoadMgr::homeEditorConfigMgr.GetData(item.id))
                    return where + " holds the unknown item " + std::to_string(item.id);
                if (item.lv < 1 || item.lv > kMaxItemLv)
                    return where + " holds item " + std::to_string(item.id) + " at level " + std::to_string(item.lv);
            }
            // Comes after the item loop because IsRepeat answers false for an unknown id; by now
            // both ids are known to have rows.
            if (items.size() == 2 && !EditorBgItem::CanShare(items[0].id, items[1].id))
                return where + " stacks " + std::to_string(items[0].id) + " and " + std::to_string(items[1].id);
            if (!open) return where + " holds items in a cabin that home level " + std::to_string(p_homeLv) + " does not open";
            // Cells are numbered row by row, so with 3 open rows the first locked index is 3 *
            // kColumns.
            if (static_cast<int>(i) >= HomeEditorLayout::kColumns * rows)
                return where + " holds items in a row that home level " + std::to_string(p_homeLv) + " keeps locked";
        }
    }
    return {};
}

// Only adds: 1 cabin at a homeRoomCount of 3 gains 2 empty ones, and extra cabins stay. A level
// without a row, such as that of an empty entry, leaves the list alone.
void HomeCheck::Pad(int p_homeLv, std::vector<HomeDat>& p_homeDats) {
    const ExpConfig* level = ConfigLoadMgr::expConfigMgr.GetData(p_homeLv);
    if (!level) return;
    while (static_cast<int>(p_homeDats.size()) < level->homeRoomCount) p_homeDats.emplace_back();
}
