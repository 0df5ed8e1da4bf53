/*
 * Opens the floor's portal once its room is cleared and passes a hero who walks in on to the floor
 * map. Start closes the portal and subscribes to the room; LevelEnd runs the timed opening, or
 * opens at once on an inactive object; OnTriggerEnter then reports the hero to EMiniMapMgr.
 */
#include "battle/room/Exit.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

void Exit::Start() {
    _instance = this;
    _level = GetComponentInParent<Level>();
    if (Level* level = _level.get())
        level->levelEnd.AddListener(this, &Exit::LevelEnd);
    else
        eng::Log::Error("Exit '", name(), "' stands in no room");
    if (doorEffect) doorEffect->SetActive(false);
    if (doorCollider) doorCollider->set_enabled(false);
}

void Exit::OnDestroy() {
    if (Level* level = _level.get()) level->levelEnd.RemoveListener(this, &Exit::LevelEnd);
}

void Exit::LevelEnd() {
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(Open());
        return;
    }
    // A hidden portal runs no routine: it is open when it shows again.
    if (doorEffect) doorEffect->SetActive(true);
    if (doorCollider) doorCollider->set_enabled(true);
}

eng::Routine Exit::Open() {
    if (door) door->Play();
    if (doorEffect) doorEffect->SetActive(true);
    co_await eng::WaitForSeconds(kOpenSeconds);
    if (door) door->Play("wait");
    if (doorCollider) doorCollider->set_enabled(true);
}

void Exit::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Walking in counts after Open or LevelEnd has enabled the collider; an exit without a
    // doorCollider skips this test.
    if (doorCollider && !doorCollider->enabled()) return;
    if (EMiniMapMgr* floors = EMiniMapMgr::Instance()) floors->EnterPortal();
}
