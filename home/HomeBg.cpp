/*
 * Chooses the sea sprite from the home level and redraws it on experience events, from Start until
 * OnDestroy.
 */
#include "home/HomeBg.h"

#include <algorithm>

#include "core/save/GameDataMgr.h"

int HomeBg::SpriteIndex(int p_homeLv) {
    if (p_homeLv < bgChangeLv[0]) return 0;
    // A change level already gets the new sprite: 5 gives 0, 6 gives 1, 16 gives 2.
    if (p_homeLv < bgChangeLv[1]) return 1;
    return 2;
}

bool HomeBg::IsChangeLv(int p_homeLv) {
    return std::find(bgChangeLv.begin(), bgChangeLv.end(), p_homeLv) != bgChangeLv.end();
}

void HomeBg::Start() {
    GameDataMgr::eventUserExp.AddListener(this, &HomeBg::Refresh, true);
    _subscribed = true;
}

void HomeBg::OnDestroy() {
    // The object may be destroyed before Start has subscribed.
    if (_subscribed) GameDataMgr::eventUserExp.RemoveListener(this, &HomeBg::Refresh);
}

void HomeBg::Refresh() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || !bg) return;
    bg->set_sprite(sprits[static_cast<size_t>(SpriteIndex(mgr->gameData.homeLv()))]);
}
