/*
 * Runs enemies that travel by leaps, hops, straight lunges and charges, and that fire, slam or
 * split between moves. Each Start hands set-up callbacks to the shared skeleton and starts Logic,
 * an endless coroutine that picks a move, waits out its stages and rests. Where a leap needs
 * movement on each frame, Logic only sets a target and the _jump flag; Update reads them to slide,
 * and OnTriggerEnter reads the flag to ignore contacts in the air. The other jumps are tweens
 * started by the coroutine. Since an enemy can die during a wait, many stages test for life again
 * after it.
 */
#include "enemies/hoppers/Hoppers.h"

#include <cmath>
#include <functional>

#include "battle/enemy/NavSearch.h"
#include "battle/projectiles/BulletMovement.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "enemies/melee/Splits.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "player/hero/PersonControllerBase.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

constexpr const char* kJumpSound = "MonsterSkillByJump";
constexpr float kMinLeap = 3.f;

// Sound is optional: without an audio manager the call does nothing and the move goes on. Effect
// below treats a missing effect manager in the same way.
void PlaySound(const char* name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}

void Effect(const char* name, const eng::Vector3& at, const eng::Quaternion& rotation = eng::Quat::identity) {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, at, rotation);
}

// Writes the flag only when it changes, so routines can call this after each search or stage
// without toggling the agent. The slides and tweens here set the transform themselves, which is
// why the agent is kept off around them.
void AgentEnabled(Enemy& e, bool on) {
    if (e.agent && e.agent->enabled() != on) e.agent->set_enabled(on);
}

void ColliderOn(const eng::ObjectPtr<eng::BoxCollider>& box, bool on) {
    if (box) box->set_enabled(on);
}

// Gives 0 when there is no animation component or no such clip, so a wait or hop timed from the
// result then lasts no time instead of failing.
float ClipLength(const Enemy& e, std::string_view clip) {
    const eng::AnimationState* s = e.ani ? e.ani->GetClip(clip) : nullptr;
    return s ? s->length() : 0.f;
}

// The last corner of the agent's path to `target`, or nothing without a path (no agent, off the
// mesh, no corner). The agent is on only for the query.
bool LastCorner(Enemy& e, const eng::Vector3& target, eng::Vector3& out) {
    // Only an Invalid path is refused here. A path that stops short of the target still counts,
    // and its last corner becomes the landing point, so callers must use `out` and not the point
    // they asked for.
    if (!e.agent) return false;
    const NavSearch::AgentOn on(e.agent.get());
    // One path object serves every enemy. That works because the corner is copied to `out` before
    // returning and no coroutine suspends inside this function, so the next search can overwrite
    // it freely.
    static eng::NavMeshPath path;  // kept between searches, so a hop's search allocates nothing
    if (!e.agent->CalculatePath(target, path) || path.status == eng::NavMeshPathStatus::Invalid || path.corners.empty())
        return false;
    out = path.corners.back();
    return true;
}

// A slide straight toward `target` by `speed` × the frame time, stopping on it.
void SlideTo(Enemy& e, const eng::Vector3& target, float speed) {
    const eng::Vector3 p = e.transform().position();
    eng::Vector3 to = target - p;
    // Height is left out of both the distance and the move, so the enemy keeps its own y and the
    // jump's rise has to come from the clip.
    to.y = 0.f;
    const float len = glm::length(to);
    const float step = speed * eng::Time::deltaTime();
    if (len < 1e-5f) return;
    // Snapping when the rest is no longer than one step prevents overshoot and jitter around the
    // target. At speed 9 and a 0.02 s frame the step is 0.18: with 1 unit left it moves 0.18, with
    // 0.1 left it lands exactly on the target's x and z.
    e.transform().set_position(len <= step ? eng::Vector3(target.x, p.y, target.z) : p + to * (step / len));
}

// The point `distance` from the enemy toward the hero (the enemy's own place with the hero on it).
eng::Vector3 TowardHero(const Enemy& e, const PersonControllerBase& hero, float distance) {
    // The distance isn't capped at the hero. With the hero 2 units away and a distance of 6, the
    // point lies 4 units behind the hero, so a lunge toward it passes through.
    const eng::Vector3 p = e.transform().position();
    eng::Vector3 d = K::HeroPosition(hero) - p;
    d.y = 0.f;
    const float len = glm::length(d);
    return len < 1e-5f ? p : p + d * (distance / len);
}

// The arc hop: through the start, the midpoint raised by 2, and the end, linear, not turning.
void Hop(Enemy& e, const eng::Vector3& to, float seconds) {
    // The path is two straight legs, not a curve. From (0, 0, 0) to (4, 0, 0) it goes through (2,
    // 2, 0). Linear easing keeps the pace even over the whole time.
    const eng::Vector3 from = e.transform().position();
    const eng::Vector3 mid = (from + to) * 0.5f + eng::Vector3(0.f, 2.f, 0.f);
    eng::Tween::Path(e.transform(), {from, mid, to}, seconds, eng::PathType::Linear).SetEase(eng::Ease::Linear);
}

// Full 3D distance, height included. The -1 for no hero lets a caller reject that case with a
// simple `> 0` test, as Weights does.
float HeroDistance(const Enemy& e) {
    PersonControllerBase* hero = K::Hero(e);
    return hero ? glm::length(K::HeroPosition(*hero) - e.transform().position()) : -1.f;
}

// ---- the leap of the heavy armours ----

template <class Armor>
eng::Routine Leap(Armor& k, std::function<void(const eng::Vector3&)> lookTo) {
    // `lookTo` is taken by value so that the coroutine frame owns it; a reference to the caller's
    // temporary would dangle after the first suspension. The enemy itself is held by reference and
    // must outlive the routine.
    AgentEnabled(k, false);
    ColliderOn(k.boxCollider, false);
    K::Play(k, "drop");
    co_await W::seconds_0_4_0;
    ColliderOn(k.boxCollider, true);
    K::Play(k, "wait");
    // A random rest before the first cycle, so armours that start together don't leap in step.
    co_await GameWait(eng::Random::Range(0.f, 3.f));
    for (;;) {
        // Each stage has its own life test while the waits run regardless. A dead armour therefore
        // idles through the cycle without leaping or firing.
        if (K::Alive(k)) {
            k.set_moveEnd(true);
            // The landing point is fixed here, half a second before take-off, and isn't updated
            // afterwards, so the turn toward it shows where the armour will come down.
            k._jumpTargetPos = K::RandomReachable(k, k.transform().position(), k.range, kMinLeap);
            AgentEnabled(k, false);
            lookTo(k._jumpTargetPos);
        }
        co_await W::seconds_0_5_0;
        if (K::Alive(k)) {
            // From here until landing, 0.7 + 0.4 = 1.1 s later, Update slides the armour to the
            // target. If it arrives early it stays on the spot until the flag clears.
            k._jump = true;
            k.staticEnemy = true;
            K::Play(k, "jump");
            ColliderOn(k.boxCollider, false);
            PlaySound(kJumpSound);
        }
        co_await W::seconds_0_7_0;
        if (K::Alive(k)) K::Play(k, "drop");
        co_await W::seconds_0_4_0;
        if (K::Alive(k)) {
            ColliderOn(k.boxCollider, true);
            k._jump = false;
            for (size_t i = 0; i < k.lanchPoints.size(); ++i) {
                // Even means the index in the list: with five muzzles 0, 2 and 4 fire. Empty
                // entries are skipped but still count toward the index.
                if (Armor::kEvenMuzzlesOnly && i % 2 != 0) continue;
                eng::GameObject* m = k.lanchPoints[i].get();
                if (!m) continue;
                Effect("PE_ConfettiDirectionalRainbow", m->transform().position(), m->transform().rotation());
                K::Fire(k.bullet, m->transform().position(), m->transform().rotation(), k._bulletDat);
            }
            k.staticEnemy = false;
            K::Play(k, "wait");
        }
        co_await GameWait(k.fireCD);
    }
}

// ---- the arc hops of Marbles_1 and Marbles_2 ----

eng::Routine Hopping(Enemy& e, bool hopWithoutLifeTest) {
    AgentEnabled(e, false);
    K::Play(e, "wait");
    K::SetClipSpeed(e, "jump_right", 2.f);
    K::SetClipSpeed(e, "jump_left", 2.f);
    co_await W::seconds_1_0_0;
    for (;;) {
        eng::Vector3 target;
        bool found = false;
        if (K::Alive(e)) {
            // A random point in a disc of radius 5, with small sideways offsets widened. Standing
            // at x = 10 with v.x = -0.7, the offset becomes -2 and the path is asked for x = 8.
            const glm::vec2 v = 5.f * eng::Random::insideUnitCircle();
            const eng::Vector3 p = e.transform().position();
            found = LastCorner(e, eng::Vector3(p.x + Marbles_1::SnapOffsetX(v.x), 0.f, p.z + v.y), target);
            AgentEnabled(e, false);
            if (found) {
                // The clip follows the side of the path's end, not of the requested point, since
                // the path may end elsewhere. An equal x plays "jump_left".
                K::Play(e, p.x < target.x ? "jump_right" : "jump_left");
                PlaySound(kJumpSound);
            }
        }
        // Reached both by a dead enemy and by one without a path. The wait is what makes the loop
        // suspend; without it `continue` would spin forever inside one frame.
        if (!found) {
            co_await W::seconds_1_0_0;
            continue;
        }
        co_await GameWait(0.15f);
        if (hopWithoutLifeTest || K::Alive(e)) {
            // Timed from "jump_right" whichever clip plays. The 0.25 goes with the clip speed of 2
            // set above, as 0.5 goes with speed 1 in Marbles_3, so change speed and factor
            // together.
            const float t = 0.25f * ClipLength(e, "jump_right");
            Hop(e, target, t);
            AgentEnabled(e, false);
            co_await GameWait(t);
        }
        if (hopWithoutLifeTest || K::Alive(e)) K::Play(e, "wait");
        AgentEnabled(e, false);
        co_await W::seconds_1_0_0;
    }
}

}  // namespace

// ---- Heavy_armor01, Heavy_armor01_Prime ----

#define HEAVY_ARMOR_BODY(Kind)                                                                                 \
    void Kind::Start() {                                                                                       \
        K::StartUp(                                                                                            \
            *this, KindRow(kName),                                                                             \
            [&] { K::FillRecord(*_bulletDat, *this, 0, 7.5f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, \
            [] {}, [&] { StartCoroutine(Logic()); });                                                          \
    }                                                                                                          \
    void Kind::Update() {                                                                                      \
        BaseUpdate();                                                                                          \
        if (_jump) SlideTo(*this, _jumpTargetPos, moveSpeed * 1.5f);                                           \
    }                                                                                                          \
    void Kind::OnTriggerEnter(eng::Collider& other) {                                                          \
        if (!_jump) Hit(other);                                                                                \
    }                                                                                                          \
    eng::Routine Kind::Logic() {                                                                               \
        return Leap(*this, [this](const eng::Vector3& p) { LookTo(p); });                                     \
    }                                                                                                          \
    void Kind::Death() { Enemy::Death(); }

// Both armours get identical bodies and differ only in name and kEvenMuzzlesOnly. Logic and Update
// share _jump and _jumpTargetPos: the routine writes them, the frame update slides at 1.5 times
// moveSpeed, and contacts are passed to Hit only while _jump is false.
HEAVY_ARMOR_BODY(Heavy_armor01)
HEAVY_ARMOR_BODY(Heavy_armor01_Prime)
#undef HEAVY_ARMOR_BODY

// ---- Marbles_1, Marbles_2 ----

float Marbles_1::SnapOffsetX(float x) {
    // The bounds are strict: 0.4 gives 2, -1.9 gives -2, 3.5 stays, and exactly 0 passes through
    // unchanged.
    if (x > 0.f && x < 2.f) return 2.f;
    if (x < 0.f && x > -2.f) return -2.f;
    return x;
}

void Marbles_1::Start() { K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); }); }
void Marbles_1::OnTriggerEnter(eng::Collider& other) { Hit(other); }
eng::Routine Marbles_1::Logic() { return Hopping(*this, false); }
void Marbles_1::Death() { Enemy::Death(); }

void Marbles_2::Start() { K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); }); }

void Marbles_2::OnTriggerEnter(eng::Collider& other) {
    // The hit comes first so that the split test sees the health left after this contact.
    Hit(other);
    if (_split || !splits::Due(hp(), hpMax())) return;
    // Latched before the children are made, so later contacts can't split the same enemy again.
    _split = true;
    for (int i = 0; i < 2; ++i) splits::Child(*this, "3", false);
    set_hp(0);
}

eng::Routine Marbles_2::Logic() { return Hopping(*this, true); }
void Marbles_2::Death() { Enemy::Death(); }

// ---- Marbles_3 ----

void Marbles_3::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 5.f, "BulletExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Marbles_3::Update() { BaseUpdate(); }

void Marbles_3::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Marbles_3::CreateBullet(const eng::Vector3& position, const eng::Vector3& euler) {
    // Every bullet gets a clone because Logic rewrites `bounces` between attacks; with a shared
    // record, bullets still in flight would change their behaviour.
    K::Fire(bullet, position, eng::Quat::Euler(euler), _bulletDat->Clone());
}

void Marbles_3::Single() {
    if (!lanchPoint) return;
    const eng::Transform& m = lanchPoint->transform();
    Effect("PE_SoftPunchHeavy", m.position(), m.rotation());
    CreateBullet(m.position(), m.eulerAngles());
}

void Marbles_3::Volley() {
    for (const auto& hand : lanchPoints_hand)
        if (hand) Effect("PE_SoftPunchHeavy", hand->transform().position(), hand->transform().rotation());
    // Single fires the middle bullet and plays the muzzle effect once for the whole volley. The
    // two side bullets follow at 30 degrees either way: a muzzle yaw of 90 gives 90, 60 and 120.
    Single();
    if (!lanchPoint) return;
    const eng::Transform& m = lanchPoint->transform();
    CreateBullet(m.position(), m.eulerAngles() - eng::Vector3(0.f, 30.f, 0.f));
    CreateBullet(m.position(), m.eulerAngles() + eng::Vector3(0.f, 30.f, 0.f));
}

eng::Routine Marbles_3::Logic() {
    AgentEnabled(*this, false);
    K::Play(*this, "wait");
    K::SetClipSpeed(*this, "jump_right", 1.f);
    K::SetClipSpeed(*this, "jump_left", 1.f);
    K::LookAtHero(*this);
    co_await W::seconds_1_0_0;
    for (;;) {
        K::LookAtHero(*this);
        PersonControllerBase* hero = K::Hero(*this);
        // Tested once per cycle: a hop or burst that has begun runs to its end. Without a hero the
        // routine just rests and looks again a second later.
        if (K::Alive(*this) && hero) {
            if (HeroDistance(*this) > kNear) {
                eng::Vector3 target;
                // With the hero 25 away the requested point is 10 along the line to it. Without a
                // path this cycle does nothing but rest; it doesn't fall back to shooting.
                if (LastCorner(*this, TowardHero(*this, *hero, kNear), target)) {
                    K::Play(*this, "jump_left");
                    PlaySound(kJumpSound);
                    co_await GameWait(0.15f);
                    const float t = 0.5f * ClipLength(*this, "jump_left");
                    Hop(*this, target, t);
                    co_await GameWait(t);
                    K::Play(*this, "wait");
                }
            } else if (eng::Random::Range(0, 100) >= 50) {
                // Must be set before the first shot, as each bullet copies the record when it is
                // fired. The roll runs from 0 to 99, so both attacks are equally likely.
                _bulletDat->bounces = 2;
                for (int i = 0; i < 5; ++i) {
                    Single();
                    co_await W::seconds_0_2_0;
                }
            } else {
                _bulletDat->bounces = 0;
                K::Play(*this, "shoot");
                co_await W::seconds_0_5_0;
                for (int i = 0; i < 3; ++i) {
                    Volley();
                    co_await W::seconds_0_2_0;
                }
            }
            K::LookAtHero(*this);
        }
        co_await W::seconds_1_0_0;
    }
}

void Marbles_3::Death() { Enemy::Death(); }

// ---- Weights ----

void Weights::Start() {
    K::StartUp(
        *this, KindRow(kName), [] {}, [&] { K::SetClipSpeed(*this, "running", 1.5f); },
        [&] { StartCoroutine(Logic()); });
}

void Weights::Update() { BaseUpdate(); }

void Weights::OnTriggerEnter(eng::Collider& other) {
    Hit(other);
    // The lunge is a tween that runs on by itself, so it has to be killed here or the body would
    // keep gliding after the fatal hit.
    if (hp() <= 0) eng::Tween::Kill(gameObject());
}

eng::Routine Weights::Logic() {
    AgentEnabled(*this, false);
    K::Play(*this, "wait");
    K::LookAtHero(*this);
    co_await W::seconds_1_0_0;
    for (;;) {
        PersonControllerBase* hero = K::Hero(*this);
        eng::Vector3 end;
        if (K::Alive(*this) && hero) {
            K::LookAtHero(*this);
            // Refuses both a missing hero (-1) and one at exactly the same place (0), where there
            // is no direction to lunge in.
            if (HeroDistance(*this) > 0.f && LastCorner(*this, TowardHero(*this, *hero, kStride), end)) {
                K::Play(*this, "running");
                PlaySound(kJumpSound);
                // Steps follow the clip, but the lunge always takes 1 s. With a clip length of 1
                // the quarter is 0.25: the lunge runs from 0.25 to 1.25, the slam effect comes at
                // 0.5, "wait" at 0.75 and the next cycle at 1.75, after the lunge has ended.
                const float quarter = ClipLength(*this, "running") / 4.f;
                co_await GameWait(quarter);
                if (K::Alive(*this))
                    eng::Tween::Move(transform(), end, 1.f).SetEase(eng::Ease::Linear);
                co_await GameWait(quarter);
                Effect("CartoonyBodySlam", transform().position());
                co_await GameWait(quarter);
                if (K::Alive(*this)) K::Play(*this, "wait");
            }
        }
        K::LookAtHero(*this);
        co_await W::seconds_1_0_0;
    }
}

void Weights::Death() { Enemy::Death(); }

// ---- Gouki ----

void Gouki::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 7.5f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Gouki::Update() {
    BaseUpdate();
    // Placed before the health and hero tests, so a slide under way doesn't depend on either.
    if (_jump) SlideTo(*this, _jumpTargetPos, moveSpeed * 3.f);
    PersonControllerBase* hero = K::Hero(*this);
    if (hp() <= 0 || !hero) return;
    // Both flags are needed to chase. The slam also sets moveEnd, but with _attacking false it
    // goes on facing the hero instead of running at it.
    if (moveEnd() && _attacking) {
        MoveTo(K::HeroPosition(*hero), true);
    } else if (!_jump) {
        LookTo(K::HeroPosition(*hero));
        // Facing a hero at another height can tilt the body, so pitch and roll are dropped and
        // only the yaw is kept.
        const eng::Vector3 e = transform().eulerAngles();
        if (e.x != 0.f) transform().set_rotation(eng::Quat::Euler(0.f, e.y, 0.f));
    }
}

void Gouki::OnTriggerEnter(eng::Collider& other) {
    if (!_jump) Hit(other);
}

eng::Routine Gouki::Logic() {
    ColliderOn(boxCollider, false);
    AgentEnabled(*this, false);
    K::Play(*this, "wait");
    ColliderOn(boxCollider, true);
    co_await GameWait(eng::Random::Range(0.f, 2.f));
    for (;;) {
        // The upper bound is exclusive, so the draw is 0 to 3 and `default` stands for 3. Moves
        // are drawn independently and may repeat.
        lastMove = eng::Random::Range(0, 4);
        ++movesDrawn;
        switch (lastMove) {
            case 0:  // jump and slam
                if (K::Alive(*this)) set_moveEnd(true);
                co_await W::seconds_0_5_0;
                if (K::Alive(*this)) {
                    staticEnemy = true;
                    K::Play(*this, "jump");
                    PlaySound(kJumpSound);
                }
                co_await W::seconds_0_7_0;
                if (K::Alive(*this)) {
                    // One path query to the hero's place; its own place without a path.
                    _jumpTargetPos = transform().position();
                    // The hero's place is read now, not at take-off, and then stays fixed, so the
                    // hero can still step away from the slam.
                    if (PersonControllerBase* hero = K::Hero(*this)) {
                        eng::Vector3 end;
                        if (LastCorner(*this, K::HeroPosition(*hero), end)) _jumpTargetPos = end;
                    }
                    AgentEnabled(*this, false);
                    ColliderOn(boxCollider, false);
                    // The slide lasts 0.7 + 0.2 = 0.9 s. At 9 units per second that covers 8.1
                    // units, so a target farther off is not reached and the slam happens where the
                    // slide stops.
                    _jump = true;
                }
                co_await W::seconds_0_7_0;
                if (K::Alive(*this)) {
                    // The collider is back 0.2 s before landing, but OnTriggerEnter ignores
                    // contacts until _jump clears below.
                    ColliderOn(boxCollider, true);
                    K::Play(*this, "drop");
                }
                co_await W::seconds_0_2_0;
                if (K::Alive(*this)) {
                    if (eng::Camera* cam = eng::Camera::main())
                        eng::Tween::ShakeRotation(cam->transform(), eng::Vector3(0.f, 0.f, 0.8f), 1.f);
                    Effect("SpikyExplosionFire_big", transform().position());
                    _jump = false;
                    K::Play(*this, "wait");
                }
                break;
            case 1:  // aimed burst
                K::LookAtHero(*this);
                co_await W::seconds_2_0_0;
                // This `break` leaves the switch, not the outer loop, so the routine still goes
                // through the rest at the bottom.
                if (!K::Alive(*this)) break;
                K::Play(*this, "shoot");
                co_await W::seconds_0_1_0;
                for (int i = 0; i < 8; ++i) {
                    if (lanchPoints) {
                        // Drawn anew for each shot, as whole degrees from -40 to 39. It is
                        // subtracted, so r = -40 turns the shot by +40. The muzzle is read each
                        // time too, so the burst follows Gouki as Update turns it to the hero.
                        const int r = eng::Random::Range(-40, 40);
                        const eng::Vector3 euler =
                            lanchPoints->transform().eulerAngles() - eng::Vector3(0.f, static_cast<float>(r), 0.f);
                        K::Fire(bullet, lanchPoints->transform().position(), eng::Quat::Euler(euler), _bulletDat);
                    }
                    co_await W::seconds_0_1_0;
                }
                break;
            case 2:  // ground wave, without the life test
                K::LookAtHero(*this);
                co_await W::seconds_2_0_0;
                K::Play(*this, "shoot");
                co_await W::seconds_0_1_0;
                if (lanchPoints)
                    K::Fire(bulletWave, lanchPoints->transform().position(), lanchPoints->transform().rotation(),
                            _bulletDat);
                break;
            default:  // three charges
                co_await W::seconds_1_0_0;
                // One second precedes each charge and each lasts 0.7 s, so the move takes 3 × 1.7
                // = 5.1 s before the final rest.
                for (int i = 0; i < 3; ++i) {
                    if (i > 0) co_await W::seconds_1_0_0;
                    if (K::Alive(*this)) {
                        K::LookAtHero(*this);
                        // These fields hand the movement to Update, which runs at the hero's
                        // current place every frame while they are set. Clearing _attacking after
                        // 0.7 s returns it to plain facing, and the speed scale must go back to 1
                        // with it.
                        _attacking = true;
                        set_moveEnd(true);
                        moveSpeedScale = 6.f;
                        K::Play(*this, "attack");
                    }
                    co_await W::seconds_0_7_0;
                    if (K::Alive(*this)) {
                        moveSpeedScale = 1.f;
                        K::Play(*this, "running");
                        _attacking = false;
                    }
                }
                break;
        }
        co_await GameWait(fireCD);
    }
}

void Gouki::Death() { Enemy::Death(); }
