/*
 * Gives a family of enemies their attack loops, from soldiers with aim lines to shell throwers, a
 * flame bearer and a turret. Each Start hands its setup and its Logic routine to K::StartUp. From
 * then on two things run side by side: Update, which in all but one class passes the shooting flag
 * to K::Wander, and Logic, which loops through wind-up, attack, recovery and the fireCD pause.
 * Where a bullet record is used, each enemy owns one and passes it to all its shots, so the launch
 * point is written just before firing.
 */
#include "enemies/gunners/WanderingGunners.h"

#include "battle/bars/Halo.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "battle/projectiles/WarningLineSet.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/anim/LineRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "player/hero/PersonControllerBase.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

constexpr const char* kMuzzleEffect = "PE_ConfettiDirectionalRainbow";

// Turns an unset line into a null object pointer, so callers can pass the result on without
// touching the line first.
eng::GameObject* LineObject(const eng::ObjectPtr<eng::LineRenderer>& line) {
    return line ? &line->gameObject() : nullptr;
}

void ShowLine(const eng::ObjectPtr<eng::LineRenderer>& line, bool on) { K::Show(LineObject(line), on); }

eng::Vector3 PointOf(const eng::ObjectPtr<eng::GameObject>& point, const Enemy& e) {
    return point ? point->transform().position() : e.transform().position();
}

// A warning probe at the muzzle that traces `bounces` walls into `line`.
void Probe(const std::string& probe, const eng::Vector3& at, const eng::Quaternion& rotation,
           const eng::ObjectPtr<eng::LineRenderer>& line, int bounces) {
    if (eng::GameObject* p = K::Spawn(probe, at, rotation)) WarningLineSet::Create(p, line.get(), bounces);
}

// The straight shot of the warning gunners: from the muzzle along `rotation` on the shared record.
void StraightShot(const std::string& bullet, const eng::Vector3& at, const eng::Quaternion& rotation,
                  const MovementDatPtr& dat) {
    // The record still holds the muzzle position of the previous shot, and the enemy may have
    // moved since, so this must come before Fire.
    dat->launchPoint = at;
    K::Fire(bullet, at, rotation, dat);
}

// An arcing shell from a muzzle to a point, with the muzzle flash and a shadow.
void ArcShell(const std::string& bullet, eng::GameObject& muzzle, const Enemy& e, const eng::Vector3& target,
              const MovementDatPtr& dat) {
    const eng::Vector3 at = muzzle.transform().position();
    // Both ends of the arc go into the record before Fire hands it to the shell. The flash follows
    // the muzzle's rotation but the shell takes the enemy's, so callers turn the enemy to the hero
    // first.
    dat->launchPoint = at;
    dat->targetPoint = target;
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(kMuzzleEffect, at, muzzle.transform().rotation());
    if (eng::GameObject* shell = K::Fire(bullet, at, e.transform().rotation(), dat)) Halo::SetHalo(shell, 0, 1.f);
}

}  // namespace

// ---- Soldiers01_jian ----

void Soldiers01_jian::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 40.f, "BulletExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void Soldiers01_jian::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
    // Logic takes the line down only when its 1 s warning is over. This test hides it in the first
    // frame that finds the life gone, so a dead soldier does not go on aiming.
    if (hp() <= 0 && K::Shown(LineObject(warningLine))) ShowLine(warningLine, false);
}

void Soldiers01_jian::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// One round is 0.3 s of wind-up, 1 s of warning and 0.5 s of recovery, then fireCD. Acting is
// asked again before the shot because the enemy's state can change during the warning. The line is
// hidden without any test, so it never outlasts the round that showed it.
eng::Routine Soldiers01_jian::Logic() {
    ShowLine(warningLine, false);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot01");
        co_await W::seconds_0_3_0;
        if (K::Acting(*this)) ShowLine(warningLine, true);
        if (K::Hero(*this)) Probe(warningBullet, PointOf(lanchPoint, *this), transform().rotation(), warningLine, 0);
        co_await W::seconds_1_0_0;
        ShowLine(warningLine, false);
        // Position and rotation are read again here, so the bullet leaves from the pose at this
        // moment and not from the one the probe was given a second earlier.
        if (K::Acting(*this)) StraightShot(bullet, PointOf(lanchPoint, *this), transform().rotation(), _bulletDat);
        co_await W::seconds_0_5_0;
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Soldiers01_jian::Death() { Enemy::Death(); }

// ---- Soldiers01_jian_Prime ----

void Soldiers01_jian_Prime::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 40.f, "BulletExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void Soldiers01_jian_Prime::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
    if (hp() <= 0 && K::Shown(LineObject(warningLine))) ShowLine(warningLine, false);
}

void Soldiers01_jian_Prime::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Follows the same steps as the plain soldier, but with a 1.5 s warning and a path that bounces:
// 0.3 + 1.5 + 0.5 = 2.3 s per round before fireCD.
eng::Routine Soldiers01_jian_Prime::Logic() {
    ShowLine(warningLine, false);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot01");
        co_await W::seconds_0_3_0;
        if (K::Acting(*this)) ShowLine(warningLine, true);
        if (K::Hero(*this)) Probe(warningBullet, PointOf(lanchPoint, *this), transform().rotation(), warningLine, 2);
        co_await GameWait(1.5f);
        ShowLine(warningLine, false);
        if (K::Acting(*this)) {
            // Must equal the count given to Probe above, or the warning line would show a
            // different number of wall bounces from the bullet's.
            _bulletDat->bounces = 2;
            StraightShot(bullet, PointOf(lanchPoint, *this), transform().rotation(), _bulletDat);
        }
        co_await W::seconds_0_5_0;
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Soldiers01_jian_Prime::Death() { Enemy::Death(); }

// ---- General ----

void General::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 40.f, "BulletExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void General::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
    // One line can answer for all three because ShowLines switches them together; code that
    // switched one alone would break this test.
    if (hp() <= 0 && K::Shown(LineObject(warningLine))) ShowLines(false);
}

void General::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void General::ShowLines(bool on) {
    ShowLine(warningLine, on);
    ShowLine(warningLine1, on);
    ShowLine(warningLine2, on);
}

eng::Routine General::Logic() {
    ShowLines(false);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_3_0;
        // The fan: the enemy's own facing, then the muzzle's angles 30 degrees either way.
        const auto fan = [this](int i) {
            // With the muzzle at a yaw of 90, shots 1 and 2 go to 60 and 120. Shot 0 uses the
            // enemy's rotation instead, so the fan is even only while muzzle and enemy share a
            // yaw. An unset muzzle falls back to the enemy's angles.
            if (i == 0) return transform().rotation();
            eng::Vector3 e = lanchPoint ? lanchPoint->transform().eulerAngles() : transform().eulerAngles();
            e.y += i == 1 ? -30.f : 30.f;
            return eng::Quat::Euler(e);
        };
        if (K::Acting(*this)) ShowLines(true);
        if (K::Hero(*this)) {
            const eng::Vector3 at = PointOf(lanchPoint, *this);
            Probe(warningBullet, at, fan(0), warningLine, 2);
            Probe(warningBullet, at, fan(1), warningLine1, 2);
            Probe(warningBullet, at, fan(2), warningLine2, 2);
        }
        co_await GameWait(1.5f);
        ShowLines(false);
        if (K::Acting(*this)) {
            const eng::Vector3 at = PointOf(lanchPoint, *this);
            // One launch point and one record serve all three bullets; only the rotation differs.
            // The fan is worked out again for the shot, so it follows any turn made during the
            // warning.
            _bulletDat->launchPoint = at;
            _bulletDat->bounces = 2;
            for (int i = 0; i < 3; ++i) K::Fire(bullet, at, fan(i), _bulletDat);
        }
        co_await W::seconds_0_5_0;
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void General::Death() { Enemy::Death(); }

// ---- Soldiers01_jiGuang ----

void Soldiers01_jiGuang::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 40.f, "SpikyExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void Soldiers01_jiGuang::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Soldiers01_jiGuang::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Here the line is simply shown and hidden, with no probe to trace a path into it. The attack ends
// straight after the shot, so a round lasts 1.3 s before fireCD.
eng::Routine Soldiers01_jiGuang::Logic() {
    ShowLine(warningLine, false);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot01");
        co_await W::seconds_0_3_0;
        if (K::Acting(*this)) ShowLine(warningLine, true);
        co_await W::seconds_1_0_0;
        ShowLine(warningLine, false);
        if (K::Acting(*this)) StraightShot(bullet, PointOf(lanchPoint, *this), transform().rotation(), _bulletDat);
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Soldiers01_jiGuang::Death() { Enemy::Death(); }

// ---- Scorpion ----

void Scorpion::Start() {
    // No record is filled, because TornadoShot takes just the bullet name, a position and a
    // rotation.
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

void Scorpion::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Scorpion::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Scorpion::Logic() {
    K::Play(*this, "running");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_1_0_0;
        if (K::Acting(*this)) {
            // Fires 1 s into the clip; another 0.7 s passes before AttackEnd, so a round lasts 1.7
            // s plus fireCD whether or not the shot was made.
            K::TornadoShot(bullet, PointOf(lanchPoint, *this), transform().rotation());
        }
        co_await W::seconds_0_7_0;
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Scorpion::Death() { Enemy::Death(); }

// ---- Soldiers01_fire ----

void Soldiers01_fire::Start() {
    K::StartUp(*this, KindRow(kName), [] {},
               [&] {
                   if (!fire) return;
                   // The flame's collider needs its owner before it is first shown, so the owner
                   // is set here and the flame is then hidden until Logic lights it.
                   if (auto* hurt = fire->GetComponent<EnemyAttack>()) hurt->enemy = this;
                   K::Show(fire.get(), false);
               },
               [&] { StartCoroutine(Logic()); });
}

void Soldiers01_fire::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Soldiers01_fire::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// A round is 1 s of wind-up and 2 s of flame. The flame is moved to the enemy's parent while it
// burns and brought back and hidden afterwards. It is tested anew after each wait, because Death
// may have destroyed it in the meantime.
eng::Routine Soldiers01_fire::Logic() {
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot01");
        co_await W::seconds_1_0_0;
        if (K::Acting(*this) && fire) {
            // The flame stays where it is in the world while the enemy turns on.
            fire->transform().SetParent(transform().parent(), true);
            K::Show(fire.get(), true);
        }
        co_await W::seconds_2_0_0;
        if (K::Alive(*this)) {
            if (fire) {
                fire->transform().SetParent(&transform(), true);
                K::Show(fire.get(), false);
            }
            K::AttackEnd(*this, shooting);
        }
        co_await GameWait(fireCD);
    }
}

// Called from both Death and OnDestroy. Clearing the pointer makes the second call do nothing and
// lets Logic's own tests see that the flame is gone.
void Soldiers01_fire::DestroyFire() {
    if (fire) eng::Destroy(fire.get());
    fire = nullptr;
}

void Soldiers01_fire::Death() {
    Enemy::Death();
    // While detached, the flame is no child of the enemy and would not go with it, so it has to be
    // destroyed by name.
    DestroyFire();
}

// A flame left detached when the enemy goes with its room goes too.
void Soldiers01_fire::OnDestroy() {
    DestroyFire();
    Enemy::OnDestroy();
}

// ---- Guard_A ----

void Guard_A::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 1, 20.f, "SpikyExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void Guard_A::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Guard_A::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Aims afresh for every shell, so a moving hero gets three different target points in one salvo.
// Without a hero nothing is fired and the record stays as it was.
void Guard_A::Shell(eng::GameObject& muzzle) {
    PersonControllerBase* hero = K::Hero(*this);
    if (!hero) return;
    const eng::Vector3 target = K::HeroPosition(*hero);
    LookTo(target);
    ArcShell(bullet, muzzle, *this, target, _bulletDat);
}

eng::Routine Guard_A::Logic() {
    K::Play(*this, "running");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_6_0;
        // One life test for the three shells: once the first has left, the others follow.
        if (K::Alive(*this))
            for (size_t i = 0; i < 3; ++i) {
                if (i > 0) co_await GameWait(0.55f);
                // The muzzles alternate as 0, 1, 0, with the shells due at 0.6, 1.15 and 1.7 s
                // into the round. If the list is short or an entry is unset, that shell is left
                // out but its 0.55 s pause remains.
                const size_t m = i % 2;
                if (m < lanchPoints.size() && lanchPoints[m]) Shell(*lanchPoints[m]);
            }
        co_await W::seconds_0_7_0;
        K::AttackEnd(*this, shooting);
        co_await eng::WaitForSecondsRealtime(fireCD);
    }
}

void Guard_A::Death() { Enemy::Death(); }

// ---- Heavy_artillery01 ----

void Heavy_artillery01::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 1, 13.f, "SpikyExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void Heavy_artillery01::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Heavy_artillery01::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Fires one shell 0.2 s into the clip, at the place where the hero stands at that moment. The
// waits after it add 0.9 s, so a round lasts 1.1 s before fireCD even when the enemy is dead or
// has no muzzle or hero.
eng::Routine Heavy_artillery01::Logic() {
    K::Play(*this, "running");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_2_0;
        if (K::Alive(*this) && lanchPoint)
            if (PersonControllerBase* hero = K::Hero(*this)) {
                const eng::Vector3 target = K::HeroPosition(*hero);
                LookTo(target);
                ArcShell(bullet, *lanchPoint, *this, target, _bulletDat);
            }
        co_await W::seconds_0_2_0;
        co_await W::seconds_0_7_0;
        K::AttackEnd(*this, shooting);
        co_await eng::WaitForSecondsRealtime(fireCD);
    }
}

void Heavy_artillery01::Death() { Enemy::Death(); }

// ---- Heavy_artillery01_Prime ----

void Heavy_artillery01_Prime::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 1, 13.f, "SpikyExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

// It stands where it was placed: no wander rule.
void Heavy_artillery01_Prime::Update() { BaseUpdate(); }

void Heavy_artillery01_Prime::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// A shell at the hero's spot scattered within 2 (x and z; the hero's height kept).
void Heavy_artillery01_Prime::Shell() {
    PersonControllerBase* hero = K::Hero(*this);
    if (!hero || !lanchPoint) return;
    // The circle's second component is used for z. With the hero at (5, 1, 3) and a scaled offset
    // of (1.2, -1.6), the shell aims at (6.2, 1, 1.4). The enemy still faces the hero himself, not
    // the scattered point.
    const glm::vec2 d = eng::Random::insideUnitCircle() * 2.f;
    const eng::Vector3 h = K::HeroPosition(*hero);
    LookTo(h);
    ArcShell(bullet, *lanchPoint, *this, eng::Vector3(h.x + d.x, h.y, h.z + d.y), _bulletDat);
}

// Two shells leave at 0.2 and 0.4 s, each with its own scatter, and a round lasts 1.3 s before
// fireCD. The round is closed by hand instead of through AttackEnd: the flag is cleared and the
// idle clip played.
eng::Routine Heavy_artillery01_Prime::Logic() {
    K::Play(*this, "running");
    K::LookAtHero(*this);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_2_0;
        if (K::Alive(*this)) Shell();
        co_await W::seconds_0_2_0;
        Shell();  // without the life test
        co_await W::seconds_0_2_0;
        co_await W::seconds_0_7_0;
        if (K::Alive(*this)) {
            shooting = false;  // it stays static
            K::Play(*this, "wait");
        }
        co_await eng::WaitForSecondsRealtime(fireCD);
    }
}

void Heavy_artillery01_Prime::Death() { Enemy::Death(); }

// ---- Turret01 ----

void Turret01::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

void Turret01::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Turret01::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Turret01::Logic() {
    // The agent is off while the launch clip plays, so navigation cannot carry the turret along
    // during those 1.2 s. It must come back on before the loop. This fixed wait takes the place of
    // the opening pause the other gunners use.
    if (agent) agent->set_enabled(false);
    K::Play(*this, "launch");
    co_await GameWait(1.2f);
    if (agent) agent->set_enabled(true);
    K::Play(*this, "running");
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_1_0_0;
        // Fires once from each muzzle that is set, along that muzzle's own rotation, so the
        // pattern depends on how the muzzles are placed. This is the K version of StraightShot,
        // which takes a speed and no record. The 2 s wait follows even when nothing was fired.
        if (K::Acting(*this))
            for (const auto& p : lanchPoints) {
                if (!p) continue;
                K::StraightShot(bullet, p->transform().position(), p->transform().rotation(),
                                Enemy_Bullet01::kDefaultSpeed);
            }
        co_await W::seconds_2_0_0;
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Turret01::Death() { Enemy::Death(); }

// ---- B_ball ----

void B_ball::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 14.f, "BulletExplosionFire", "etfx_explosion_bullet"); },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void B_ball::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void B_ball::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Throws a copy of the ball it carries. At 0.3 s the held ball is moved to the muzzle, at 0.9 s it
// drops back and a copy flies off, and at 1.2 s the enemy returns to running. An unset ball leaves
// only the clips and waits.
eng::Routine B_ball::Logic() {
    K::Play(*this, "wait");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_3_0;
        if (K::Acting(*this) && ball) ball->transform().set_position(PointOf(lanchPoint, *this));
        co_await W::seconds_0_6_0;
        if (K::Acting(*this) && ball) {
            // Sends the held ball back to its resting place relative to its parent, ready for the
            // next throw; the copy is placed by the muzzle position and not by the ball's.
            ball->transform().set_localPosition(eng::Vector3(0.f, -1.f, 0.f));
            const eng::Vector3 at = PointOf(lanchPoint, *this);
            _bulletDat->launchPoint = at;
            // The held ball's colliders stay off; the thrown copy's come on.
            eng::GameObject* copy = eng::Resources::Instantiate(*ball, at, transform().rotation(), transform().parent());
            if (copy) {
                for (eng::Collider* c : copy->GetComponents<eng::Collider>()) c->set_enabled(true);
                // The copy comes from a scene object and not from a bullet name, so the movement
                // is attached to it here instead of through K::Fire.
                BulletMovement::Create(copy, _bulletDat);
            }
        }
        co_await W::seconds_0_3_0;
        if (K::Alive(*this)) {
            // Closes the round by hand in place of AttackEnd. Clearing staticEnemy goes with the
            // running clip, and both are left out once the enemy is dead.
            shooting = false;
            staticEnemy = false;
            K::CrossFade(*this, "running");
        }
        co_await GameWait(fireCD);
    }
}

void B_ball::Death() { Enemy::Death(); }
