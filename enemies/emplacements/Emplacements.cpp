/*
 * Runs the enemies that fight from a spot: launchers that open, fire their patterns, close and
 * reappear elsewhere, supplies that fire or bomb on a timer, and a ball that shuttles along a
 * track. For those with a routine, Start hands K::StartUp the callback that launches Logic, an
 * endless coroutine. The enemy can die during any of its waits, so patterns test K::Alive or
 * K::Acting again after waiting. The launchers share the templates Open, Aim, Close and Relocate,
 * which pass state on through `shooting`, `staticEnemy` and `hide`. Patterns that use `_bulletDat`
 * write what they need into it before they fire.
 */
#include "enemies/emplacements/Emplacements.h"

#include <initializer_list>

#include "battle/bars/Halo.h"
#include "battle/bars/HPBar.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonControllerBase.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

// ---- the launchers' open, aim, close and relocation ----

// Without the life test: the collider and bar come back and the hero may target it again.
template <class L>
void Open(L& l) {
    if (l.mCollider) l.mCollider->set_enabled(true);
    if (l._hpBar) l._hpBar->gameObject().SetActive(true);
    l.hide = false;
    if (K::Alive(l)) K::Play(l, "open");
}

// Holds the launcher still for its patterns and turns it to the hero. The turn matters because
// fixed shots take their angles from the launcher's transform.
template <class L>
void Aim(L& l) {
    if (!K::Alive(l)) return;
    l.shooting = true;
    l.staticEnemy = true;
    l.set_moveEnd(true);
    K::LookAtHero(l);
}

// False (and nothing done) when dead.
template <class L>
bool Close(L& l, bool staticAfter) {
    // Callers use the result to skip the pause and the move for a dead launcher.
    if (!K::Alive(l)) return false;
    l.shooting = false;
    // D_Artillery_1 passes false and is not static again until its next Aim; the other launchers
    // pass true and stay static throughout.
    l.staticEnemy = staticAfter;
    K::Play(l, "close");
    // With its collider off a closed launcher cannot be hit. That lasts until the next Open, so
    // over the 1 s pause, the move and the `fireCD` wait.
    if (l.mCollider) l.mCollider->set_enabled(false);
    if (l._hpBar) l._hpBar->gameObject().SetActive(false);
    l.hide = true;
    return true;
}

// To a reachable spot within `range`, at least 3 away; it stays when the search finds none.
template <class L>
void Relocate(L& l) {
    l._jumpTargetPos = K::RandomReachable(l, l.transform().position(), l.range, 3.f);
    // The position is set at once, with no walk. Callers wait 1 s after Close, so the "close" clip
    // has time to play before the jump.
    l.transform().set_position(l._jumpTargetPos);
}

// One marked missile from the muzzle at the hero's spot; the missile, or null without a hero.
template <class L>
eng::GameObject* MarkedMissile(L& l) {
    PersonControllerBase* hero = K::Hero(l);
    // This test precedes the animation, so without a hero the launcher does not even play "shoot".
    if (!hero) return nullptr;
    K::Play(l, "shoot");
    const eng::Vector3 at = K::PointOf(l.lanchPoint, l);
    // The target goes into the record before Fire hands the record over. It is the hero's position
    // at this moment, read anew for each missile.
    K::MarkTarget(*l._bulletDat, at, K::HeroPosition(*hero));
    return K::Fire(l.bulletFire, at, l.transform().rotation(), l._bulletDat);
}

// A volley of fixed shots at the enemy's own angles turned by each yaw.
template <class L>
void FanVolley(L& l, std::initializer_list<float> yaws) {
    K::StopAndShoot(l);
    const eng::Vector3 at = K::PointOf(l.lanchPoint, l);
    // Angles and muzzle are read once, so the whole volley shares one origin and one base heading.
    // At a heading of 90, yaws 0, -30 and 30 give 90, 60 and 120.
    const eng::Vector3 e = l.transform().eulerAngles();
    for (float y : yaws) K::FixedShot(l, l.bullet, at, K::Turned(e, y));
}

}  // namespace

// ---- D_Artillery_2 ----

void D_Artillery_2::Start() {
    K::StartUp(*this, KindRow(kName), [&] { K::FillMissileRecord(*_bulletDat, *this); }, [] {},
               [&] { StartCoroutine(Logic()); });
}

void D_Artillery_2::Update() { BaseUpdate(); }

void D_Artillery_2::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// One cycle is three fans of three shots, eight scattered single shots, three marked missiles,
// then close and relocate. A pattern whose test fails is skipped, but the waits between patterns
// still run.
eng::Routine D_Artillery_2::Logic() {
    for (;;) {
        Open(*this);
        co_await W::seconds_0_7_0;
        Aim(*this);
        if (K::Acting(*this))
            for (int v = 0; v < 3; ++v) {
                FanVolley(*this, {0.f, -30.f, 30.f});
                co_await W::seconds_0_2_0;
            }
        co_await GameWait(fireCD);
        // Aims again because the hero has had the whole `fireCD` wait to move.
        Aim(*this);
        if (K::Acting(*this))
            for (int s = 0; s < 8; ++s) {
                K::StopAndShoot(*this);
                // The integer range leaves out its upper end, so r runs from -5 to 4 and the
                // negated yaw below from -4 to 5 degrees.
                const float r = static_cast<float>(eng::Random::Range(-5, 5));
                K::FixedShot(*this, bullet, K::PointOf(lanchPoint, *this), K::Turned(transform().eulerAngles(), -r));
                co_await W::seconds_0_2_0;
            }
        co_await GameWait(fireCD);
        if (K::Acting(*this))
            for (int m = 0; m < 3; ++m) {
                // No new Aim is needed for the target, since each missile is marked with the
                // hero's own position.
                MarkedMissile(*this);
                co_await W::seconds_1_0_0;
            }
        if (Close(*this, true)) {
            co_await W::seconds_1_0_0;
            Relocate(*this);
        }
        co_await GameWait(fireCD);
    }
}

void D_Artillery_2::Death() { Enemy::Death(); }

// ---- D_Artillery_1 ----

void D_Artillery_1::Start() {
    // No record is filled here: this launcher fires through K::FixedShot, which is passed none.
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

void D_Artillery_1::Update() { BaseUpdate(); }

void D_Artillery_1::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine D_Artillery_1::Logic() {
    for (;;) {
        Open(*this);
        co_await W::seconds_0_7_0;
        Aim(*this);
        if (K::Acting(*this))
            for (float yaw : {0.f, -10.f, 10.f}) {
                K::Play(*this, "shoot");
                // The bullet leaves 0.2 s after the animation starts. Muzzle and angles are read
                // after this wait, so the shot starts from where they are by then.
                co_await W::seconds_0_2_0;
                K::FixedShot(*this, bullet, K::PointOf(lanchPoint, *this), K::Turned(transform().eulerAngles(), yaw));
                // With the 0.2 s lead above, shots follow each other at 0.4 to 0.8 s.
                co_await GameWait(eng::Random::Range(0.2f, 0.6f));
            }
        co_await W::seconds_2_0_0;
        if (Close(*this, false)) {
            co_await W::seconds_1_0_0;
            Relocate(*this);
        }
        co_await GameWait(fireCD);
    }
}

void D_Artillery_1::Death() { Enemy::Death(); }

// ---- D_Artillery_2_boss_2 ----

void D_Artillery_2_boss_2::Start() {
    K::StartUp(*this, KindRow(kName), [&] { K::FillMissileRecord(*_bulletDat, *this); }, [] {},
               [&] { StartCoroutine(Logic()); });
}

void D_Artillery_2_boss_2::Update() { BaseUpdate(); }

void D_Artillery_2_boss_2::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine D_Artillery_2_boss_2::Logic() {
    for (;;) {
        Open(*this);
        co_await W::seconds_0_7_0;
        Aim(*this);
        co_await W::seconds_0_5_0;
        if (K::Acting(*this)) {
            // Half a second has passed since Aim, so it turns to the hero once more; the three
            // volleys then take their angles from the launcher.
            K::LookAtHero(*this);
            for (int v = 0; v < 3; ++v) {
                // The yaws leave 10 degrees between neighbours and no shot dead ahead: the middle
                // pair passes 5 degrees to either side of the heading.
                FanVolley(*this, {-5.f, 5.f, -15.f, 15.f});
                co_await W::seconds_0_2_0;
            }
        }
        co_await GameWait(fireCD);
        if (K::Acting(*this))
            for (int m = 0; m < 3; ++m) {
                // Each missile comes 1 s after the last, so the launcher turns again before every
                // one.
                K::LookAtHero(*this);
                // The missile is null when there is no hero, and then there is nothing to put a
                // halo on.
                if (eng::GameObject* missile = MarkedMissile(*this)) Halo::SetHalo(missile, 0, 1.f);
                co_await W::seconds_1_0_0;
            }
        if (Close(*this, true)) {
            co_await W::seconds_1_0_0;
            Relocate(*this);
        }
        co_await GameWait(fireCD);
    }
}

void D_Artillery_2_boss_2::Death() { Enemy::Death(); }

// ---- D_Artillery_2_boss_3 ----

void D_Artillery_2_boss_3::Start() {
    K::StartUp(*this, KindRow(kName), [&] { K::FillMissileRecord(*_bulletDat, *this); }, [] {},
               [&] { StartCoroutine(Logic()); });
}

void D_Artillery_2_boss_3::Update() {
    BaseUpdate();
    // Turns to the hero every frame, after the base update. This keeps the big shell aimed, as it
    // takes the muzzle's angles; Ring uses world angles and is unaffected.
    K::LookAtHero(*this);
}

void D_Artillery_2_boss_3::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void D_Artillery_2_boss_3::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    // Small and big shots use the same record, which keeps the type of the last one fired. Each of
    // the two methods therefore sets its own type just before Fire.
    _bulletDat->movementType = 0;
    K::Fire(bullet, position, eng::Quat::Euler(eulerAngles), _bulletDat);
}

void D_Artillery_2_boss_3::CreateBigBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    _bulletDat->movementType = 1;
    if (eng::GameObject* shell = K::Fire(bigBullet, position, eng::Quat::Euler(eulerAngles), _bulletDat))
        Halo::SetHalo(shell, 0, 1.f);
}

// Six shots at fixed world directions, whatever way the launcher faces.
void D_Artillery_2_boss_3::Ring() {
    K::StopAndShoot(*this);
    const eng::Vector3 at = K::PointOf(lanchPoint, *this);
    // Yaws 0, 60, 120, 180, 240 and 300; a seventh step would repeat the first.
    for (int a = 0; a < 6; ++a) CreateBullet(at, eng::Vector3(0.f, 60.f * static_cast<float>(a), 0.f));
}

eng::Routine D_Artillery_2_boss_3::Logic() {
    for (;;) {
        Open(*this);
        co_await W::seconds_0_3_0;
        Aim(*this);
        if (K::Acting(*this)) Ring();
        co_await GameWait(fireCD);
        // The hero is looked up only while the launcher lives. A null skips the shell together
        // with its 1 s pause, so the second ring follows at once.
        if (PersonControllerBase* hero = K::Alive(*this) ? K::Hero(*this) : nullptr) {
            K::Play(*this, "shoot");
            const eng::Vector3 at = K::PointOf(lanchPoint, *this);
            K::MarkTarget(*_bulletDat, at, K::HeroPosition(*hero));
            CreateBigBullet(at, K::EulerOf(lanchPoint, *this));
            co_await W::seconds_1_0_0;
        }
        if (K::Acting(*this)) Ring();
        if (Close(*this, true)) {
            co_await W::seconds_1_0_0;
            Relocate(*this);
        }
        co_await GameWait(fireCD);
    }
}

void D_Artillery_2_boss_3::Death() { Enemy::Death(); }

// ---- Supply01 ----

void Supply01::Start() { K::StartUp(*this, KindRow(kName), [] {}, [] {}, [] {}); }

void Supply01::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Supply01::Death() { Enemy::Death(); }

// ---- Supply02 ----

void Supply02::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [&] { _posList.reserve(kSpots); }, [&] { StartCoroutine(Logic()); });
}

void Supply02::Update() { BaseUpdate(); }

void Supply02::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Each cycle marks `kSpots` places with lights, waits 2 s, then drops a bomb on each in the same
// order. The bomb at index i falls about 2 + 0.2·i seconds after the lights, so index 4 at 2.8 s.
eng::Routine Supply02::Logic() {
    co_await GameWait(fireCD);
    for (;;) {
        if (K::Alive(*this)) {
            _posList.clear();
            for (int i = 0; i < kSpots; ++i) {
                _jumpTargetPos = K::RandomReachable(*this, transform().position(), range, 3.f);
                // The spots are stored because the bombs must land where the lights stood; a
                // second search would give other places.
                _posList.push_back(_jumpTargetPos);
            }
            if (K::Alive(*this))
                for (const eng::Vector3& spot : _posList) K::Spawn(lightTag, spot, eng::Quat::identity);
        }
        co_await W::seconds_2_0_0;
        for (const eng::Vector3& spot : _posList) {
            // Life is tested for each bomb, so a death partway stops the rest while the loop runs
            // out its waits.
            if (K::Alive(*this)) K::LinkAttack(K::Spawn(bullet, spot, eng::Quat::identity), *this);
            co_await W::seconds_0_2_0;
        }
        co_await GameWait(fireCD);
    }
}

void Supply02::Death() { Enemy::Death(); }

// ---- Supply03 ----

void Supply03::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 2.f, "SpikyExplosionFire", "etfx_explosion_bullet"); },
        [&] {
            // With the agent off, navigation does not move this supply. The test covers a body
            // without an agent.
            if (agent) agent->set_enabled(false);
        },
        [&] { StartCoroutine(Logic()); });
}

void Supply03::Update() { BaseUpdate(); }

void Supply03::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Supply03::Logic() {
    // A random first delay of up to 3 s puts supplies that start together out of step.
    co_await GameWait(eng::Random::Range(0.f, 3.f));
    for (;;) {
        if (K::Acting(*this)) {
            K::Play(*this, "shoot");
            // A fixed count of nine: a template with fewer muzzles fires from those it has.
            for (size_t i = 0; i < kMuzzles; ++i) {
                // An index past the end and an empty entry are treated alike: the muzzle is logged
                // and skipped, and the others still fire.
                eng::GameObject* p = i < lanchPoints.size() ? lanchPoints[i].get() : nullptr;
                if (!p) {
                    eng::Log::Error(std::string(kName) + ": no launch point " + std::to_string(i) + " on the template");
                    continue;
                }
                const eng::Transform& m = p->transform();
                // The shot starts one unit ahead of the muzzle along its forward axis.
                K::Fire(bullet, m.position() + m.forward(), m.rotation(), _bulletDat);
            }
        }
        co_await GameWait(fireCD);
    }
}

void Supply03::Death() { Enemy::Death(); }

// ---- Supply06 ----

void Supply06::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 40.f, "BulletExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Supply06::Update() {
    BaseUpdate();
    // It follows the hero only between attacks. While `shooting` is set the heading holds, so the
    // shots leave along the line the warning showed.
    if (moveEnd() && !shooting) K::LookAtHero(*this);
    // Clears the warning at once if death comes while it is showing, without waiting for Logic to
    // reach its own hide.
    if (!K::Alive(*this) && K::Shown(objWarningLine.get())) K::Show(objWarningLine.get(), false);
}

void Supply06::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Supply06::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    // Each shot gets its own copy of the record, so what one changes in flight does not reach the
    // other two.
    K::Fire(bullet, position, eng::Quat::Euler(eulerAngles), _bulletDat->Clone());
}

eng::Routine Supply06::Logic() {
    K::Show(objWarningLine.get(), false);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        if (K::Alive(*this)) {
            shooting = true;
            staticEnemy = true;
            set_moveEnd(true);
            // This fixes the direction of the attack. The shots leave 1.3 s later: 0.3 s before
            // the warning shows and 1 s with it.
            K::LookAtHero(*this);
        }
        co_await W::seconds_0_3_0;
        if (K::Acting(*this)) K::Show(objWarningLine.get(), true);
        co_await W::seconds_1_0_0;
        // Hidden without a life test, so the line goes away even if the supply died during the
        // warning.
        K::Show(objWarningLine.get(), false);
        K::Play(*this, "shoot");
        if (K::Acting(*this)) {
            const eng::Vector3 at = K::PointOf(lanchPoint, *this);
            const eng::Vector3 e = K::EulerOf(lanchPoint, *this);
            // Has to be set before CreateBullet, which clones the record; a later write would miss
            // the copies.
            _bulletDat->launchPoint = at;
            CreateBullet(at, e);
            CreateBullet(at, K::Turned(e, -30.f));
            CreateBullet(at, K::Turned(e, 30.f));
        }
        co_await W::seconds_0_5_0;
        // Clearing `shooting` lets Update turn it to the hero again during the rest.
        if (K::Alive(*this)) shooting = false;  // it stays static
        co_await GameWait(fireCD);
    }
}

void Supply06::Death() { Enemy::Death(); }

// ---- Line ----

void Line::Start() {
    const EnemyConfig* row = ConfigLoadMgr::enemyConfigMgr.GetData("0");
    if (!row) eng::Log::Error("Line: no EnemyConfig row \"0\" for its attack");
    const EMiniMapItem* room = CurrentRoomItem();
    // Without a current room the level counts as 1.
    const int lv = room ? room->roomEnemyLv : 1;
    // An attack of 10 with an upgrade of 2 at level 3 gives 10 + 2·3 = 16. With no row the attack
    // is 0, and the ball still runs.
    set_attack(row ? row->attack + row->attackUpgrade * lv : 0);

    // The track runs along the world axis of the larger horizontal scale; rotation is not used.
    const eng::Vector3 at = transform().position();
    const eng::Vector3 s = transform().lossyScale();
    // A scale of (8, 1, 1) at x = 2 gives a half of 4 and a track from x = -2 to 6. Equal scales
    // choose z.
    const eng::Vector3 half = s.x > s.z ? eng::Vector3(s.x * 0.5f, 0.f, 0.f) : eng::Vector3(0.f, 0.f, s.z * 0.5f);
    trackStart = at - half;
    trackEnd = at + half;
    ball = eng::Resources::Instantiate(kBall, trackStart, eng::Quat::identity);
    if (!ball) return;
    // The attack was set above, so it is already in place when the ball is linked to this enemy.
    ball->AddComponent<EnemyAttack>()->Init(this);
    // Speed-based, so the third argument is a speed and a track twice as long takes twice the
    // time. The -1 with Yoyo sends the ball back and forth without end.
    eng::Tween::Move(ball->transform(), trackEnd, kBallSpeed)
        .SetSpeedBased()
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
}
