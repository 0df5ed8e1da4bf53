/*
 * Runs the attack cycles of the heavy gunner kinds: marked missiles, bullet volleys, a falling
 * stone and growing lasers. Start hands callbacks to the shared start-up, one of which launches
 * the kind's Logic coroutine, while Update moves the enemy each frame. The two sides meet in the
 * `shooting` flag, and in the laser kinds also in the launch flag and beam length that Logic sets
 * and Update animates. The Logic loops have no exit on death, so steps that must not happen to a
 * dead enemy test for life themselves. Shots of one enemy go out with its single `_bulletDat`
 * record, which has to be filled or changed before the call that fires.
 */
#include "enemies/heavy/HeavyWeaponGunners.h"

#include <algorithm>
#include <array>

#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "battle/projectiles/ShotPool.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/anim/LineRenderer.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "player/hero/PersonControllerBase.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

// One marked missile from `point`: it looks at the hero, marks the hero's spot on the ground and
// lobs the missile there. Nothing without a hero.
template <class Car>
void MarkedMissile(Car& car, eng::GameObject& point, bool restartClip) {
    PersonControllerBase* hero = K::Hero(car);
    if (!hero) return;
    if (restartClip && car.ani) {
        car.ani->Stop();
        K::Play(car, "shoot");
    }
    // The spot is read once per missile, so a hero who keeps moving can leave it before the
    // missile lands.
    const eng::Vector3 target = K::HeroPosition(*hero);
    K::LookAtHero(car);
    // Read after the turn, because a muzzle mounted on the car swings with it and an earlier
    // reading would give the old place.
    const eng::Vector3 at = point.transform().position();
    K::PlayEffect(K::kMuzzleEffect, at, point.transform().rotation());
    // The mark is written into the shared record that Fire receives below, so it must come first
    // or the missile would leave with the previous target.
    K::MarkTarget(*car._bulletDat, at, target);
    K::PlaySound("MissileFire");
    K::Fire(car.bullet, at, car.transform().rotation(), car._bulletDat);
}

// The Prime cars' cycle: one missile per muzzle, `gap` apart, the clip restarted before each.
template <class Car>
eng::Routine PrimeCarCycle(Car& car, float gap) {
    // With four muzzles and a gap of 0.5 the missiles leave at 0.2, 0.7, 1.2 and 1.7 s after the
    // attack start. The gap also follows the last one, so the attack ends at 0.2 + 4 * 0.5 + 1.0 =
    // 3.2 s.
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(car, car.shooting, "");
        co_await W::seconds_0_2_0;
        // One life test: once the first missile has left, the others follow.
        if (K::Alive(car))
            for (size_t i = 0; i < car.lanchPoints.size(); ++i) {
                // A muzzle that is not found or a missing hero costs only that missile; the gap is
                // still waited, so the later ones keep their times.
                if (eng::GameObject* p = K::MuzzleAt(car.lanchPoints, i, Car::kName)) MarkedMissile(car, *p, true);
                co_await GameWait(gap);
            }
        co_await W::seconds_1_0_0;
        K::AttackEnd(car, car.shooting);
        co_await GameWait(car.fireCD);
    }
}

// The laser step of the two laser kinds: grows while launched and below `full`, shrinks while
// not launched and above 0 (never below 0), `rate` per second.
bool StepLaser(bool launch, float& length, float full, float rate) {
    // Scaled by frame time, so the speed does not depend on the frame rate. At a rate of 20 and a
    // frame of 0.02 s the step is 0.4: a length of 0.3 shrinks to 0, not to -0.1, while growth may
    // pass `full` by less than one step.
    const float step = rate * eng::Time::deltaTime();
    if (launch && length < full) {
        length += step;
        return true;
    }
    if (!launch && length > 0.f) {
        length = std::max(0.f, length - step);
        return true;
    }
    // False means the length did not change, which lets the callers skip redrawing the beam.
    return false;
}

}  // namespace

// Draws the beam from the zero point along +z and stretches the collider to the same length, so
// what hurts matches what is seen. `off` differs from a length of 0: it scales the collider to
// zero on all three axes, while length 0 leaves x and y at 1. Either pointer may be null.
void SetLaser(eng::LineRenderer* laser, eng::GameObject* collider, float length, bool off) {
    const eng::Vector3 end(0.f, 0.f, off ? 0.f : length);
    if (laser) {
        // Two points are needed before index 1 can be set; a line that already has more keeps its
        // extra points.
        if (laser->positions().size() < 2) laser->set_positionCount(2);
        laser->SetPosition(0, eng::Vector3(0.f));
        laser->SetPosition(1, end);
    }
    if (collider) collider->transform().set_localScale(off ? eng::Vector3(0.f) : eng::Vector3(1.f, 1.f, length));
}

// ---- Armored_car01 ----

void Armored_car01::Start() {
    K::StartUp(*this, KindRow(kName), [&] { K::FillMissileRecord(*_bulletDat, *this); }, [] {},
               [&] { StartCoroutine(Logic()); });
}

void Armored_car01::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Armored_car01::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Armored_car01::Logic() {
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_2_0;
        // The life test picks the timeline: a living car fires at 0.2 and 0.4 s and ends its
        // attack at 1.6 s, a dead one fires nothing and reaches the end at 1.2 s.
        if (!K::Alive(*this)) {
            co_await W::seconds_1_0_0;
        } else {
            // The third and fourth muzzles; the second missile flies without the life test.
            if (eng::GameObject* p = K::MuzzleAt(lanchPoints, 2, kName)) MarkedMissile(*this, *p, false);
            co_await W::seconds_0_2_0;
            if (eng::GameObject* p = K::MuzzleAt(lanchPoints, 3, kName)) MarkedMissile(*this, *p, false);
            co_await W::seconds_0_2_0;
            co_await W::seconds_1_0_0;
        }
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Armored_car01::Death() { Enemy::Death(); }

// ---- Armored_car01_Prime ----

void Armored_car01_Prime::Start() {
    K::StartUp(*this, KindRow(kName), [&] { K::FillMissileRecord(*_bulletDat, *this); }, [] {},
               [&] { StartCoroutine(Logic()); });
}

void Armored_car01_Prime::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Armored_car01_Prime::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Armored_car01_Prime::Logic() { return PrimeCarCycle(*this, 0.5f); }

void Armored_car01_Prime::Death() { Enemy::Death(); }

// ---- Armored_car01_Prime2 ----

void Armored_car01_Prime2::Start() {
    K::StartUp(*this, KindRow(kName), [&] { K::FillMissileRecord(*_bulletDat, *this); }, [] {},
               [&] { StartCoroutine(Logic()); });
}

void Armored_car01_Prime2::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Armored_car01_Prime2::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Armored_car01_Prime2::Logic() { return PrimeCarCycle(*this, 0.2f); }

void Armored_car01_Prime2::Death() { Enemy::Death(); }

// ---- Marbles_4 ----

void Marbles_4::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 5.f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Marbles_4::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Marbles_4::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Takes Euler angles rather than a rotation so that callers can shift the yaw by plain degrees;
// the conversion happens only here.
void Marbles_4::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    K::Fire(bullet, position, eng::Quat::Euler(eulerAngles), _bulletDat);
}

eng::Routine Marbles_4::Logic() {
    K::Play(*this, "running");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        // The drop comes before AttackStart, so its 0.5 s are not part of the attack: bullets
        // leave 1.0 s after the drop begins. A dead enemy skips both the clip and the wait.
        if (K::Alive(*this)) {
            K::Play(*this, "drop");
            co_await W::seconds_0_5_0;
        }
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_5_0;
        if (K::Acting(*this))
            K::MuzzleVolley(lanchPoint, [&](const eng::Vector3& at, const eng::Vector3& e) {
                // Each muzzle fires a pair 30 degrees apart and nothing along its own line: a
                // muzzle at yaw 90 sends bullets at 75 and 105.
                CreateBullet(at, e - eng::Vector3(0.f, 15.f, 0.f));
                CreateBullet(at, e + eng::Vector3(0.f, 15.f, 0.f));
            });
        co_await W::seconds_0_7_0;
        K::AttackEnd(*this, shooting, "takeoff");
        // Gives the "takeoff" clip time to show before "running" replaces it. The life test after
        // the wait keeps an enemy that died meanwhile from starting to run.
        co_await GameWait(0.333f);
        if (K::Alive(*this)) K::Play(*this, "running");
        co_await GameWait(fireCD);
    }
}

void Marbles_4::Death() { Enemy::Death(); }

// ---- Marbles_4_Prime ----

void Marbles_4_Prime::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 7.5f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Marbles_4_Prime::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Marbles_4_Prime::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Marbles_4_Prime::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    K::Fire(bullet, position, eng::Quat::Euler(eulerAngles), _bulletDat);
}

// One bullet from every muzzle along the muzzle's own angles.
void Marbles_4_Prime::Volley() {
    K::MuzzleVolley(lanchPoint, [&](const eng::Vector3& at, const eng::Vector3& e) { CreateBullet(at, e); });
}

eng::Routine Marbles_4_Prime::Logic() {
    K::Play(*this, "running");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        if (K::Alive(*this)) {
            K::Play(*this, "drop");
            co_await W::seconds_0_5_0;
        }
        K::AttackStart(*this, shooting, "shoot");
        co_await W::seconds_0_5_0;
        // Both volleys and their waits sit inside this test, so the attack lasts 0.5 + 0.4 + 0.7 =
        // 1.6 s when it fires and 1.2 s when it does not.
        if (K::Acting(*this)) {
            Volley();
            co_await W::seconds_0_2_0;
            if (K::Hero(*this)) Volley();  // without the life test
            co_await W::seconds_0_2_0;
        }
        co_await W::seconds_0_7_0;
        K::AttackEnd(*this, shooting, "takeoff");
        co_await GameWait(0.333f);
        if (K::Alive(*this)) K::Play(*this, "running");
        co_await GameWait(fireCD);
    }
}

void Marbles_4_Prime::Death() { Enemy::Death(); }

// ---- Command ----

void Command::Start() {
    K::StartUp(*this, KindRow(kName), [] {},
               [&] {
                   // Moved up to the Command's own parent, so the Command's wandering does not
                   // drag the strike along. It also means the unit no longer goes away with the
                   // Command, which OnDestroy makes up for.
                   if (fallingStone) fallingStone->transform().SetParent(transform().parent(), true);
               },
               [&] { StartCoroutine(Logic()); });
}

void Command::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Command::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Command::Logic() {
    K::Play(*this, "wait");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        // A refused start waits out 2.3 s and still passes through AttackEnd and the cooldown; an
        // accepted one takes 0.5 + 2.3 = 2.8 s.
        if (!K::AttackStart(*this, shooting, "")) {
            co_await GameWait(2.3f);
        } else {
            co_await W::seconds_0_5_0;
            // Without the life test: a Command killed while it aims still calls its stone.
            K::Play(*this, "shoot");
            PersonControllerBase* hero = K::Hero(*this);
            if (hero && fallingStone) {
                // The unit must stand over the hero before it is told to fall. The place is taken
                // at this moment, after the 0.5 s of aiming, not at the attack start.
                fallingStone->transform().set_position(K::HeroPosition(*hero));
                fallingStone->StartFalling();
            }
            co_await GameWait(2.3f);
        }
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

// Ends a strike: sound, explosion at the stone's place, then the stone is hidden. It is hidden and
// not destroyed, so the object remains for later strikes. With a null stone only the sound plays.
void Command::BulletMoveEnd(eng::GameObject* stone) {
    K::PlaySound("etfx_explosion_rocket");
    if (!stone) return;
    K::PlayEffect("SpikyExplosionFire_2", stone->transform().position());
    K::Show(stone, false);
}

void Command::Death() { Enemy::Death(); }

// The detached strike unit outlives its Command only until a stone called last has landed.
void Command::OnDestroy() {
    // Only a unit outside the Command's own hierarchy needs this; one that is the Command's object
    // or below it is destroyed along with it. The delay counts from now, so it covers even a stone
    // called a moment ago: with a delay of 1 s and a fall of 0.5 s the unit would go after 1.6 s.
    if (FallingStone_Unit* unit = fallingStone.get())
        if (&unit->transform() != &transform() && !unit->transform().IsChildOf(transform()))
            eng::Destroy(&unit->gameObject(), unit->delay + FallingStone_Unit::kFallTime + 0.1f);
    Enemy::OnDestroy();
}

// ---- Cockroach ----

void Cockroach::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 6.f, "BulletExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Cockroach::Update() {
    BaseUpdate();
    // Does not wander: it walks to where the hero stood when the move was planned, and plans the
    // next one only after that move has ended and while it is not shooting.
    if (!moveEnd() || shooting || !K::Alive(*this)) return;
    if (PersonControllerBase* hero = K::Hero(*this)) MoveTo(K::HeroPosition(*hero), true);
}

void Cockroach::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Cockroach::CreateBigBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    // Set before each shot because the record is shared and Fire receives it in whatever state it
    // was left.
    _bulletDat->movementType = 0;
    if (eng::GameObject* big = K::Fire(bigBullet, position, eng::Quat::Euler(eulerAngles), _bulletDat))
        ShotPool::Release(*big, kBigBulletLife);
}

// One shot of the burst. The yaw offset is rolled anew each time, so a burst scatters instead of
// following one line.
void Cockroach::Shot() {
    if (!lanchPoint) return;
    if (ani) ani->Stop();
    K::Play(*this, "shoot");
    const eng::Vector3 at = lanchPoint->transform().position();
    _bulletDat->launchPoint = at;
    K::PlayEffect(K::kMuzzleEffect, at, lanchPoint->transform().rotation());
    // A whole number of degrees, at most 45 to either side, and subtracted below: from a muzzle
    // yaw of 90, k = 30 fires at 60 and k = -30 at 120.
    const int k = eng::Random::Range(-45, 45);
    eng::Vector3 e = lanchPoint->transform().eulerAngles();
    e.y -= static_cast<float>(k);
    CreateBigBullet(at, e);
}

eng::Routine Cockroach::Logic() {
    K::Play(*this, "running");
    K::LookAtHero(*this);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "");
        co_await W::seconds_0_2_0;
        if (K::Acting(*this)) {
            // One life test: the shots after the first follow without it.
            const int shots = eng::Random::Range(0, 100) < 50 ? 2 : 5;
            for (int i = 0; i < shots; ++i) {
                if (K::Hero(*this)) Shot();
                co_await W::seconds_0_6_0;
            }
        }
        if (K::AttackEndStatic(*this, shooting, "running")) K::LookAtHero(*this);
        co_await GameWait(fireCD);
    }
}

void Cockroach::Death() { Enemy::Death(); }

// ---- Fly01 ----

void Fly01::Start() {
    K::StartUp(*this, KindRow(kName), [] {},
               [&] {
                   SetLaser(_laser.get(), laserCollider.get(), 0.f, true);
                   if (laserCollider)
                       if (auto* hurt = laserCollider->GetComponent<EnemyAttack>()) hurt->enemy = this;
                   K::Show(warningLine.get(), false);
               },
               [&] { StartCoroutine(Logic()); });
}

void Fly01::Update() {
    // The life test matters because Death does not clear `_launchLaser`: without it a drone killed
    // while firing would go on growing the beam that Death switched off.
    if (K::Alive(*this) && StepLaser(_launchLaser, _laserLength, _laserFixedLength, kLaserRate))
        SetLaser(_laser.get(), laserCollider.get(), _laserLength);
    BaseUpdate();
    PersonControllerBase* hero = K::Hero(*this);
    if (!hero || !K::Alive(*this)) return;
    const eng::Vector3 at = K::HeroPosition(*hero);
    // `_lastPersonPos` never moves, so away from the origin this drops the path in nearly every
    // frame and the drone plans afresh toward where the hero is now.
    if (glm::distance(at, _lastPersonPos) > 2.f) set_moveEnd(true);
    // Runs in the same frame as the drop above, so a new path follows at once; during an attack
    // the path is dropped but none is planned.
    if (moveEnd() && !shooting) MoveTo(at, true);
}

void Fly01::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// From the attack start: warning line at 0.3 s, line hidden and beam launched at 1.3, beam
// released at 2.3, attack end at 3.3. Logic only sets flag and length; the growing and shrinking
// happen in Update between these steps.
eng::Routine Fly01::Logic() {
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "");
        co_await W::seconds_0_3_0;
        if (K::Acting(*this)) K::Show(warningLine.get(), true);
        co_await W::seconds_1_0_0;
        // Tests life alone: hiding the line needs no hero, and for a dead drone Death has already
        // hidden it.
        if (K::Alive(*this)) K::Show(warningLine.get(), false);
        if (K::Acting(*this)) {
            // Starts the beam from nothing, even if the last one had not finished shrinking.
            _laserLength = 0.f;
            _launchLaser = true;
        }
        co_await W::seconds_1_0_0;
        if (K::Alive(*this)) {
            _launchLaser = false;
            // Growth may have stopped short of the full length or slightly past it; setting it
            // here makes the shrinking start from exactly the full length.
            _laserLength = _laserFixedLength;
        }
        co_await W::seconds_1_0_0;
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

// Switches the beam off outright, since Update no longer steps it for a dead drone and it would
// otherwise stay frozen at its last length.
void Fly01::Death() {
    Enemy::Death();
    K::Show(warningLine.get(), false);
    SetLaser(_laser.get(), laserCollider.get(), 0.f, true);
}

// ---- Soldiers01_jiGuang_abandon ----

void Soldiers01_jiGuang_abandon::Start() {
    K::StartUp(*this, KindRow(kName), [] {},
               [&] {
                   SetLaser(_laser.get(), laserCollider.get(), 0.f, true);
                   if (laserCollider)
                       if (auto* hurt = laserCollider->GetComponent<EnemyAttack>()) hurt->enemy = this;
               },
               [&] { StartCoroutine(Logic()); });
}

void Soldiers01_jiGuang_abandon::Update() {
    // The same beam step as the drone's, but with a constant full length, and the enemy wanders
    // between attacks instead of chasing the hero.
    if (K::Alive(*this) && StepLaser(_launchLaser, _laserLength, kLaserFullLength, kLaserRate))
        SetLaser(_laser.get(), laserCollider.get(), _laserLength);
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Soldiers01_jiGuang_abandon::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Soldiers01_jiGuang_abandon::Logic() {
    // The first attack waits a full cooldown here instead of the random opening pause.
    co_await GameWait(fireCD);
    for (;;) {
        K::AttackStart(*this, shooting, "shoot01");
        co_await W::seconds_1_0_0;
        if (K::Acting(*this)) {
            _laserLength = 0.f;
            _launchLaser = true;
        }
        co_await W::seconds_1_0_0;
        if (K::Alive(*this)) {
            _laserLength = kLaserFullLength;
            _launchLaser = false;
        }
        // The attack ends 0.2 s after the release, but the shrinking is driven by Update and takes
        // the full length divided by the rate, so it may run on into the cooldown.
        co_await W::seconds_0_2_0;
        K::AttackEnd(*this, shooting);
        co_await GameWait(fireCD);
    }
}

void Soldiers01_jiGuang_abandon::Death() {
    Enemy::Death();
    // Needed for a death in mid-beam: the step in Update stops with life, so nothing else would
    // take the line and its collider away.
    SetLaser(_laser.get(), laserCollider.get(), 0.f, true);
}
