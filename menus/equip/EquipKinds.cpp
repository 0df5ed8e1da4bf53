/*
 * Gives the equipment screens one table of kinds, access to owned pieces and a way to reparent
 * widgets without a visible jump. The helpers keep no state: they work on the record, hero or
 * widget at hand.
 */
#include "menus/equip/EquipKinds.h"

#include <array>

#include "battle/run/GameMgr.h"
#include "core/save/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "player/hero/Person.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

namespace equip {

namespace {

// Kind() indexes by kind - 1, so the rows must stay in kind order: kind 3 reads index 2 and gets
// slots 2 and 3.
constexpr std::array<KindRow, 4> kKinds = {{
    {1, 1006, 255, 251, 0, 1},
    {2, 1007, 253, 175, 1, 1},
    {3, 1008, 254, 251, 2, 2},
    {4, 1009, 256, 176, 4, 2},
}};

}  // namespace

const KindRow* Kind(int kind) { return kind >= 1 && kind <= 4 ? &kKinds[static_cast<size_t>(kind - 1)] : nullptr; }

int MaterialCount(const GameData& data, int kind) {
    switch (kind) {
        case 1: return data.upgradeMaterial_weapon();
        case 2: return data.upgradeMaterial_clothes();
        case 3: return data.upgradeMaterial_gloves();
        case 4: return data.upgradeMaterial_pet();
        default: return 0;
    }
}

// The pointer leads into the record itself, so writes through it change the saved piece. Use it
// before pieces are added, removed or moved.
EquipDat* FindPiece(GameData& data, const std::string& id) {
    for (auto& slot : data.equipUsed)
        if (slot && slot->id == id) return &*slot;
    for (EquipDat& piece : data.equipDatPool)
        if (piece.id == id) return &piece;
    return nullptr;
}

void RefreshHeroWeapon() {
    PersonController* hero = GameMgr::PlayerHero();
    if (hero && hero->property() && hero->mPerson) hero->property()->set_weapon(hero->mPerson->weapon.useZhuangBei);
}

eng::Vector2 CanvasCentre(eng::GameObject& widget) {
    std::array<eng::Vector2, 4> corners{};
    if (!eng::RectTransform::Of(widget).GetCanvasCorners(corners)) return eng::Vector2(0.f);
    // Corners 0 and 2 are opposite ones: (0, 0) and (200, 100) give (100, 50).
    return (corners[0] + corners[2]) * 0.5f;
}

void MoveKeepingPlace(eng::GameObject& widget, eng::Transform& parent) {
    const eng::Vector2 before = CanvasCentre(widget);
    widget.transform().SetParent(&parent, false);
    auto& rect = eng::RectTransform::Of(widget);
    // If the centre went from (100, 50) to (140, 20) on reparenting, this adds (-40, 30).
    rect.set_anchoredPosition(rect.anchoredPosition() + before - CanvasCentre(widget));
}

}  // namespace equip
