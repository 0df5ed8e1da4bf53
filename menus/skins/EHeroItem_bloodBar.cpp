/*
 * Connects the shared config row to blood bars: ownership, the selected id and unlocking go
 * through GameDataMgr, selection through the panel. With no manager instance nothing counts as
 * owned or selected, and unlocking does nothing.
 */
#include "menus/skins/EHeroItem_bloodBar.h"

#include "core/config/Configs.h"
#include "core/save/GameDataMgr.h"
#include "menus/skins/UIHeroSkin.h"

bool EHeroItem_bloodBar::Had(int id) {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && mgr->HadBloodBar(id);
}

bool EHeroItem_bloodBar::Worn(int id) {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && mgr->gameData.bloodBarID() == id;
}

void EHeroItem_bloodBar::UnlockId(int id) {
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->UnlockBloodBar(id);
}

void EHeroItem_bloodBar::SelectOn(UIHeroSkin& panel, const BloodBarConfig& row) { panel.SelectBloodBar(row); }

std::pair<const std::string_view*, const std::string_view*> EHeroItem_bloodBar::Icons(const BloodBarConfig& row) {
    return {&row.icon_bg, &row.icon_fg};
}
