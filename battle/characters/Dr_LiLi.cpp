/*
 * Opens the angel's panel and hides the character when the player's own hero enters its trigger.
 */
#include "battle/characters/Dr_LiLi.h"

#include "battle/characters/RoomCharacter.h"
#include "engine/scene/GameObject.h"

void Dr_LiLi::OnTriggerEnter(eng::Collider& other) {
    if (!gameObject().activeSelf() || !room_character::Accepts(other, true)) return;
    room_character::Use(gameObject(), &UIObject::panel_uiangel);
}
