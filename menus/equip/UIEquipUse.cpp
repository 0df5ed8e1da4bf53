/*
 * Borrows slot items from the equipment tab and gives them back: Show moves the pair for the
 * piece's kind under this object, and Close returns any of the four that is away from home. The
 * pair links and the home parent are filled at the first Show that finds the tab and are then
 * kept, so Close has something to return only after that.
 */
#include "menus/equip/UIEquipUse.h"

#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/EquipKinds.h"
#include "menus/equip/UIWeapon.h"

void UIEquipUse::Awake() {
    _instance = this;
    btBg = widgets::Fill(transform(), "Bg");
    widgets::Picture(*btBg, {0.f, 0.f, 0.f, 0.75f}, true);
}

void UIEquipUse::Start() {
    if (btBg) UGUIEventListener::Get(*btBg)->onPointerClickNoParameter.AddListener(this, &UIEquipUse::OnClickCallback);
    gameObject().SetActive(false);
}

void UIEquipUse::Show(const EquipDat& p_dat, const EquipConfig& p_config) {
    equipCache = p_dat;
    if (UIWeapon* tab = UIWeapon::Instance(); tab && !kind3[0]) {
        kind3 = {tab->equip_pos[2], tab->equip_pos[3]};
        kind4 = {tab->equip_pos[4], tab->equip_pos[5]};
    }
    // The home must be read before the move below; afterwards the item's parent would be this
    // chooser, and Close would leave the pieces here.
    if (!equipParent && kind3[0])
        if (eng::Transform* parent = kind3[0]->transform().parent()) equipParent = &parent->gameObject();
    // Any other kind leaves this null, and the chooser then opens with no slot lifted.
    const std::array<eng::ObjectPtr<EquipItem>, 2>* offered =
        p_config.kind == 3 ? &kind3 : p_config.kind == 4 ? &kind4 : nullptr;
    if (offered)
        for (const auto& item : *offered)
            if (item) {
                equip::SetShown(item->tip_replace, true);
                equip::MoveKeepingPlace(item->gameObject(), transform());  // drawn above the background
            }
    gameObject().SetActive(true);
}

void UIEquipUse::Close() {
    if (equipParent)
        for (const auto* pair : {&kind3, &kind4})
            for (const auto& item : *pair)
                if (item) {
                    equip::SetShown(item->tip_replace, false);
                    eng::Transform& home = equipParent->transform();
                    // The pair that was not lifted is still at home and is not moved again.
                    if (item->transform().parent() != &home) equip::MoveKeepingPlace(item->gameObject(), home);
                }
    gameObject().SetActive(false);
}
