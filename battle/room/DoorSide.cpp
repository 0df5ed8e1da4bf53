/*
 * Ties a side door to its room. Start hands the room this door's entry point and subscribes to
 * levelEnd and levelReset; OnDestroy drops both subscriptions again. Clearing the room plans
 * OpenDoor by name, re-arming it shuts the door, and a "Player" entering the `end` trigger makes
 * the floor map change rooms.
 */
#include "battle/room/DoorSide.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "core/world/TriggerEventListener.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

DoorSide::DoorSide() { RegisterInvoke("OpenDoor", &DoorSide::OpenDoor); }

void DoorSide::Start() {
    _level = GetComponentInParent<Level>();
    if (Level* level = _level.get()) {
        (left ? level->heroPoints.pointLeft : level->heroPoints.pointRight) = heroPoint.get();
        level->levelEnd.AddListener(this, &DoorSide::LevelEnd);
        level->levelReset.AddListener(this, &DoorSide::LevelReset);
    } else {
        eng::Log::Error("DoorSide '", name(), "' stands in no room");
    }
    if (heroPoint) heroPoint->SetActive(false);
    if (prompt) prompt->SetActive(false);
    if (end) TriggerEventListener::Get(*end)->mTriggerEnter = [this](eng::Collider& c) { EndTriggerEnter(c); };
}

void DoorSide::OnDestroy() {
    if (Level* level = _level.get()) {
        level->levelEnd.RemoveListener(this, &DoorSide::LevelEnd);
        level->levelReset.RemoveListener(this, &DoorSide::LevelReset);
    }
}

void DoorSide::LevelEnd() {
    // A second levelEnd before the door has opened restarts the delay, so one opening is pending
    // instead of two.
    CancelInvoke("OpenDoor");
    Invoke("OpenDoor", kOpenDelay);
}

void DoorSide::OpenDoor() {
    if (door) door->SetActive(false);
    if (prompt) prompt->SetActive(true);
}

void DoorSide::LevelReset() {
    if (door) door->SetActive(true);
    if (prompt) prompt->SetActive(false);
}

void DoorSide::EndTriggerEnter(eng::Collider& other) {
    // Enemies and other colliders also cross the trigger and must not change the room.
    if (!other.CompareTag("Player")) return;
    if (EMiniMapMgr* floors = EMiniMapMgr::Instance()) floors->EnterRoom(left ? DoorDirection::Left : DoorDirection::Right);
}
