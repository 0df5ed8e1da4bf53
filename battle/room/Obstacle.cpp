/*
 * Turns bullet contacts into damage, crack looks and a final break. Start takes the hp it finds as
 * the full amount, so hp must be set before it runs. Both contact callbacks end in Hit, which does
 * the counting; effects and smoke go to the room that the floor manager names as current, not to
 * one looked up from the obstacle.
 */
#include "battle/room/Obstacle.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/effects/EffectManager.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace {

Level* HeroRoom() {
    EMiniMapMgr* floors = EMiniMapMgr::Instance();
    return floors ? floors->currentLevel() : nullptr;
}

// A missing crack object counts as hidden, so an obstacle with only one of the two looks still
// passes the checks in Hit.
bool Hidden(const eng::ObjectPtr<eng::GameObject>& obj) { return !obj || !obj->activeSelf(); }

}  // namespace

void Obstacle::Start() {
    if (fracture1) fracture1->SetActive(false);
    if (fracture2) fracture2->SetActive(false);
    _maxHp = static_cast<float>(hp);
}

void Obstacle::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.collider) Hit(*collision.collider);
}

void Obstacle::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Obstacle::Explode() const {
    EffectManager* effects = EffectManager::Instance();
    if (!effects) return;
    Level* room = HeroRoom();
    effects->Play("SmallExplosionFire", transform().position() + eng::Vector3(0.f, 0.5f, 0.f),
                  room ? &room->transform() : nullptr);
}

void Obstacle::Hit(const eng::Collider& other) {
    if (!other.CompareTag("player_bullet")) return;
    GameMgr* game = GameMgr::Instance();
    if (game && game->chapterType == ChapterType::HomeEditor) return;
    // Inside a frame the destruction comes later than the call, so more bullets can still touch a
    // broken obstacle; without this the break would run again.
    if (hp <= 0) return;
    hp -= 1;
    // Once the second crack shows, the first stays hidden (it would otherwise come back on the
    // next hit, both looks at once).
    if (_maxHp * 0.6f > static_cast<float>(hp) && fracture1 && Hidden(fracture1) && Hidden(fracture2)) {
        fracture1->SetActive(true);
        Explode();
    }
    // With 5 hp the limits are 3 and 1.5: the first crack shows at 2 hp, the second at 1.
    if (_maxHp * 0.3f > static_cast<float>(hp) && fracture2 && Hidden(fracture2)) {
        if (fracture1) fracture1->SetActive(false);
        fracture2->SetActive(true);
        Explode();
    }
    if (hp > 0) return;
    if (Level* room = HeroRoom()) room->CreateSmoke(transform().position() + eng::Vector3(0.f, 0.7f, 0.f));
    Explode();
    // Without a run manager 0.4 stands in for the agent radius.
    eng::NavMeshSurface::RequestUpdate(game ? game->navAgentRadius() : 0.4f);
    // Last: outside a frame the destruction takes this obstacle at once.
    if (BaseObject* base = GetComponentInParent<BaseObject>())
        eng::Destroy(&base->gameObject());
    else
        eng::Log::Error("Obstacle '", name(), "' has no BaseObject to destroy");
}
