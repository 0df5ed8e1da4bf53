/*
 * Holds roleID from each enable to the back press; without a GameDataMgr the cache keeps its
 * previous value.
 */
#include "menus/UIHero.h"

#include "core/save/GameDataMgr.h"
#include "engine/scene/GameObject.h"

void UIHero::OnEnable() {
    if (GameDataMgr* mgr = GameDataMgr::Instance()) heroIdCache = mgr->gameData.roleID();
}

void UIHero::BtBackCallback() {
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->gameData.set_roleID(heroIdCache);
    gameObject().SetActive(false);
}
