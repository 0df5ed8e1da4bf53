/*
 * Runs a pet along two paths that share the agent and the `shooting` flag: a per-frame wander and
 * a coroutine that waits, aims and attacks. The coroutine takes the agent away and raises the flag
 * while it attacks, so the wander stands aside until both are given back. The owner supplies hit
 * points, element flags and the source of the shots, and the room supplies the target; without
 * either the pet does not attack. Subclasses write only the attack and get their shots prepared by
 * Fire or SetUpShot.
 */
#include "player/pets/Partner.h"

#include "battle/bars/Halo.h"
#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/projectiles/Bullet.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/hero/PersonController.h"
#include "player/pets/CompanionShot.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {
// Null without an owner or without its skill manager; the four getters below turn that into false,
// so such a pet simply has no elements.
const SkillMgr* OwnerSkills(const PersonControllerBase* owner) { return owner ? owner->mSkillMgr.get() : nullptr; }
}  // namespace

bool Partner::frozen() const {
    const SkillMgr* s = OwnerSkills(personCtrl.get());
    return s && s->frozen_partner;
}
bool Partner::ignition() const {
    const SkillMgr* s = OwnerSkills(personCtrl.get());
    return s && s->ignition_partner;
}
bool Partner::lightning() const {
    const SkillMgr* s = OwnerSkills(personCtrl.get());
    return s && s->lightning_partner;
}
bool Partner::venom() const {
    const SkillMgr* s = OwnerSkills(personCtrl.get());
    return s && s->venom_partner;
}

void Partner::SetPersonCtrl(PersonControllerBase* p_person) { personCtrl = p_person; }

void Partner::SetEnterLevel(EMiniMapItem* p_map) { miniMap = p_map; }

void Partner::Start() {
    if (mCollider) mCollider->set_enabled(false);
    Halo::SetHalo(&gameObject(), 1, kHaloSize);
    Halo::SetHalo(&gameObject(), 0, kHaloSize);
}

void Partner::OnEnable() { StartCoroutine(Logic()); }

void Partner::OnDisable() { StopAllCoroutines(); }

void Partner::Update() {
    SubUpdate();
    Wander();
}

void Partner::Wander() {
    eng::NavMeshAgent* a = agent.get();
    if (!a || !a->enabled() || !a->isOnNavMesh() || shooting) return;
    PersonController* hero = GameMgr::PlayerHero();
    if (!hero || hero->sleep()) return;
    const bool partial = a->pathStatus() == eng::NavMeshPathStatus::Partial;
    // A partial path stops short of its goal, so it is replaced at once. Other paths are kept
    // while pending or while more than the slack is left: 0.6 keeps walking, 0.5 draws a new goal.
    if (!partial && (a->pathPending() || a->remainingDistance() > kWanderSlack)) return;
    // Draws 0 to 49 give +1, the rest -1. With range 5, s = -1 and uv = (0.6, -0.4) the offset is
    // (-3, +2).
    const float s = eng::Random::Range(0, 100) < 50 ? 1.f : -1.f;
    const glm::vec2 uv = eng::Random::insideUnitCircle();
    const PersonControllerBase* owner = personCtrl ? personCtrl.get() : hero;
    const float x = owner->transform().position().x;
    const float z = hero->transform().position().z;
    a->SetDestination(eng::Vector3(x + s * range * uv.x, 0.f, z + s * range * uv.y));
}

// Follows owner to stats and room to level; a missing link on either gives null, which Logic takes
// as nothing to shoot at.
Enemy* Partner::CurrentTarget() const {
    const PersonControllerBase* owner = personCtrl.get();
    const Property* stats = owner ? owner->property() : nullptr;
    if (!stats || stats->hp() <= 0) return nullptr;
    const EMiniMapItem* room = miniMap.get();
    Level* level = room ? room->levelDat.get() : nullptr;
    return level ? level->targetEnemy() : nullptr;
}

eng::Routine Partner::Logic() {
    Opening();
    co_await eng::WaitForSeconds(kOpeningWait);
    for (;;) {
        if (ani) ani->Play("wait");
        if (Enemy* target = CurrentTarget()) {
            shooting = true;
            if (agent) agent->set_enabled(false);
            _target = target;
            // Kept beside the reference so that TargetPosition still has an answer if the enemy
            // goes away during the aim or the attack.
            _targetSeen = target->transform().position();
            CompanionShot::Face(transform(), _targetSeen);
            if (ani) ani->Play("shoot");
            co_await eng::WaitForSeconds(kAimWait);
            // Logic goes on only when the kind's Attack has ended, so its waits lengthen the
            // cycle: for three shots with 0.2 s each and fireCD 3 it is 0.5 + 0.6 + 3 = 4.1 s.
            co_await Attack();
        }
        // Done on passes without a target too, which also restores the agent and the flag after an
        // attack that a disable cut short.
        if (agent) agent->set_enabled(true);
        shooting = false;
        co_await eng::WaitForSeconds(fireCD);
    }
}

eng::Vector3 Partner::LaunchPosition() const {
    return lanchPoint ? lanchPoint->transform().position() : transform().position();
}

eng::Vector3 Partner::TargetPosition() const { return _target ? _target->transform().position() : _targetSeen; }

Bullet* Partner::Fire(const std::string& path) {
    const eng::Transform& at = lanchPoint ? lanchPoint->transform() : transform();
    eng::GameObject* obj = eng::Resources::Instantiate(path, at.position(), at.rotation());
    Bullet* shot = obj ? obj->GetComponent<Bullet>() : nullptr;
    if (!shot) {
        // Nothing else refers to an object without a Bullet, so it is removed here; callers must
        // accept null.
        if (obj) eng::Destroy(obj);
        eng::Log::Error("Partner: the shot template \"", path, "\" gives no bullet");
        return nullptr;
    }
    SetUpShot(*shot);
    return shot;
}

void Partner::SetUpShot(Bullet& shot) {
    // The roll comes before isCrit is read, because each call of CalcCritAtk overwrites that flag.
    shot.set_attack(dat.CalcCritAtk());
    shot.isCrit = dat.isCrit;
    shot.source_person = personCtrl;
    shot.frozen = frozen();
    shot.ignition = ignition();
    shot.lighting = lightning();
    shot.venom = venom();
    // Follows the four element flags so that the refresh works on this shot's values.
    shot.RefreshEffect();
    shot.triggerEffect = CompanionShot::HitEffects();
}
