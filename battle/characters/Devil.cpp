/*
 * Opens the devil's panel and hides the devil when an object tagged "Player" enters its trigger.
 */
#include "battle/characters/Devil.h"

#include "battle/characters/RoomCharacter.h"
#include "engine/scene/GameObject.h"

void Devil::OnTriggerEnter(eng::Collider& other) {
    if (!gameObject().activeSelf() || !room_character::Accepts(other, false)) return;
    room_character::Use(gameObject(), &UIObject::panel_uidevil);
}
