/*
 * Connects the shared config row to footprints, with GameDataMgr holding the state and the panel
 * making the selection. With no manager instance nothing is owned or selected.
 */
#include "menus/skins/EHeroItem_footprint.h"

#include "core/config/Configs.h"
#include "core/save/GameDataMgr.h"
#include "menus/skins/UIHeroSkin.h"

bool EHeroItem_footprint::Had(int id) {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && mgr->HadFootprint(id);
}

bool EHeroItem_footprint::Worn(int id) {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && mgr->gameData.footprintID() == id;
}

void EHeroItem_footprint::UnlockId(int id) {
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->UnlockFootprint(id);
}

void EHeroItem_footprint::SelectOn(UIHeroSkin& panel, const FootprintConfig& row) { panel.SelectFootprint(row); }

// Set dereferences both pointers unchecked, so the single icon is given twice rather than leaving
// one null.
std::pair<const std::string_view*, const std::string_view*> EHeroItem_footprint::Icons(const FootprintConfig& row) {
    return {&row.icon, &row.icon};
}
