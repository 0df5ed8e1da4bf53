/*
 * Drives close-range enemies that reach the hero by walking, bouncing, lunging, sprinting, dashing
 * or pushing. Start passes the kind's row to the shared StartUp and, where timing matters, starts
 * a Logic coroutine. Logic sets flags and `moveSpeedScale` on a clock, and Update reads them each
 * frame to move. A wait may outlast the enemy, so the coroutines test for life again before
 * starting a new action. Contact goes through OnTriggerEnter to Hit; the splitting kinds then look
 * at the hit points left, make two children and set their own to zero.
 */
#include "enemies/melee/MeleeChasers.h"

#include <cmath>

#include "battle/projectiles/ShotPool.h"
#include "battle/room/Level.h"
#include "core/events/WaitForSecondsM.h"
#include "enemies/melee/Splits.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "player/hero/PersonControllerBase.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

constexpr float kLungeRange = 6.f;

// Height is left out because Razor's target carries the hero's height while its straight step
// keeps its own, so a full distance might never reach zero.
float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The distance to the room hero, or a negative value without one.
float HeroDistance(const Enemy& e) {
    PersonControllerBase* hero = K::Hero(e);
    // Callers have to test for d >= 0 before comparing with a range, since -1 would pass as closer
    // than any positive limit.
    return hero ? glm::length(K::HeroPosition(*hero) - e.transform().position()) : -1.f;
}

// Faces a horizontal direction (nothing for none).
void FaceFlat(eng::Transform& t, eng::Vector3 dir) {
    dir.y = 0.f;
    if (glm::length(dir) > 1e-5f) t.set_rotation(eng::Quat::LookRotation(glm::normalize(dir)));
}

void AgentEnabled(Enemy& e, bool on) {
    if (e.agent && e.agent->enabled() != on) e.agent->set_enabled(on);
}

// The spiders' stop-and-go routine; `trail` repeats WalkEffect while going.
template <class Spider>
eng::Routine StopAndGo(Spider& s, bool* trail) {
    // Each round stands for 0 to 1.5 s at speed scale 0, then goes for 1.5 s at scale 1. `s` and
    // `trail` are held across the waits, so both must outlive the routine; `trail` points at a
    // flag inside the spider itself.
    for (;;) {
        if (K::Alive(s)) {
            K::Play(s, "wait");
            s.moveSpeedScale = 0.f;
        }
        // Kept outside the life test, so a spider that died while walking still has its repeating
        // marks cancelled on the next round.
        if (trail && *trail) {
            s.CancelInvoke("WalkEffect");
            *trail = false;
        }
        co_await GameWait(eng::Random::Range(0.f, 1.5f));
        if (K::Alive(s)) {
            // Ending the old path first lets Chase set out for where the hero is now, not where it
            // was before the stop.
            s.set_moveEnd(true);
            s.Chase();
            s.moveSpeedScale = 1.f;
            K::Play(s, "running");
            if (trail && !*trail) {
                // A mark every 0.15 s gives about ten per 1.5 s run. The flag keeps a second
                // repeat from being started on top of the first.
                s.InvokeRepeating("WalkEffect", 0.f, 0.15f);
                *trail = true;
            }
        }
        co_await GameWait(1.5f);
    }
}

// A fire mark where the spider walked in its last frame, switched off (and so destroyed) after
// `hideTime`.
void DropMark(Enemy& e, const std::string& prefab, float hideTime) {
    if (!e.moving || prefab.empty()) return;
    eng::GameObject* mark = ShotPool::Take(prefab, e.transform().position(), eng::Quat::identity);
    if (!mark) return;
    K::LinkAttack(mark, e);
    // Gone after its time: back to the pool, or destroyed when its template is not pooled.
    ShotPool::Release(*mark, hideTime);
}

// Two children of `rowId` placed as the parent's split gives them, each given to `adjust`; then
// the parent dies.
template <class Adjust>
void Split(Enemy& parent, const char* rowId, bool parentRoomInHome, Adjust&& adjust) {
    for (int i = 0; i < 2; ++i)
        if (Enemy* child = splits::Child(parent, rowId, parentRoomInHome)) adjust(*child);
    // The parent goes to zero only after both children exist, because they take their place, and
    // in most cases their scale and heading, from it. A child that could not be made is skipped
    // and the parent still dies.
    parent.set_hp(0);
}

template <class Expected>
Expected* ChildAs(Enemy& child, const char* rowId) {
    // The row is data and may name another kind. The mismatch is logged and null returned, so the
    // caller leaves out the kind's own fields but can still place and scale the child.
    auto* k = dynamic_cast<Expected*>(&child);
    if (!k)
        eng::Log::Error("split row '", rowId, "' names '", child.name(), "', which is no ", std::string(Expected::kName));
    return k;
}

void ShrinkAndTurn(Enemy& child, const Enemy& parent, float shrink) {
    // The shrink is subtracted from each axis, not multiplied: a scale of 2 less 0.5 gives 1.5,
    // and the next split 1. Only the parent's yaw is passed on, so a tilt is not.
    child.transform().set_localScale(parent.transform().localScale() - eng::Vector3(shrink));
    child.transform().set_localRotation(eng::Quat::Euler(0.f, parent.transform().localEulerAngles().y, 0.f));
}

}  // namespace

// ---- the spiders ----

#define SPIDER_FRAME(Kind)                                    \
    void Kind::Update() {                                     \
        BaseUpdate();                                         \
        if (hp() > 0 && moveEnd()) Chase();                   \
    }                                                         \
    void Kind::Chase() {                                      \
        if (PersonControllerBase* hero = K::Hero(*this)) MoveTo(K::HeroPosition(*hero), true); \
    }                                                         \
    void Kind::Death() { Enemy::Death(); }

// The target is renewed only once the current path has ended, so between renewals the spider heads
// for an older hero position. Logic's restart cuts that short by ending the path itself.
SPIDER_FRAME(Spider01_division_Prime)
SPIDER_FRAME(Spider01_division_boss)
SPIDER_FRAME(Spider01_division)
#undef SPIDER_FRAME

void Spider01_division_Prime::Start() {
    RegisterInvoke("WalkEffect", &Spider01_division_Prime::WalkEffect);
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

eng::Routine Spider01_division_Prime::Logic() { return StopAndGo(*this, &_trail); }

void Spider01_division_Prime::WalkEffect() { DropMark(*this, firePrefab, kMarkTime); }

void Spider01_division_Prime::OnTriggerEnter(eng::Collider& other) {
    Hit(other);
    // Read after Hit, so the damage just taken counts. `_split` is set before the children are
    // made, so further contacts cannot split the same parent twice, and children given
    // `splitNumber` 0 stop here.
    if (_split || !splits::Due(hp(), hpMax()) || splitNumber < 1) return;
    _split = true;
    Split(*this, "29", true, [&](Enemy& child) {
        if (auto* s = ChildAs<Spider01_division_Prime>(child, "29")) s->splitNumber = 0;
        ShrinkAndTurn(child, *this, 0.2f);
    });
}

void Spider01_division_boss::Start() {
    RegisterInvoke("WalkEffect", &Spider01_division_boss::WalkEffect);
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

eng::Routine Spider01_division_boss::Logic() { return StopAndGo(*this, &_trail); }

void Spider01_division_boss::WalkEffect() { DropMark(*this, firePrefab, kMarkTime); }

void Spider01_division_boss::OnTriggerEnter(eng::Collider& other) {
    // A boss with no hit points left ignores contact altogether, so it neither takes a hit nor
    // splits.
    if (hp() < 1) return;
    Hit(other);
    if (_split || !splits::Due(hp(), hpMax()) || splitNumber < 1) return;
    _split = true;
    Split(*this, "32", false, [&](Enemy& child) {
        if (auto* s = ChildAs<Spider01_division_boss>(child, "32")) s->splitNumber = 0;
        ShrinkAndTurn(child, *this, 0.2f);
    });
}

void Spider01_division::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

// No flag is passed, so this spider runs the same rhythm without leaving marks.
eng::Routine Spider01_division::Logic() { return StopAndGo(*this, nullptr); }

void Spider01_division::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// ---- Husky, Husky_Prime: steered by the agent ----

namespace {

void AgentChase(Enemy& e) {
    if (!e.agent) return;
    if (e.hp() <= 0) {
        AgentEnabled(e, false);
        return;
    }
    // The agent turns the body as well as moving it, and that is set only when it is switched on.
    // The destination below is renewed each frame, so the chase follows a moving hero.
    if (!e.agent->enabled()) {
        e.agent->set_enabled(true);
        e.agent->updateRotation = true;
    }
    if (PersonControllerBase* hero = K::Hero(e)) e.agent->SetDestination(K::HeroPosition(*hero));
}

}  // namespace

void Husky::Start() { K::StartUp(*this, KindRow(kName), [] {}, [] {}, [] {}); }

void Husky::Update() {
    BaseUpdate();
    AgentChase(*this);
}

void Husky::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Husky::Death() { Enemy::Death(); }

void Husky_Prime::Start() { K::StartUp(*this, KindRow(kName), [] {}, [] {}, [] {}); }

void Husky_Prime::Update() {
    BaseUpdate();
    AgentChase(*this);
}

void Husky_Prime::OnTriggerEnter(eng::Collider& other) {
    Hit(other);
    if (_split || !splits::Due(hp(), hpMax())) return;
    _split = true;
    // The children get no change of size or heading here, unlike those of the other splitting
    // kinds.
    Split(*this, "0", true, [](Enemy&) {});
}

void Husky_Prime::Death() { Enemy::Death(); }

// ---- Husky_Boss: the bouncer ----

void Husky_Boss::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [] {});
    // Update writes the position directly, so the agent must be off or both would move the same
    // transform.
    AgentEnabled(*this, false);
    // It moves itself: the room's walls stop it (and it bounces off them).
    for (eng::Collider* c : gameObject().GetComponents<eng::Collider>()) c->walksNavMesh = false;
    FaceHero();
}

void Husky_Boss::FaceHero() {
    if (PersonControllerBase* hero = K::Hero(*this)) FaceFlat(transform(), K::HeroPosition(*hero) - transform().position());
}

void Husky_Boss::Update() {
    // Kept on the floor: a bouncer that sank is put back at height 0.
    eng::Vector3 p = transform().position();
    if (p.y < 0.f) {
        p.y = 0.f;
        transform().set_position(p);
    }
    // Update does not steer: the boss keeps going straight along its heading until a border or
    // FaceHero turns it.
    if (hp() > 0) transform().set_position(transform().position() + transform().forward() * (kSpeed * eng::Time::deltaTime()));
}

void Husky_Boss::Border(eng::Collider& border) {
    const std::string& tag = border.gameObject().tag();
    const bool z = tag == "borderZ";
    if (!z && tag != "borderX") return;
    Level* room = border.gameObject().GetComponentInParent<Level>();
    const eng::Vector3 at = border.transform().position();
    // Without a room the boss's own position is the reference, so a wall ahead on z still counts
    // as the far side and sends it back.
    const eng::Vector3 centre = room ? room->transform().position() : transform().position();
    _direction = transform().forward();
    // The sign is set from the wall's side, not flipped, so touching the same wall twice cannot
    // send the boss back out. With the centre at z 0 and a wall at z 10, heading (0.6, 0, 0.8)
    // becomes (0.6, 0, -0.8), and a second contact leaves it so.
    if (z) _direction.z = at.z > centre.z ? -std::fabs(_direction.z) : std::fabs(_direction.z);
    else _direction.x = at.x > centre.x ? -std::fabs(_direction.x) : std::fabs(_direction.x);
    _direction.y = 0.f;
    FaceFlat(transform(), _direction);
    // Every fourth border contact replaces the bounce with a turn towards the hero, so it cannot
    // circle the room for ever without coming near.
    if (++collisionTimes >= 4) {
        collisionTimes = 0;
        FaceHero();
    }
}

void Husky_Boss::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.collider) Border(*collision.collider);
}

void Husky_Boss::OnTriggerEnter(eng::Collider& other) {
    Border(other);
    Hit(other);
    if (_split || !splits::Due(hp(), hpMax()) || splitNumber <= 0) return;
    _split = true;
    Split(*this, "14", false, [&](Enemy& child) {
        // Each generation has one split less: a boss with 2 leaves two with 1, and each of those
        // two with 0, which die without splitting.
        if (auto* b = ChildAs<Husky_Boss>(child, "14")) b->splitNumber = splitNumber - 1;
        ShrinkAndTurn(child, *this, 0.5f);
    });
}

void Husky_Boss::Death() { Enemy::Death(); }

// ---- HuskyBig, Lizard: the lunge ----

namespace {

template <class Lunger>
eng::Routine Lunge(Lunger& k, bool shootClip) {
    co_await W::seconds_1_0_0;
    for (;;) {
        const float d = HeroDistance(k);
        if (d >= 0.f && d < kLungeRange) {
            // Ending the path and setting `_attacking` together make it stand for the 1 s wind-up,
            // as Update starts no new path while the flag is set.
            k.set_moveEnd(true);
            k._attacking = true;
            K::LookAtHero(k);
            co_await W::seconds_1_0_0;
            if (K::Alive(k)) {
                K::LookAtHero(k);
                // Clearing the flag lets Update start a path on its next frame, now at the lunge
                // speed. That path aims at the hero's position at that moment, so a hero who steps
                // aside can be missed. With the waits of 1, 1.1 and 1 s, the range is tested again
                // 3.1 s after a lunge begins.
                k._attacking = false;
                k.moveSpeedScale = Lunger::kLungeScale;
                if (shootClip) K::Play(k, "shoot");
            }
            co_await GameWait(1.1f);
            if (K::Alive(k)) {
                k.moveSpeedScale = 1.f;
                K::Play(k, "running");
            }
        }
        co_await W::seconds_1_0_0;
    }
}

}  // namespace

#define LUNGER(Kind, shootClip)                                                                         \
    void Kind::Start() { K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); }); } \
    void Kind::Update() {                                                                               \
        BaseUpdate();                                                                                   \
        if (hp() <= 0 || !moveEnd() || _attacking) return;                                              \
        if (PersonControllerBase* hero = K::Hero(*this)) MoveTo(K::HeroPosition(*hero), true);          \
    }                                                                                                   \
    void Kind::OnTriggerEnter(eng::Collider& other) { Hit(other); }                                     \
    eng::Routine Kind::Logic() { return Lunge(*this, shootClip); }                                      \
    void Kind::Death() { Enemy::Death(); }

LUNGER(HuskyBig, false)
LUNGER(Lizard, true)
#undef LUNGER

// ---- Spear: the sprint ----

void Spear::Start() {
    K::StartUp(
        *this, KindRow(kName), [] {}, [&] { K::SetClipSpeed(*this, "shoot", 2.f); },
        [&] { StartCoroutine(Logic()); });
}

void Spear::Update() {
    BaseUpdate();
    if (hp() <= 0) return;
    PersonControllerBase* hero = K::Hero(*this);
    if (!hero) return;
    const eng::Vector3 target = K::HeroPosition(*hero);
    if (!_attacking && glm::length(target - transform().position()) > atkDis) {
        if (agent) {
            if (!agent->isActiveAndEnabled()) agent->set_enabled(true);
            // The step is the whole gap times the frame time, so the approach slows as it closes:
            // 10 units away it moves at 10 units per second, 5 away at 5.
            agent->Move((target - transform().position()) * eng::Time::deltaTime());
        }
        LookTo(target);
    } else if (_sprint) {
        // During the 0.7 s wind-up `_attacking` is set but `_sprint` is not, so neither branch
        // runs and it stands. Once sprinting it follows the hero at any distance.
        MoveTo(target, true);
    }
}

eng::Routine Spear::Logic() {
    co_await W::seconds_0_2_0;
    for (;;) {
        const float d = HeroDistance(*this);
        if (d >= 0.f && d < atkDis) {
            _attacking = true;
            co_await W::seconds_0_7_0;
            if (K::Alive(*this)) {
                K::LookAtHero(*this);
                _sprint = true;
                moveSpeedScale = 3.f;
                K::Play(*this, "shoot");
            }
            co_await W::seconds_1_0_0;
            if (K::Alive(*this)) {
                _attacking = false;
                _sprint = false;
                // Drops the sprint's path, which would otherwise go on after the attack is over.
                set_moveEnd(true);
                moveSpeedScale = 1.f;
                K::Play(*this, "running");
            }
        }
        co_await W::seconds_0_2_0;
    }
}

void Spear::OnTriggerEnter(eng::Collider& other) {
    Hit(other);
    if (hp() <= 0 && agent && agent->enabled()) agent->isStopped = true;
}

void Spear::Death() { Enemy::Death(); }

// ---- Razor: the dash ----

eng::Vector3 Razor::DashTarget(const eng::Vector3& self, const eng::Vector3& hero) {
    eng::Vector3 d = hero - self;
    d.y = 0.f;
    const float len = glm::length(d);
    // Stops a division by zero; Update sees the target on its own spot and skips the dash.
    if (len < 1e-4f) return self;
    d /= len;
    // From x = 0, a hero at x = 6 gives 11, a dash through and 5 beyond. A hero at x = 1 gives -4,
    // so a Razor that is too close backs away.
    return len < 2.f ? hero - 5.f * d : hero + 5.f * d;
}

void Razor::Start() {
    K::StartUp(
        *this, KindRow(kName), [] {}, [&] { K::SetClipSpeed(*this, "shoot", 1.f); },
        [&] { StartCoroutine(Logic()); });
}

void Razor::Blades(bool on) {
    for (auto& c : colliders_weap)
        if (c) c->set_enabled(on);
}

void Razor::Update() {
    BaseUpdate();
    if (hp() <= 0) return;
    PersonControllerBase* hero = K::Hero(*this);
    if (!_attacking) {
        if (hero) LookTo(K::HeroPosition(*hero));
        return;
    }
    AgentEnabled(*this, true);
    // A dash already on a path is not aimed again; the target is worked out anew only when no path
    // is running.
    if (!moveEnd()) return;
    if (hero) t_targetPos = DashTarget(transform().position(), K::HeroPosition(*hero));
    const eng::Vector3 p = transform().position();
    if (Flat(p, t_targetPos) < 1e-3f) return;  // the hero on its spot: no dash
    // A partial path would end short of the target, so anything but a complete one falls through
    // to the straight step below.
    if (agent && agent->CalculatePath(t_targetPos, _scratchPath) &&
        _scratchPath.status == eng::NavMeshPathStatus::Complete) {
        MoveTo(t_targetPos, false);
        AgentEnabled(*this, true);
        return;
    }
    eng::Vector3 to = t_targetPos - p;
    to.y = 0.f;
    const float step = moveSpeed * moveSpeedScale * eng::Time::deltaTime();
    const float len = glm::length(to);
    // Landing exactly when the rest fits in one step prevents overshoot and also avoids dividing
    // by a zero length. At speed 3, scale 8 and a 0.02 s frame the step is 0.48.
    transform().set_position(len <= step ? eng::Vector3(t_targetPos.x, p.y, t_targetPos.z) : p + to * (step / len));
}

eng::Routine Razor::Logic() {
    co_await W::seconds_0_2_0;
    for (;;) {
        // Ends what is left of the last dash, which has run at normal speed since `_attacking` was
        // cleared. A round takes 1.2 to 2 s: 0.1 with the blades off, 0.2 to 1 waiting, 0.7
        // dashing and 0.2 resting.
        set_moveEnd(true);
        Blades(false);
        co_await W::seconds_0_1_0;
        Blades(true);
        co_await GameWait(eng::Random::Range(0.2f, 1.f));
        if (K::Alive(*this)) {
            _attacking = true;
            K::LookAtHero(*this);
            moveSpeedScale = 8.f;
            K::Play(*this, "shoot");
        }
        co_await W::seconds_0_7_0;
        _attacking = false;
        if (K::Alive(*this)) {
            moveSpeedScale = 1.f;
            K::Play(*this, "wait");
        }
        co_await W::seconds_0_2_0;
    }
}

void Razor::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Razor::Death() { Enemy::Death(); }

// ---- Guard_B: the push ----

void Guard_B::Start() {
    K::StartUp(
        *this, KindRow(kName), [] {}, [&] { K::SetClipSpeed(*this, "attack", 2.f); },
        [&] { StartCoroutine(Logic()); });
}

void Guard_B::Update() {
    BaseUpdate();
    if (hp() <= 0) return;
    if (!_attacking) {
        K::LookAtHero(*this);
    } else if (agent && agent->enabled() && eng::Time::timeScale() > 0.f) {
        // `kPush` is a distance per frame, not per second, so the time scale is tested to keep a
        // paused game from moving it. The heading stays as it was when the attack began, since the
        // hero is looked at only between pushes.
        agent->Move(transform().forward() * kPush);
    }
}

eng::Routine Guard_B::Logic() {
    K::Play(*this, "running");
    co_await W::seconds_2_0_0;
    for (;;) {
        if (K::Alive(*this)) {
            K::Play(*this, "attack");
            // The agent is on only for the 0.5 s push, and Update moves it only while it is
            // enabled. A death in the middle skips the reset below, but Update's hit point test
            // already ends the push.
            AgentEnabled(*this, true);
            _attacking = true;
        }
        co_await W::seconds_0_5_0;
        if (K::Alive(*this)) {
            AgentEnabled(*this, false);
            _attacking = false;
            K::CrossFade(*this, "running");
        }
        co_await W::seconds_2_0_0;
    }
}

void Guard_B::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Guard_B::Death() { Enemy::Death(); }
