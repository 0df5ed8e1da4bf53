/*
 * Opens and closes a room's door as the room is cleared or re-armed. Start records the closed
 * positions, derives the open ones from them and subscribes to the room's two events. LevelEnd
 * then chooses between the timed OpenDoor and the immediate LevelOpened, which must reach the same
 * end state; LevelReset puts the recorded state back. The end triggers pass the hero on to the
 * floor manager.
 */
#include "battle/room/Door.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/world/TriggerEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "player/hero/PersonController.h"

namespace {

void Show(const eng::ObjectPtr<eng::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

eng::GameObject* FirstChild(eng::GameObject& obj) {
    return obj.transform().childCount() > 0 ? &obj.transform().GetChild(0)->gameObject() : nullptr;
}

}  // namespace

void Door::Start() {
    _level = GetComponentInParent<Level>();
    if (!_level) eng::Log::Error("Door '", name(), "' stands in no room");
    _top = transform().localPosition().z > 0.f;
    if (_level) {
        // Each door fills just one of the room's two entries, so a room needs a door on either
        // side of z 0 to have both.
        if (_top)
            _level->heroPoints.pointUp = heroPoint_up.get();
        else
            _level->heroPoints.pointDown = heroPoint_down.get();
    }
    Show(arrowUp, false);
    Show(arrowDown, false);
    Show(heroPoint_up, false);
    Show(heroPoint_down, false);
    Show(lightFlash, false);

    // Must be read while the door is closed, since both the open positions and LevelReset build on
    // these values. Parts that are not linked keep a zero record that is never applied.
    if (door) _openPosRecord = door->transform().localPosition();
    if (doorLeft) _openPosLeftRecord = doorLeft->transform().localPosition();
    if (doorRight) _openPosRightRecord = doorRight->transform().localPosition();
    _openPos = _openPosRecord + eng::Vector3(0.f, 3.3f, 0.f);
    // With the leaf closed at x = -1, it opens to -3 beside a right leaf and to -4 alone.
    _openPosLeft = _openPosLeftRecord - eng::Vector3(doorRight ? 2.f : 3.f, 0.f, 0.f);
    _openPosRight = _openPosRightRecord + eng::Vector3(2.f, 0.f, 0.f);

    // Plain assignment: any enter handler already on these objects is replaced, not chained.
    if (end_up) TriggerEventListener::Get(*end_up)->mTriggerEnter = [this](eng::Collider& c) { EndUpTriggerEnter(c); };
    if (end_down)
        TriggerEventListener::Get(*end_down)->mTriggerEnter = [this](eng::Collider& c) { EndDownTriggerEnter(c); };
    if (_level) {
        _level->levelEnd.AddListener(this, &Door::LevelEnd);
        _level->levelReset.AddListener(this, &Door::LevelReset);
    }
    Show(end_down, false);
}

void Door::OnDestroy() {
    // The room may be gone first, in which case there is nothing to unsubscribe from. Otherwise
    // its events would still call this door.
    if (Level* level = _level.get()) {
        level->levelEnd.RemoveListener(this, &Door::LevelEnd);
        level->levelReset.RemoveListener(this, &Door::LevelReset);
    }
}

void Door::LevelEnd() {
    eng::Transform* parent = transform().parent();
    // A coroutine needs an active object to run on, so a door hidden by itself or through its
    // parents takes the immediate path.
    if (parent && parent->gameObject().activeInHierarchy() && gameObject().activeInHierarchy())
        StartCoroutine(OpenDoor());
    else
        LevelOpened();
}

void Door::SetLight(bool shown, bool steady) {
    Show(lightFlash, shown);
    if (!lightFlash || !shown) return;
    if (auto* animator = lightFlash->GetComponent<eng::Animator>()) animator->set_enabled(!steady);
    // Blinking may stop at a moment when the sprite is off; enabling it here keeps a steady light
    // from staying dark.
    if (auto* sprite = lightFlash->GetComponent<eng::SpriteRenderer>()) sprite->set_enabled(true);
}

void Door::ShowOpenMarks(bool shown) {
    if (shown) Show(end_down, true);
    Show(arrowUp, shown);
    Show(arrowDown, shown);
}

eng::Routine Door::OpenDoor() {
    SetLight(true, false);
    co_await eng::WaitForSeconds(kBlinkSeconds);
    if (door) {
        if (isDoor_down) {
            if (eng::GameObject* child = FirstChild(*door)) child->SetActive(false);
            eng::Tween::Scale(door->transform(), eng::Vector3(0.f, 0.1f, 0.f), kOpenSeconds);
        } else {
            eng::Tween::LocalMove(door->transform(), _openPos, kOpenSeconds);
            if (doorLeft) eng::Tween::LocalMove(doorLeft->transform(), _openPosLeft, kOpenSeconds);
            if (doorRight) eng::Tween::LocalMove(doorRight->transform(), _openPosRight, kOpenSeconds);
        }
    }
    // The tweens are started but not awaited: the marks and the end_down trigger appear after the
    // 2 s blink, while the panel still moves for 0.8 s.
    ShowOpenMarks(true);
    GameMgr* game = GameMgr::Instance();
    PersonControllerBase* first = _level ? _level->personController() : nullptr;
    // The cast brings both pointers to the same base type, so the comparison is about the same
    // person object.
    if (game && first && first == static_cast<PersonControllerBase*>(game->player1_controller.get())) {
        if (eng::Camera* camera = eng::Camera::main())
            eng::Tween::ShakeRotation(camera->transform(), eng::Vector3(0.f, 0.f, 0.8f), 1.f);
        if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("door_open");
    }
    SetLight(true, true);
}

// Writes the tween targets of OpenDoor directly; a change to the open pose there has to be made
// here as well.
void Door::LevelOpened() {
    SetLight(true, true);
    if (door) {
        if (isDoor_down) {
            door->transform().set_localScale(eng::Vector3(0.f, 0.1f, 0.f));
            if (eng::GameObject* child = FirstChild(*door)) child->SetActive(false);
        } else {
            door->transform().set_localPosition(_openPos);
            if (doorLeft) doorLeft->transform().set_localPosition(_openPosLeft);
            if (doorRight) doorRight->transform().set_localPosition(_openPosRight);
        }
    }
    ShowOpenMarks(true);
}

void Door::LevelReset() {
    // Comes first: an OpenDoor still in its 2 s wait would otherwise resume after the reset and
    // open the door again.
    StopAllCoroutines();
    Show(arrowUp, false);
    Show(arrowDown, false);
    Show(heroPoint_up, false);
    Show(heroPoint_down, false);
    Show(lightFlash, false);
    if (door) {
        if (isDoor_down) {
            // The closed scale is not recorded but taken as 1, so a shrinking panel has to be
            // built at that scale.
            door->transform().set_localScale(eng::Vector3(1.f));
            if (eng::GameObject* child = FirstChild(*door)) child->SetActive(true);
        } else {
            door->transform().set_localPosition(_openPosRecord);
            if (doorLeft) doorLeft->transform().set_localPosition(_openPosLeftRecord);
            if (doorRight) doorRight->transform().set_localPosition(_openPosRightRecord);
        }
    }
}

void Door::EndUpTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // The direction depends on which trigger was entered, not on whether this is a top or a bottom
    // door.
    if (EMiniMapMgr* floors = EMiniMapMgr::Instance()) floors->EnterRoom(DoorDirection::Up);
}

void Door::EndDownTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (EMiniMapMgr* floors = EMiniMapMgr::Instance()) floors->EnterRoom(DoorDirection::Down);
}
