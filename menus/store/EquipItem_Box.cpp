/*
 * Draws one equipment tile as three pictures over five glow effects. Build creates them all
 * switched off, OnEnable empties the tile again at each activation, and SetEquip then switches on
 * what the piece's colour calls for. A tile must therefore be activated first and filled
 * afterwards, or the activation wipes what was set.
 */
#include "menus/store/EquipItem_Box.h"

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

void EquipItem_Box::OnEnable() {
    HideEffects();
    SetPictures(false);
}

void EquipItem_Box::HideEffects() {
    // Goes over pointers to the members, so the list must name every effect that SetEquip can
    // switch on.
    for (auto* effect : {&effect_bg, &effect_green, &effect_blue, &effect_purple, &effect_gold})
        if (*effect) (*effect)->SetActive(false);
}

void EquipItem_Box::SetPictures(bool on) {
    for (auto* picture : {&bg, &fg, &icon})
        if (*picture) (*picture)->set_enabled(on);
}

// Only switches effects on; HideEffects is what switches them off, at build and at activation.
void EquipItem_Box::SetEquip(int p_equipId) {
    if (p_equipId == -1) {
        SetPictures(false);
        if (effect_blue) effect_blue->SetActive(true);
        return;
    }
    const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(p_equipId);
    if (!row) {
        eng::Log::Error("EquipItem_Box.SetEquip: no equipment ", p_equipId);
        return;
    }
    // Kept as a copy, because UIBoxOpen::MoveEnd reads the id from it to fill the slot where a
    // flying tile lands.
    config = *row;
    SetPictures(true);
    if (effect_bg) effect_bg->SetActive(true);
    // The effect is passed as a pointer so that white can pass null and get no glow of its own.
    auto paint = [this](const std::string& background, const std::string& frame, eng::ObjectPtr<eng::GameObject>* effect) {
        if (bg) bg->set_sprite(background);
        if (fg) fg->set_sprite(frame);
        if (effect && *effect) (*effect)->SetActive(true);
    };
    switch (row->colour) {
        case 1: paint(sp_bg_white, sp_fg_white, nullptr); break;
        case 2: paint(sp_bg_green, sp_fg_green, &effect_green); break;
        case 3: paint(sp_bg_blue, sp_fg_blue, &effect_blue); break;
        case 4: paint(sp_bg_purple, sp_fg_purple, &effect_purple); break;
        case 5: paint(sp_bg_purple, sp_fg_gold, &effect_purple); break;
        case 6: paint(sp_bg_gold, sp_fg_gold, &effect_gold); break;
        default: break;
    }
    if (icon) icon->set_sprite("Equip/" + std::string(row->icon));
}

EquipItem_Box* EquipItem_Box::Build(eng::GameObject& go, float size) {
    using namespace widgets;
    eng::RectTransform::Of(go).set_sizeDelta({size, size});
    auto* tile = go.AddComponent<EquipItem_Box>();
    eng::Transform& t = go.transform();
    auto effect = [&](const char* name, eng::Color color) {
        // Glows are a fifth larger than the tile so they show around it: a 150 tile has a 180 glow
        // and a 120 icon.
        eng::GameObject* glow = Rect(t, name, {size * 1.2f, size * 1.2f});
        Picture(*glow, color);
        return glow;
    };
    tile->effect_bg = effect("effect_bg", {1.f, 1.f, 1.f, 0.25f});
    tile->effect_green = effect("effect_green", {0.3f, 1.f, 0.3f, 0.5f});
    tile->effect_blue = effect("effect_blue", {0.2f, 0.5f, 1.f, 0.5f});
    tile->effect_purple = effect("effect_purple", {0.9f, 0.2f, 1.f, 0.5f});
    tile->effect_gold = effect("effect_gold", {1.f, 0.85f, 0.2f, 0.5f});
    tile->bg = Picture(*Rect(t, "bg", {size, size}), {1.f, 1.f, 1.f, 1.f});
    tile->icon = Picture(*Rect(t, "icon", {size * 0.8f, size * 0.8f}), {1.f, 1.f, 1.f, 1.f});
    tile->fg = Picture(*Rect(t, "fg", {size, size}), {1.f, 1.f, 1.f, 1.f});
    tile->HideEffects();  // starts empty, as when shown
    tile->SetPictures(false);
    return tile;
}

void EquipItem_Box::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("EquipItem_Box", nullptr);
        Build(*root, 150.f);
        return root;
    });
}
