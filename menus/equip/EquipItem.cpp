/*
 * Shows one piece of equipment as an icon and routes a click on it by the state of the panels
 * around it. SetEquip keeps copies of the piece and its config row, and BtCallback later acts on
 * those copies. The marks are more than decoration: the owning panels switch tip_replace,
 * ban_synth and selected_synth on and off, and BtCallback reads them to choose its branch. Build
 * creates the widgets for panels that place an icon directly as well as for the registered
 * template.
 */
#include "menus/equip/EquipItem.h"

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "menus/equip/EquipKinds.h"
#include "menus/equip/UIEquipProperty.h"
#include "menus/equip/UIEquipSynth.h"
#include "menus/equip/UIEquipUse.h"

using equip::SetShown;
using equip::Shown;

void EquipItem::Start() {
    // The click is bound only if bt is linked by now; Build links it to the item's own object.
    if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, &EquipItem::BtCallback);
    SetShown(tip_replace, false);
}

void EquipItem::SetEquip(const EquipDat& p_dat) {
    // A copy, so a later change of the record, such as a new level, does not show here until
    // SetEquip is called again.
    _dat = p_dat;
    SetShown(tip_upgrade, false);
    SetShown(tip_synth, false);
    SetShown(ban_synth, false);
    if (lv) lv->set_text(eng::Format("lv.{0}", _dat.lv));
    const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(_dat.equipId);
    if (!row) {
        _config.reset();
        if (icon) icon->set_sprite("");
        eng::Log::Error("EquipItem.SetEquip: no equipment row ", _dat.equipId);
        return;
    }
    // The row is copied too, so config() stays valid without a pointer into the config table.
    _config = *row;
    auto paint = [this](const std::string& background, const std::string& frame) {
        if (bg) bg->set_sprite(background);
        if (fg) fg->set_sprite(frame);
    };
    switch (row->colour) {
        case 1: paint(sp_bg_white, sp_fg_white); break;
        case 2: paint(sp_bg_green, sp_fg_green); break;
        case 3: paint(sp_bg_blue, sp_fg_blue); break;
        case 4: paint(sp_bg_purple, sp_fg_purple); break;
        case 5: paint(sp_bg_purple, sp_fg_gold); break;
        case 6: paint(sp_bg_gold, sp_fg_gold); break;
        default: break;
    }
    if (icon) icon->set_sprite("Equip/" + std::string(row->icon));
}

void EquipItem::BtCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIMgr* ui = UIMgr::Instance();
    if (!mgr || !ui) return;
    UIEquipSynth* synth = UIEquipSynth::Instance();
    // 1. A pick is still on its way to its slot.
    if (synth && synth->onlyLook) return;
    // 2. An offered slot of the chooser: wear the chooser's piece here.
    if (Shown(tip_replace)) {
        UIEquipUse* chooser = UIEquipUse::Instance();
        // Without a chooser or its piece nothing is worn, but the steps after this block still
        // run: the weapon is refreshed and the record saved.
        if (chooser && chooser->equipCache) {
            // The slot is looked up by the piece this item shows, so the item needs no slot number
            // of its own; -1 means that piece is not worn.
            const int slot = mgr->CheckEquipUsePos(_dat);
            if (slot != -1) mgr->UseEquip(*chooser->equipCache, slot);
            else eng::Log::Error("EquipItem.BtCallback: the offered slot's piece is not worn");
        }
        // Runs after UseEquip, so that it can take the weapon type the hero's model holds after
        // the change.
        equip::RefreshHeroWeapon();
        if (chooser) chooser->Close();
        mgr->Save(false);
        return;
    }
    // 3. Outside synthesis: the details.
    if (!UIObject::IsShown(ui->ui.panel_uiequipsynth) || !synth) {
        if (UIEquipProperty* details = UIEquipProperty::Instance()) details->Show(_dat);
        return;
    }
    // 4. Synthesis picks.
    if (!Shown(ban_synth)) {
        if (Shown(selected_synth)) {
            synth->UnSelectEquip(*this);
        } else {
            bool inSlot = false;
            // A list item and a slot item are separate objects, so they are matched by the piece's
            // id. Hidden slots are passed over because they may still hold a piece from an earlier
            // pick.
            for (const auto& slot : synth->equip_pos)
                if (slot && slot->gameObject().activeSelf() && slot->dat().id == _dat.id) inSlot = true;
            if (inSlot) synth->UnSelectEquip(*this);
            else synth->SelectEquip(*this);
        }
    }
    // Reached by a banned item as well, which changes no pick.
    mgr->Save(false);
}

EquipItem* EquipItem::Build(eng::GameObject& go, float size) {
    using namespace widgets;
    eng::RectTransform::Of(go).set_sizeDelta({size, size});
    // The item's own rect takes the click; every picture on it lets the pointer through.
    Picture(go, {1.f, 1.f, 1.f, 0.f}, true);
    auto* item = go.AddComponent<EquipItem>();
    eng::Transform& t = go.transform();
    item->bt = &go;
    item->bg = Picture(*Rect(t, "bg", {size, size}), {0.25f, 0.28f, 0.36f, 1.f});
    item->icon = Picture(*Rect(t, "icon", {size * 0.78f, size * 0.78f}), {1.f, 1.f, 1.f, 1.f});
    item->fg = Picture(*Rect(t, "fg", {size, size}), {1.f, 1.f, 1.f, 0.35f});
    item->lv = Label(*Rect(t, "lv", {size, 40.f}, {0.f, -size / 2.f + 24.f}), 28);
    // Marks start hidden. This matters for tip_replace and selected_synth, which SetEquip does not
    // reset.
    auto mark = [&](const char* name, eng::Vector2 markSize, eng::Vector2 pos, eng::Color colour) {
        eng::GameObject* m = Rect(t, name, markSize, pos);
        Picture(*m, colour);
        m->SetActive(false);
        return m;
    };
    // For the default size 190 this is 95 - 18 = 77; a 32-wide mark then ends at 93, 2 units
    // inside the edge.
    const float corner = size / 2.f - 18.f;
    item->tip_upgrade = mark("tip_upgrade", {32.f, 32.f}, {corner, corner}, {1.f, 0.15f, 0.15f, 1.f});
    item->tip_synth = mark("tip_synth", {32.f, 32.f}, {-corner, corner}, {1.f, 0.8f, 0.1f, 1.f});
    // 16 larger than the item, so 8 units stick out on each side as a rim around the offered slot.
    item->tip_replace = mark("tip_replace", {size + 16.f, size + 16.f}, {0.f, 0.f}, {0.3f, 1.f, 0.4f, 0.35f});
    item->ban_synth = mark("ban_synth", {size, size}, {0.f, 0.f}, {0.f, 0.f, 0.f, 0.6f});
    item->selected_synth = mark("selected_synth", {60.f, 60.f}, {0.f, 0.f}, {0.2f, 0.9f, 0.3f, 0.9f});
    return item;
}

void EquipItem::RegisterTemplate() {
    // The factory captures nothing and builds a new parentless icon of the default size at each
    // call.
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("EquipItem", nullptr);
        Build(*root);
        return root;
    });
}
