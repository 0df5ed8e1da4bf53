/*
 * Moves and fires the airborne enemies by splitting each one into a timed routine and a per-frame
 * step. Logic waits, sets shooting and shootingReady, plays clips and fires; Update passes those
 * two flags to FlyerStep, which turns them into motion. Start hands StartUp the callback that
 * launches Logic and, for the kinds that shoot, one that fills the bullet record their shots
 * share. The Logic loops have no exit on death, so after a wait they test life again before
 * acting, while FlyerStep does nothing once hp is 0.
 */
#include "enemies/flyers/Flyers.h"

#include "battle/projectiles/BulletMovement.h"
#include "battle/run/GameMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/anim/Animation.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonController.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

constexpr const char* kMuzzleEffect = "PE_ConfettiDirectionalRainbow";
// Speeds are in units per second, so distance follows from the waits in Logic: a 0.4 s dash covers
// about 15 × 0.4 = 6 units, and a 0.4 s back-off about 2.
constexpr float kDashSpeed = 15.f;
constexpr float kBackOffSpeed = 5.f;
constexpr float kDriftSpeed = 1.f;

// Without an effect manager the effect is skipped and the shot that follows still goes out.
void PlayEffect(const eng::Vector3& at, const eng::Quaternion& rotation) {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(kMuzzleEffect, at, rotation);
}

// A bullet per muzzle, 0.01 s apart, a life test before each (Octopus01_boss, Bumblebee).
template <class Flyer>
eng::Routine Volley(Flyer& f) {
    // The wait sits outside the test, so a null muzzle or a dead flyer skips the shot but not its
    // 0.01 s. Position and rotation are read at each shot, because the flyer keeps dashing while
    // the volley runs.
    for (const auto& p : f.launchPoints) {
        if (K::Alive(f) && p) {
            PlayEffect(p->transform().position(), p->transform().rotation());
            K::Fire(f.bullet, p->transform().position(), p->transform().rotation(), f._bulletDat);
        }
        co_await GameWait(0.01f);
    }
}

// Takes the flags by reference because each flyer class declares its own. FlyerStep looks at
// shooting first, so a leftover shootingReady would not spoil the dash, but it would make the
// flyer back off again afterwards instead of drifting.
void DashStart(Enemy& e, bool& shooting, bool& shootingReady) {
    shooting = true;
    shootingReady = false;
    e.staticEnemy = true;
}

void DashEnd(Enemy& e, bool& shooting) {
    shooting = false;
    e.staticEnemy = false;
    K::Play(e, "running");
}

}  // namespace

void FlyerStep(Enemy& e, const PersonControllerBase* target, bool shooting, bool shootingReady, bool backOff) {
    // A flyer killed during a dash can keep shooting set, since Logic skips DashEnd for the dead;
    // this test is what stops its motion.
    if (e.hp() <= 0) return;
    eng::Transform& t = e.transform();
    const float dt = eng::Time::deltaTime();
    if (shooting) {
        // The dash never turns: it follows the facing left by the last look-at, so a hero who
        // moves aside is missed. It comes before the target test and therefore needs no target.
        t.set_position(t.position() + t.forward() * (kDashSpeed * dt));
        return;
    }
    if (!target) return;
    const eng::Vector3 at = K::HeroPosition(*target);
    // Looking at its own position would give no direction, so at near-zero distance the old facing
    // is kept.
    if (glm::distance(at, t.position()) > 1e-4f) t.LookAt(at);
    if (shootingReady) {
        if (backOff) t.set_position(t.position() - t.forward() * (kBackOffSpeed * dt));
        return;
    }
    t.set_position(eng::Vec3::MoveTowards(t.position(), at, kDriftSpeed * dt));
}

void DropModel(Enemy& e) {
    // Only the object that holds ani is moved, so without one there is nothing to lower.
    if (!e.ani) return;
    eng::Tween::MoveY(e.ani->transform(), 0.f, 0.5f);
}

// ---- Octopus01 ----

void Octopus01::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

void Octopus01::Update() { FlyerStep(*this, K::Hero(*this), shooting, shootingReady, true); }

void Octopus01::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Octopus01::Logic() {
    // The random opening puts flyers that start together out of step.
    co_await GameWait(eng::Random::Range(0.f, 2.f));
    for (;;) {
        // With fireCD 5, one pass takes 5 + 0.4 + 0.4 s plus the closing 0 to 2 s, so dashes start
        // 5.8 to 7.8 s apart.
        co_await GameWait(fireCD);
        if (K::Alive(*this)) shootingReady = true;
        co_await W::seconds_0_4_0;
        if (K::Alive(*this)) {
            DashStart(*this, shooting, shootingReady);
            K::Play(*this, "attack");
        }
        co_await W::seconds_0_4_0;
        if (K::Alive(*this)) DashEnd(*this, shooting);
        co_await GameWait(eng::Random::Range(0.f, 2.f));
    }
}

void Octopus01::Death() {
    Enemy::Death();
    DropModel(*this);
}

// ---- Octopus01_Prime ----

void Octopus01_Prime::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

void Octopus01_Prime::Update() { FlyerStep(*this, K::Hero(*this), shooting, shootingReady, true); }

void Octopus01_Prime::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Octopus01_Prime::Logic() {
    co_await GameWait(eng::Random::Range(0.f, 2.f));
    for (;;) {
        // With fireCD 3, dashes start 3.8 to 5.8 s apart.
        co_await GameWait(fireCD);
        if (K::Alive(*this)) shootingReady = true;
        co_await W::seconds_0_4_0;
        if (K::Alive(*this)) {
            DashStart(*this, shooting, shootingReady);
            K::Play(*this, "attack");
        }
        co_await W::seconds_0_4_0;
        if (K::Alive(*this)) DashEnd(*this, shooting);
        co_await GameWait(eng::Random::Range(0.f, 2.f));
    }
}

void Octopus01_Prime::Death() {
    Enemy::Death();
    DropModel(*this);
}

// ---- Octopus01_boss ----

void Octopus01_boss::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 8.f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Octopus01_boss::Update() { FlyerStep(*this, K::Hero(*this), shooting, shootingReady, true); }

void Octopus01_boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Octopus01_boss::Logic() {
    co_await GameWait(eng::Random::Range(0.f, 2.f));
    for (;;) {
        co_await GameWait(fireCD);
        if (K::Alive(*this)) shootingReady = true;
        co_await W::seconds_0_4_0;
        if (K::Alive(*this)) {
            DashStart(*this, shooting, shootingReady);
            K::Play(*this, "attack");
            // Awaiting the volley stretches the dash: with eight muzzles it lasts about 0.08 +
            // 0.15 = 0.23 s, or some 3.5 units.
            co_await Volley(*this);
        }
        co_await GameWait(0.15f);
        if (K::Alive(*this)) DashEnd(*this, shooting);
        co_await GameWait(eng::Random::Range(0.f, 2.f));
    }
}

void Octopus01_boss::Death() {
    Enemy::Death();
    DropModel(*this);
}

// ---- Bumblebee ----

void Bumblebee::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 8.f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Bumblebee::Update() { FlyerStep(*this, K::Hero(*this), shooting, shootingReady, true); }

void Bumblebee::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Bumblebee::Logic() {
    // With no random part, the first dash comes at about 3 + 0.4 = 3.4 s.
    co_await GameWait(fireCD);
    for (;;) {
        if (K::Alive(*this)) {
            shootingReady = true;
            K::Play(*this, "shoot");
        }
        co_await W::seconds_0_4_0;
        if (K::Alive(*this)) {
            DashStart(*this, shooting, shootingReady);
            co_await Volley(*this);
        }
        co_await W::seconds_0_6_0;
        if (K::Alive(*this)) DashEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Bumblebee::Death() {
    Enemy::Death();
    DropModel(*this);
}

// ---- Vulture_boss ----

void Vulture_boss::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] {
            K::FillRecord(*_bulletDat, *this, 0, 6.f, "SpikyExplosionFire", "etfx_explosion_bullet");
            // Set after FillRecord so that the fill cannot overwrite it.
            _bulletDat->angleSpeed = 180.f;
        },
        [] {}, [&] { StartCoroutine(Logic()); });
}

// Asked again on every Update, so a change of hero takes effect on the next frame.
PersonControllerBase* Vulture_boss::Target() const {
    if (PersonController* own = GameMgr::PlayerHero()) return own;
    return K::Hero(*this);
}

void Vulture_boss::Update() { FlyerStep(*this, Target(), shooting, shootingReady, false); }

void Vulture_boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// A five-way fan from the first muzzle: its own rotation, then yaw -30, -60, +30, +60.
void Vulture_boss::Fan() {
    if (launchPoints.empty() || !launchPoints[0]) {
        eng::Log::Error("Vulture_boss: no launch point 0 on the template");
        return;
    }
    const eng::Transform& p = launchPoints[0]->transform();
    const eng::Vector3 at = p.position();
    // Set on each fan because the volleys leave 6 on the same record.
    _bulletDat->speed = 3.f;
    PlayEffect(at, p.rotation());
    K::Fire(bullet_1, at, p.rotation(), _bulletDat);
    const float yaw = p.eulerAngles().y;
    // The side shots keep only the muzzle's yaw and start level, while the centre shot keeps its
    // full rotation. A muzzle yaw of 90 gives 60, 30, 120 and 150.
    for (float d : {-30.f, -60.f, 30.f, 60.f}) K::Fire(bullet_1, at, eng::Quat::Euler(0.f, yaw + d, 0.f), _bulletDat);
}

// One volley bullet from a muzzle, effect and bullet along the boss's own rotation.
void Vulture_boss::VolleyShot(size_t point) {
    if (point >= launchPoints.size() || !launchPoints[point]) {
        eng::Log::Error("Vulture_boss: no launch point " + std::to_string(point) + " on the template");
        return;
    }
    const eng::Vector3 at = launchPoints[point]->transform().position();
    // The boss's own facing follows the hero through FlyerStep, so two muzzles fired together
    // start their bullets in parallel.
    PlayEffect(at, transform().rotation());
    K::Fire(bullet_2, at, transform().rotation(), _bulletDat);
}

eng::Routine Vulture_boss::Logic() {
    co_await GameWait(fireCD);
    for (;;) {
        lastPattern = eng::Random::Range(0, 3);
        if (lastPattern == 0) {
            // The dive: hover facing the hero, then dash.
            if (K::Alive(*this)) {
                shootingReady = true;
                K::Play(*this, "running");
            }
            co_await W::seconds_1_0_0;
            if (K::Alive(*this)) {
                // Sets the flags directly instead of calling DashStart, so staticEnemy stays
                // untouched. The 0.5 s dash covers about 7.5 units.
                shooting = true;
                shootingReady = false;
            }
            co_await W::seconds_0_5_0;
            if (K::Alive(*this)) {
                shooting = false;
                K::CrossFade(*this, "wait");
            }
        } else if (lastPattern == 1) {
            // Slow fans.
            if (K::Alive(*this)) K::Play(*this, "attack");
            co_await W::seconds_0_7_0;
            if (K::Alive(*this)) {
                // Neither flag is set in this pattern, so the boss keeps turning and drifting
                // between fans. From the draw they come at 0.7, 1.2, 1.7 and 2.2 s.
                for (int i = 0; i < 4; ++i) {
                    if (K::Alive(*this)) Fan();
                    co_await W::seconds_0_5_0;
                }
                if (K::Alive(*this)) K::CrossFade(*this, "wait");
            }
        } else {
            // Volleys.
            if (K::Alive(*this)) {
                K::Play(*this, "shoot");
                _bulletDat->speed = 6.f;
            }
            co_await W::seconds_0_4_0;
            // From the draw, the rounds fire at 0.4, 0.7 and 1.2 s, then 1.6, 1.9 and 2.4, then
            // 2.8, 3.1 and 3.6, the third time of each being the pair.
            for (int s = 0; s < 3; ++s) {
                if (K::Alive(*this)) VolleyShot(2);
                co_await W::seconds_0_3_0;
                if (K::Alive(*this)) VolleyShot(1);
                co_await W::seconds_0_5_0;
                if (K::Alive(*this)) {
                    VolleyShot(1);
                    VolleyShot(2);
                }
                // The last round settles into "wait"; the earlier ones restart "shoot" and allow
                // the same 0.4 s wind-up as the first.
                if (s == 2) {
                    co_await W::seconds_0_5_0;
                    if (K::Alive(*this)) K::CrossFade(*this, "wait");
                } else {
                    if (K::Alive(*this)) {
                        K::Play(*this, "shoot");
                        _bulletDat->speed = 6.f;
                    }
                    co_await W::seconds_0_4_0;
                }
            }
        }
        co_await GameWait(fireCD);
    }
}

void Vulture_boss::Death() { Enemy::Death(); }
