/*
 * Chooses both textures from one config row at start; a home level that changes afterwards is not
 * picked up here.
 */
#include "home/HomeFightBg.h"

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/anim/Renderer.h"
#include "engine/platform/Log.h"

// Names are compared whole, so a new background needs its own line here to get a sea.
std::string HomeFightBg::SeaTexture(std::string_view p_homeFightBg) {
    if (p_homeFightBg == "boat_fight2048_1_bg") return "Texture/sea_bg111";
    if (p_homeFightBg == "boat_fight2048_2_bg") return "Texture/sea_bg222";
    if (p_homeFightBg == "boat_fight2048_3_bg") return "Texture/sea_bg333";
    return {};
}

void HomeFightBg::Start() {
    GameMgr* game = GameMgr::Instance();
    const int lv = game ? game->currentHomeLv : 1;
    const ExpConfig* row = ConfigLoadMgr::expConfigMgr.GetData(lv);
    if (!row) {
        eng::Log::Error("HomeFightBg: no ExpConfig row for home level ", lv);
        return;
    }
    // The two meshes are handled separately: either may be unlinked, and an unknown background
    // still reaches bg while sea keeps its texture.
    if (bg) bg->material.SetTexture(kTextureSlot, "Texture/" + std::string(row->homeFightBg));
    const std::string seaTexture = SeaTexture(row->homeFightBg);
    if (sea && !seaTexture.empty()) sea->material.SetTexture(kTextureSlot, seaTexture);
}
