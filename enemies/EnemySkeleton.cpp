/*
 * Supplies the steps that enemy kinds share: setting up from their EnemyKind row, playing clips,
 * finding a reachable point, and firing. A shot takes one of two paths: Fire takes an object from
 * ShotPool and hands it to BulletMovement with a filled MovementDat, while StraightShot and
 * TornadoShot launch a mover component kept on the pooled object itself. The helpers hold no state
 * of their own; what they change lives in the enemy, the record or the spawned object. Many
 * tolerate an absent animation player, clip, manager or object by doing nothing or returning null,
 * so a caller has to check a returned object before using it.
 */
#include "enemies/EnemySkeleton.h"

#include <array>
#include <cmath>

#include "battle/bars/Halo.h"
#include "battle/bars/HPBar.h"
#include "battle/bars/HpBarMgr.h"
#include "battle/enemy/NavSearch.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "battle/projectiles/Enemy_BulletTornado.h"
#include "battle/projectiles/ShotPool.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "player/hero/PersonControllerBase.h"

// Returns a shared wait object for 0.1 to 0.9 in steps of a tenth, and for exactly 1 and 2
// seconds. Other lengths give null, so the caller needs its own wait for those.
const eng::WaitForSeconds* SharedWait(float seconds) {
    static const std::array<const eng::WaitForSeconds*, 9> kTenths{
        &WaitForSecondsM::seconds_0_1_0, &WaitForSecondsM::seconds_0_2_0, &WaitForSecondsM::seconds_0_3_0,
        &WaitForSecondsM::seconds_0_4_0, &WaitForSecondsM::seconds_0_5_0, &WaitForSecondsM::seconds_0_6_0,
        &WaitForSecondsM::seconds_0_7_0, &WaitForSecondsM::seconds_0_8_0, &WaitForSecondsM::seconds_0_9_0,
    };
    if (seconds == 1.f) return &WaitForSecondsM::seconds_1_0_0;
    if (seconds == 2.f) return &WaitForSecondsM::seconds_2_0_0;
    const float tenths = seconds * 10.f;
    const float whole = std::round(tenths);
    // The range test comes before the cast and keeps the index within 0 to 8. The tolerance
    // absorbs float rounding: 0.3 scales to about 3 and picks entry 2, whereas 0.25 scales to 2.5,
    // lies half a step from its rounded value and falls through to null.
    if (whole >= 1.f && whole <= 9.f && std::fabs(tenths - whole) < 1e-4f)
        return kTenths[static_cast<size_t>(whole) - 1];
    return nullptr;
}

eng::Vector3 KindSkeleton::HeroPosition(const PersonControllerBase& hero) { return hero.transform().position(); }

eng::Vector3 KindSkeleton::RandomReachable(Enemy& e, const eng::Vector3& center, float range, float minDistance) {
    // The guard stays in scope until the search below has finished, so the search runs inside its
    // lifetime.
    const NavSearch::AgentOn on(e.agent.get());
    // When the search finds no point, the enemy's own position is returned, so the caller gets a
    // usable destination that amounts to staying put.
    return NavSearch::InDisc(e.agent.get(), center, range, minDistance).value_or(e.transform().position());
}

// Attack is read from the enemy at this moment, so the record has to be filled for the shot it
// belongs to.
void KindSkeleton::FillRecord(MovementDat& dat, Enemy& e, int movementType, float speed, std::string_view hitEffect,
                              std::string_view hitAudio) {
    dat.attack = e.attack();
    dat.movementType = movementType;
    dat.speed = speed;
    dat.hitEffect = std::string(hitEffect);
    dat.hitAudio = std::string(hitAudio);
    dat.source = &e;
}

// The speed is stored on the clip's state rather than on one playback, so it stays until it is set
// again.
void KindSkeleton::SetClipSpeed(Enemy& e, std::string_view clip, float speed) {
    if (!e.ani) return;
    if (eng::AnimationState* s = e.ani->GetClip(clip)) s->speed = speed;
}

// A size or height of zero in the row switches that part off. Without a bar manager, _hpBar keeps
// its earlier value.
void KindSkeleton::ShowHaloAndBar(Enemy& e, const EnemyKind& row) {
    if (row.haloSize > 0.f) {
        Halo::SetHalo(&e.gameObject(), 1, row.haloSize);
        Halo::SetHalo(&e.gameObject(), 0, row.haloSize);
    }
    if (row.barHeight > 0)
        if (HpBarMgr* bars = HpBarMgr::Instance()) e._hpBar = bars->CreateHpBar(&e.transform(), row.barHeight, 1.f);
}

void KindSkeleton::TuneBase(Enemy& e, const EnemyKind& row) {
    e.stiffnessDis = row.stiffnessDis;
    e.moveSpeed = row.moveSpeed;
    e.staticEnemy = row.staticEnemy;
    e.canShotHead = row.canShotHead;
    // One column of the row feeds both this flag and dropPill, so a kind cannot set them apart
    // here.
    e.noAttack = row.noAttackDropPill;
    e.dropPill = row.noAttackDropPill;
    e.hitShake = row.hitShake;
}

// A clip the model lacks is skipped, and whatever is playing carries on.
void KindSkeleton::Play(Enemy& e, std::string_view clip) {
    if (e.ani && e.ani->HasClip(clip)) e.ani->Play(clip);
}

void KindSkeleton::CrossFade(Enemy& e, std::string_view clip, float fade) {
    if (e.ani && e.ani->HasClip(clip)) e.ani->CrossFade(clip, fade);
}

eng::GameObject* KindSkeleton::Spawn(std::string_view templatePath, const eng::Vector3& position,
                                     const eng::Quaternion& rotation) {
    if (templatePath.empty()) return nullptr;
    return eng::Resources::Instantiate(templatePath, position, rotation);
}

// A null result means the pool gave no shot; the record is then not handed to any movement.
eng::GameObject* KindSkeleton::Fire(std::string_view bullet, const eng::Vector3& position,
                                    const eng::Quaternion& rotation, const MovementDatPtr& dat) {
    eng::GameObject* shot = ShotPool::Take(bullet, position, rotation);
    if (shot) BulletMovement::Create(shot, dat);
    return shot;
}

eng::GameObject* KindSkeleton::MuzzleAt(const std::vector<eng::ObjectPtr<eng::GameObject>>& points, size_t index,
                                        std::string_view kind) {
    // An index past the end and an empty slot are treated alike: with two points, index 2 logs the
    // error and returns null.
    eng::GameObject* p = index < points.size() ? points[index].get() : nullptr;
    if (!p)
        eng::Log::Error(std::string(kind) + ": no launch point " + std::to_string(index) + " on the template");
    return p;
}

// The stop does not depend on the clip, so a kind without "shoot" has its current animation halted
// and nothing started in its place.
void KindSkeleton::StopAndShoot(Enemy& e) {
    if (e.ani) e.ani->Stop();
    Play(e, "shoot");
}

// Accepts null, which lets FixedShot pass on a failed shot unchecked.
void KindSkeleton::LinkAttack(eng::GameObject* obj, Enemy& e) {
    if (obj)
        if (auto* hurt = obj->GetComponent<EnemyAttack>()) hurt->Init(&e);
}

namespace {
// A pooled shot of `bullet` moved by a `Mover` launched with `args`; a reused shot keeps the
// mover of its last flight.
template <class Mover, class... Args>
eng::GameObject* MoverShot(std::string_view bullet, const eng::Vector3& at, const eng::Quaternion& rotation,
                           Args... args) {
    eng::GameObject* b = ShotPool::Take(bullet, at, rotation);
    if (!b) return nullptr;
    // Looking for the mover first keeps a reused shot from gaining a second one; Launch then runs
    // on every use, new or reused, to give it this flight's arguments.
    auto* mover = b->GetComponent<Mover>();
    if (!mover) mover = b->AddComponent<Mover>();
    mover->Launch(args...);
    return b;
}
}  // namespace

eng::GameObject* KindSkeleton::StraightShot(std::string_view bullet, const eng::Vector3& at,
                                            const eng::Quaternion& rotation, float speed) {
    return MoverShot<Enemy_Bullet01>(bullet, at, rotation, speed);
}

eng::GameObject* KindSkeleton::TornadoShot(std::string_view bullet, const eng::Vector3& at,
                                           const eng::Quaternion& rotation) {
    eng::GameObject* b = MoverShot<Enemy_BulletTornado>(bullet, at, rotation, true);
    if (b) Halo::SetHalo(b, 0, 1.f);
    return b;
}

eng::GameObject* KindSkeleton::FixedShot(Enemy& e, std::string_view bullet, const eng::Vector3& at,
                                         const eng::Vector3& euler) {
    eng::GameObject* b = StraightShot(bullet, at, eng::Quat::Euler(euler), Enemy_Bullet01::kDefaultSpeed);
    LinkAttack(b, e);
    return b;
}

void KindSkeleton::FillMissileRecord(MovementDat& dat, Enemy& e) {
    // The record's own hit names are passed back in, so the refill leaves them as they were while
    // type and speed become 1 and 20.
    FillRecord(dat, e, 1, 20.f, dat.hitEffect, dat.hitAudio);
    dat.desEffect = "SpikyExplosionFire";
    dat.desEffect2 = "BoomTrail_effect";
    dat.desAudio = "etfx_explosion_bullet";
}

// The marker effect plays at the same point the record stores as its target, so the warning and
// the shot's data agree.
void KindSkeleton::MarkTarget(MovementDat& dat, const eng::Vector3& at, const eng::Vector3& target) {
    dat.launchPoint = at;
    dat.targetPoint = target;
    PlayEffect("atkTarget_effect", target);
}

void KindSkeleton::PlayEffect(std::string_view name, const eng::Vector3& at) {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, at);
}

void KindSkeleton::PlayEffect(std::string_view name, const eng::Vector3& at, const eng::Quaternion& rotation) {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, at, rotation);
}

void KindSkeleton::PlaySound(std::string_view name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}
