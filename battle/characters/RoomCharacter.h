#pragma once
// What the room characters share: each is an object template with a trigger that vanishes
// (hidden, never destroyed, so it works once) and opens its offer when a hero walks in.
//   Devil, Grandmaster  any "Player"                 panel_uidevil / panel_uigrandmaster
//   Dr_LiLi, EquipGirl  only the player's hero       panel_uiangel / panel_uiweapongirl
//   LotteryModel        any "Player"                 the roulette (UILottery::Show, LuckyOther);
//                                                     "EventUI_Show" sounds as soon as it stands
// Ranked opponents walk through the angel and the seller without using them up.
#include "core/ui/UIMgr.h"
#include "engine/physics/Collider.h"

namespace room_character {

// The collider belongs to a "Player"; with `heroOnly`, to the player's own hero.
bool Accepts(const eng::Collider& other, bool heroOnly);
// Hides the character and shows the panel of the table.
void Use(eng::GameObject& character, UIObject::Panel UIObject::*panel);

}  // namespace room_character
