#pragma once
// What the equipment screens share about the four kinds of piece, and two small record helpers.
//
//   kind  piece    material (goods, GameData field)      material word  stat word  slots
//   1     weapon   1006 upgradeMaterial_weapon           255            251        0
//   2     clothes  1007 upgradeMaterial_clothes          253            175        1
//   3     gloves   1008 upgradeMaterial_gloves           254            251        2, 3
//   4     pet      1009 upgradeMaterial_pet              256            176        4, 5
// Any other kind has no row: no material (count 0), no words, no slot.
#include <string>

#include "core/save/EquipDat.h"
#include "engine/scene/Math.h"

class GameData;
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace equip {

struct KindRow {
    int kind;
    int materialId;     // goods id of the upgrade material
    int materialWord;   // the material's name
    int statWord;       // label of the piece's main stat
    int firstSlot;      // worn slot (or the first of its pair)
    int slotCount;      // 1, or 2 for gloves and pets
};

// The row of a kind, or null for a kind outside 1 to 4.
const KindRow* Kind(int kind);
// The player's count of a kind's upgrade material; 0 for other kinds.
int MaterialCount(const GameData& data, int kind);

// The piece with that id, worn or pooled; null when the record has none.
EquipDat* FindPiece(GameData& data, const std::string& id);

// Sets the player hero's weapon type to the one its model holds now, which rebuilds the hero's
// stats. Nothing when there is no hero or model.
void RefreshHeroWeapon();

// ---- placing widgets across parents ----
// The centre of a widget's rect on the canvas; (0, 0) when it is not under a canvas.
eng::Vector2 CanvasCentre(eng::GameObject& widget);
// Moves a widget under another parent and shifts its anchored position so that it stays where
// it was drawn (parents' anchors differ, so keeping the transform's world position would not).
void MoveKeepingPlace(eng::GameObject& widget, eng::Transform& parent);

}  // namespace equip
