/*
 * Holds the touch test and the hide-and-open step that room characters share.
 */
#include "battle/characters/RoomCharacter.h"

#include "battle/run/GameMgr.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"

namespace room_character {

bool Accepts(const eng::Collider& other, bool heroOnly) {
    if (!other.CompareTag("Player")) return false;
    if (!heroOnly) return true;
    GameMgr* game = GameMgr::Instance();
    PersonController* hero = game ? game->player1_controller.get() : nullptr;
    // Compares the objects themselves, since opponents carry the same tag. Without a GameMgr or a
    // hero nobody is accepted.
    return hero && &hero->gameObject() == &other.gameObject();
}

void Use(eng::GameObject& character, UIObject::Panel UIObject::*panel) {
    character.SetActive(false);
    UIMgr* ui = UIMgr::Instance();
    // `panel` is a pointer to member that selects a field of the UI table.
    if (ui && (ui->ui.*panel)) (ui->ui.*panel)->SetActive(true);
}

}  // namespace room_character
