/*
 * Runs eight bosses that share one shape: Start hands the set-up steps to the skeleton along with
 * a callback that starts Logic, an endless coroutine that waits, opens an attack, fires or chases,
 * and closes the attack again. Update runs beside it each frame and does the walking. The two
 * sides meet in a few fields: shooting, which Wander is given, and _followPlayer, which switches
 * the Marbles chase on and off. A boss can die during any wait, so a step that must not follow its
 * death has to test the life again after the wait.
 */
#include "enemies/patterns/PatternBosses.h"

#include <algorithm>
#include <initializer_list>

#include "battle/bars/Halo.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/hero/PersonControllerBase.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

// Turns in degrees, 30 apart. The order matters where shots are spaced in time: the centre goes
// first, then the pairs outwards, so a sweep opens on the muzzle's own heading.
constexpr std::initializer_list<float> kFiveWay{0.f, -30.f, 30.f, -60.f, 60.f};

// The boss's summon: enemy `id` at `at`, under the boss's own room, counted by that room. Its
// level is the boss's in a home raid (where the level argument counts), else -1.
void Summon(Enemy& boss, const char* id, const eng::Vector3& at) {
    const EnemyConfig* row = ConfigLoadMgr::enemyConfigMgr.GetData(id);
    if (!row) {
        eng::Log::Error(std::string("summon: no EnemyConfig row \"") + id + "\"");
        return;
    }
    // The boss's own room comes first and the floor's current room only stands in for a missing
    // one. When both are missing the minion is created without a parent and configured with a null
    // room.
    Level* room = boss._level();
    if (!room)
        if (const EMiniMapItem* item = Enemy::CurrentRoomItem()) room = item->levelDat.get();
    eng::GameObject* obj = eng::Resources::Instantiate("Enemy/" + std::string(row->name), at, eng::Quat::identity,
                                                       room ? &room->transform() : nullptr);
    if (!obj) return;
    const GameMgr* game = GameMgr::Instance();
    const bool raid = game && game->chapterType == ChapterType::Home;
    if (Enemy* minion = obj->GetComponent<Enemy>()) minion->ConfigInit(room, id, raid ? boss.enemyLv : -1);
}

// The Marbles bosses' chase: the agent on and steered to the hero every frame.
template <class B>
void Chase(B& b) {
    // Update calls this each frame, and it does nothing until StartChase raises the flag. The life
    // test is needed because the flag stays up until the pattern's waits have run out, even if the
    // boss dies during them.
    if (!b._followPlayer || !K::Alive(b) || !b.agent) return;
    PersonControllerBase* hero = K::Hero(b);
    if (!hero) return;
    // EndChase leaves the agent off, so the first frame of a later chase has to turn it on again
    // before it gets a destination.
    if (!b.agent->enabled()) b.agent->set_enabled(true);
    b.agent->SetDestination(K::HeroPosition(*hero));
}

// Raises the flag and starts the spin clip, but moves nothing itself: the agent comes on in the
// next Chase call from Update.
template <class B>
void StartChase(B& b) {
    b._followPlayer = true;
    K::SetClipSpeed(b, "rotate", 2.5f);
    K::Play(b, "rotate");
}

// Both changes belong in one step with no wait between them. If the flag stayed up, the next
// Update of a living boss would switch the agent on again.
template <class B>
void EndChase(B& b) {
    if (b.agent) b.agent->set_enabled(false);
    b._followPlayer = false;
}

}  // namespace

// ---- Marbles_4_boss ----

void Marbles_4_boss::Start() {
    // The callbacks fill the bullet record, do extra set-up (none here) and start Logic. Each shot
    // is launched with this same shared record, so its values have to be in place before the first
    // one.
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 7.5f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Marbles_4_boss::Update() {
    BaseUpdate();
    Chase(*this);
}

void Marbles_4_boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Marbles_4_boss::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    K::Fire(bullet, position, eng::Quat::Euler(eulerAngles), _bulletDat);
}

// One round per pass: idle, wait fireCD, then one pattern. When AttackStart refuses, the pattern
// is skipped, but the next pass still goes through the wait, so the loop cannot spin without
// giving up time.
eng::Routine Marbles_4_boss::Logic() {
    for (;;) {
        K::Play(*this, "wait");
        K::LookAtHero(*this);
        co_await GameWait(fireCD);
        if (K::AttackStart(*this, shooting, "")) {
            // The upper bound is left out, so the draws are 0, 1 and 2, and 2 falls to the chase
            // in the last branch.
            lastPattern = eng::Random::Range(0, 3);
            if (lastPattern == 0) {
                K::Play(*this, "shoot");
                co_await W::seconds_0_5_0;
                // Without the life test.
                for (int v = 0; v < 3; ++v) {
                    // The callback gets a muzzle's place and angles and fires three shots from it.
                    // With two muzzles, for example, one volley is 6 bullets and the whole pattern
                    // 18.
                    K::MuzzleVolley(lanchPoint, [&](const eng::Vector3& at, const eng::Vector3& e) {
                        CreateBullet(at, e);
                        CreateBullet(at, K::Turned(e, 20.f));
                        CreateBullet(at, K::Turned(e, -20.f));
                    });
                    co_await W::seconds_0_2_0;
                }
            } else if (lastPattern == 1) {
                K::Play(*this, "call");
                // The spot is drawn once and kept, so the effect now and the minion half a second
                // later appear at the same place.
                const eng::Vector3 t = GetCirclePos(3.f);
                K::PlayEffect("eff_boss_1", t);
                co_await W::seconds_0_5_0;
                Summon(*this, kSummonId, t);  // without the life test
                co_await W::seconds_1_0_0;
            } else {
                StartChase(*this);
                // Nothing steers here: during this wait the Chase call in Update follows the hero.
                co_await W::seconds_2_0_0;
                EndChase(*this);
            }
        }
        // This closing step is reached after a refused attack too. A dead boss keeps its shooting
        // flag as it was.
        if (K::Alive(*this)) {
            shooting = false;
            K::CrossFade(*this, "wait");
        }
    }
}

void Marbles_4_boss::Death() { Enemy::Death(); }

// ---- Marbles_4_boss_2 ----

void Marbles_4_boss_2::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] {
            // Two records, because the shells write their own launch and target points into theirs
            // before each shot, while the four chase shots use the first one as filled here.
            K::FillRecord(*_bulletDat, *this, 0, 12.f, "SpikyExplosionFire", "etfx_explosion_bullet");
            K::FillRecord(*_bulletDat_paoWuXian, *this, 1, 20.f, "SpikyExplosionFire", "etfx_explosion_bullet");
        },
        [] {}, [&] { StartCoroutine(Logic()); });
}

void Marbles_4_boss_2::Update() {
    BaseUpdate();
    Chase(*this);
}

void Marbles_4_boss_2::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Marbles_4_boss_2::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    K::Fire(bullet, position, eng::Quat::Euler(eulerAngles), _bulletDat);
}

eng::Routine Marbles_4_boss_2::Logic() {
    for (;;) {
        K::Play(*this, "wait");
        K::LookAtHero(*this);
        co_await GameWait(fireCD);
        if (K::AttackStart(*this, shooting, "")) {
            // Draws 0 or 1: 1 is the chase with shots, 0 the two shells.
            lastPattern = eng::Random::Range(0, 2);
            if (lastPattern == 1) {
                StartChase(*this);
                for (int s = 0; s < 4; ++s) {
                    // Life and hero are tested for each shot. A skipped shot still takes its half
                    // second, so the chase lasts 4 × 0.5 = 2 s in any case.
                    if (PersonControllerBase* hero = K::Alive(*this) ? K::Hero(*this) : nullptr) {
                        const eng::Vector3 from = transform().position() + eng::Vector3(0.f, 1.5f, 0.f);
                        // The direction is measured from the boss's own position, not from the
                        // raised launch point. With both at the same height and the hero 4 ahead
                        // on z it is (0, 0, 4), a level shot; measured from the launch point it
                        // would dip by 1.5 on the way.
                        const eng::Vector3 to = K::HeroPosition(*hero) - transform().position();
                        CreateBullet(from, eng::Quat::EulerAngles(eng::Quat::FromToRotation(eng::Vec3::forward, to)));
                    }
                    co_await W::seconds_0_5_0;
                }
                // Runs for a dead boss as well, so the agent does not stay on after the pattern.
                EndChase(*this);
            } else {
                // Two shells without the life test, from muzzles 0 and 1.
                for (size_t m = 0; m < 2; ++m) {
                    // A muzzle missing from the list becomes null and is logged below. The pass
                    // keeps its 0.2 + 0.9 = 1.1 s all the same, so the second shell stays at 1.3
                    // s.
                    eng::GameObject* p = m < lanchPoint.size() ? lanchPoint[m].get() : nullptr;
                    K::Play(*this, "shoot");
                    K::LookAtHero(*this);
                    co_await W::seconds_0_2_0;
                    // Looked up after the wait, since the hero may have gone or moved in the
                    // meantime.
                    PersonControllerBase* hero = K::Hero(*this);
                    if (p && hero) {
                        const eng::Vector3 at = p->transform().position();
                        // Both points must be in the record before Fire is given it; they are
                        // written anew for each shell.
                        _bulletDat_paoWuXian->launchPoint = at;
                        _bulletDat_paoWuXian->targetPoint = K::HeroPosition(*hero);
                        K::PlayEffect(K::kMuzzleEffect, at, p->transform().rotation());
                        if (eng::GameObject* shell = K::Fire(bullet_1, at, transform().rotation(), _bulletDat_paoWuXian))
                            Halo::SetHalo(shell, 0, 1.f);
                    } else if (!p) {
                        eng::Log::Error(std::string(kName) + ": no launch point " + std::to_string(m) + " on the template");
                    }
                    co_await W::seconds_0_9_0;
                }
            }
        }
        if (K::Alive(*this)) {
            shooting = false;
            K::CrossFade(*this, "wait");
        }
    }
}

void Marbles_4_boss_2::Death() { Enemy::Death(); }

// ---- Scorpion_boss ----

void Scorpion_boss::Start() {
    // The first callback is empty because this boss keeps no bullet record: its shots need only a
    // place and a rotation.
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

void Scorpion_boss::Update() {
    BaseUpdate();
    // Wander gets the same shooting flag that Logic passes to AttackStart and lowers after the
    // fan, which is how the walk and the attack know of each other.
    K::Wander(*this, range, shooting);
}

void Scorpion_boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Scorpion_boss::CreateBullet(const eng::Vector3& position, const eng::Quaternion& rotation) {
    K::LinkAttack(K::TornadoShot(bullet, position, rotation), *this);
}

eng::Routine Scorpion_boss::Logic() {
    K::Play(*this, "running");
    co_await GameWait(fireCD);
    for (;;) {
        // The result is not used; the Acting tests further down decide whether anything is fired.
        K::AttackStart(*this, shooting, "");
        co_await W::seconds_0_5_0;
        // Each full pass takes 0.2 + 1 s, so ten shots last 12 s. Acting is asked again for each
        // shot, so the burst thins out or ends early when it turns false.
        for (int k = 0; k < 10; ++k) {
            if (!K::Acting(*this)) continue;  // skipped with no wait
            K::LookAtHero(*this);
            K::Play(*this, "shoot");
            co_await W::seconds_0_2_0;
            // An integer draw without its upper bound: whole degrees from -10 to 9.
            const float r = static_cast<float>(eng::Random::Range(-10, 10));
            CreateBullet(K::PointOf(lanchPoint, *this), eng::Quat::Euler(K::Turned(transform().eulerAngles(), r)));
            co_await W::seconds_1_0_0;
        }
        K::Play(*this, "wait");
        co_await GameWait(fireCD);
        if (K::Acting(*this)) {
            K::LookAtHero(*this);
            K::Play(*this, "shoot");
            co_await W::seconds_0_2_0;
            // One life test covers the fan, because its five shots leave with no wait between
            // them.
            if (K::Alive(*this))
                for (float yaw : {0.f, -20.f, -40.f, 20.f, 40.f})
                    CreateBullet(K::PointOf(lanchPoint, *this), eng::Quat::Euler(K::Turned(transform().eulerAngles(), yaw)));
        }
        co_await W::seconds_0_2_0;
        if (K::Alive(*this)) shooting = false;
        K::Play(*this, "running");
        // With fireCD 3 and no shot skipped, a round is 0.5 + 12 + 3 + 0.2 + 0.2 + 3 = 18.9 s.
        co_await GameWait(fireCD);
    }
}

void Scorpion_boss::Death() { Enemy::Death(); }

// ---- Soldiers01_Boss ----

void Soldiers01_Boss::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 15.f, "BulletExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Soldiers01_Boss::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
    // Backs up the hiding in Death: a line still showing on a dead boss goes at the next frame.
    // The Shown test keeps this from repeating once it is hidden.
    if (!K::Alive(*this) && K::Shown(warningLine.get())) K::Show(warningLine.get(), false);
}

void Soldiers01_Boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Turns the boss first and reads the muzzle afterwards, so the launch point belongs to the new
// facing. Call it before Shot, which passes the record on.
void Soldiers01_Boss::AimShot() {
    K::LookAtHero(*this);
    K::Play(*this, "shoot01");
    _bulletDat->launchPoint = K::PointOf(lanchPoint, *this);
}

void Soldiers01_Boss::Shot(const eng::Quaternion& rotation) {
    K::Fire(bullet, K::PointOf(lanchPoint, *this), rotation, _bulletDat);
}

eng::Routine Soldiers01_Boss::Logic() {
    // Hidden before the first wait, so the line does not show ahead of the first attack, whatever
    // state the template has it in.
    K::Show(warningLine.get(), false);
    co_await GameWait(fireCD);
    for (;;) {
        // The line shows only for an attack that really started, but the second of warning is
        // waited out either way.
        if (K::AttackStart(*this, shooting, "") && K::Alive(*this)) K::Show(warningLine.get(), true);
        co_await W::seconds_1_0_0;
        K::Show(warningLine.get(), false);
        // A boss that can no longer act skips both the fan and the burst and rests once; both
        // branches then meet at AttackEndStatic.
        if (!K::Acting(*this)) {
            K::Play(*this, "wait");
            co_await GameWait(fireCD);
        } else {
            AimShot();
            // Read after AimShot has turned the boss, and shared by the side shots, so the fan
            // stays centred on that facing.
            const eng::Vector3 e = transform().eulerAngles();
            Shot(transform().rotation());
            Shot(eng::Quat::Euler(K::Turned(e, -30.f)));
            Shot(eng::Quat::Euler(K::Turned(e, 30.f)));
            co_await W::seconds_0_3_0;
            K::Play(*this, "wait");
            co_await GameWait(fireCD);
            // Five shots, tested once.
            if (K::Acting(*this))
                for (int s = 0; s < 5; ++s) {
                    // The hero is looked up again before each shot, because it can go during the
                    // waits. A pass without one still takes its 0.7 s, so the burst lasts 3.5 s.
                    if (K::Hero(*this)) {
                        AimShot();
                        // The range is symmetric, so the minus sign below does not change the
                        // spread: a draw of 10 turns the shot by -10.
                        const float r = eng::Random::Range(-15.f, 15.f);
                        Shot(eng::Quat::Euler(K::Turned(transform().eulerAngles(), -r)));
                    }
                    co_await W::seconds_0_7_0;
                }
        }
        K::AttackEndStatic(*this, shooting, "running");
        co_await GameWait(fireCD);
    }
}

// Logic may be inside its one-second warning at this moment, so death hides the line itself and
// does not leave it to the coroutine.
void Soldiers01_Boss::Death() {
    Enemy::Death();
    K::Show(warningLine.get(), false);
}

// ---- Command_boss ----

void Command_boss::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 9.f, "SpikyExplosionFire", "etfx_explosion_bullet"); },
        [&] {
            // Once moved out of the boss, the stones no longer go away with it, which is why
            // OnDestroy has to remove them.
            if (fallingStones_parent) fallingStones_parent->transform().SetParent(transform().parent(), true);
        },
        [&] { StartCoroutine(Logic()); });
}

void Command_boss::Update() {
    BaseUpdate();
    K::Wander(*this, range, shooting);
}

void Command_boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Routine Command_boss::Logic() {
    K::Play(*this, "wait");
    co_await GameWait(K::OpeningPause());
    for (;;) {
        while (!K::Acting(*this)) co_await GameWait(fireCD);
        // The loop above leaves only when Acting is true, and the flags are then set by hand here,
        // without AttackStart.
        shooting = true;
        set_moveEnd(true);
        K::LookAtHero(*this);
        co_await W::seconds_0_5_0;
        // Without the life test: the stones mark round the hero's spot of this moment.
        K::Play(*this, "shoot01");
        if (PersonControllerBase* hero = K::Hero(*this)) {
            // The parent must move before the units start, or the fall would begin round the old
            // spot.
            if (fallingStones_parent) fallingStones_parent->transform().set_position(K::HeroPosition(*hero));
            for (const auto& unit : fallingStones)
                if (unit) unit->StartFalling();
        }
        // A boss that died in the half second before this still drops its stones, but does not go
        // on to the fan.
        if (K::Alive(*this)) {
            shooting = true;
            set_moveEnd(true);
            co_await W::seconds_0_8_0;
            // Without the life test: a flat fan from the muzzle.
            const eng::Vector3 at = K::PointOf(lanchPoint, *this);
            // Only the muzzle's heading is kept for the side shots; their pitch and roll are zero,
            // so they leave level. The centre shot takes the muzzle's full rotation.
            const float y = K::EulerOf(lanchPoint, *this).y;
            K::Fire(bullet, at, K::RotationOf(lanchPoint, *this), _bulletDat);
            // With a muzzle heading of 90 the side shots leave at 70, 50, 110 and 130.
            for (float yaw : {-20.f, -40.f, 20.f, 40.f})
                K::Fire(bullet, at, eng::Quat::Euler(0.f, y + yaw, 0.f), _bulletDat);
            // The fan leaves at 0.5 + 0.8 = 1.3 s, so this pause ends the attack at 3.6 s.
            co_await GameWait(2.3f);
        }
        K::AttackEndStatic(*this, shooting, "running");
        co_await GameWait(fireCD);
    }
}

// The sound needs no bullet, so it plays even for null; the effect and the hiding do not.
void Command_boss::BulletMoveEnd(eng::GameObject* bulletObj) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("etfx_explosion_rocket");
    if (!bulletObj) return;
    K::PlayEffect("SpikyExplosionFire_2", bulletObj->transform().position());
    K::Show(bulletObj, false);
}

void Command_boss::Death() { Enemy::Death(); }

// The detached stones outlive the boss only until the last one called has landed.
void Command_boss::OnDestroy() {
    if (eng::GameObject* parent = fallingStones_parent.get())
        if (!parent->transform().IsChildOf(transform())) {
            float last = 0.f;
            for (const auto& unit : fallingStones)
                if (unit) last = std::max(last, unit->delay);
            // The longest delay sets the time. With delays of 0.2, 0.5 and 0.3 the parent goes
            // kFallTime + 0.6 s from now, a tenth after the last landing.
            eng::Destroy(parent, last + FallingStone_Unit::kFallTime + 0.1f);
        }
    Enemy::OnDestroy();
}

// ---- Heavy_artillery01_boss ----

void Heavy_artillery01_boss::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [&] { StartCoroutine(Logic()); });
}

void Heavy_artillery01_boss::Update() { BaseUpdate(); }

void Heavy_artillery01_boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Heavy_artillery01_boss::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    // The test sits in the shot, so a boss that dies in mid-volley fires nothing more while Logic
    // runs out its remaining waits.
    if (!K::Alive(*this)) return;
    K::LinkAttack(K::StraightShot(bullet, position, eng::Quat::Euler(eulerAngles), kShotSpeed), *this);
}

eng::Routine Heavy_artillery01_boss::Logic() {
    K::Play(*this, "wait");
    K::LookAtHero(*this);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        if (K::AttackStart(*this, shooting, "shoot") && K::Alive(*this)) {
            K::LookAtHero(*this);
            // Draws 0 to 99, so below 50 is an even chance. It is drawn once per attack, and all
            // three volleys follow the same pattern.
            lastPattern = eng::Random::Range(0, 100) < 50 ? 0 : 1;
            for (int v = 0; v < 3; ++v) {
                if (lastPattern == 0) {
                    for (float yaw : kFiveWay) CreateBullet(K::PointOf(lanchPoint, *this), K::Turned(K::EulerOf(lanchPoint, *this), yaw));
                    co_await W::seconds_0_2_0;
                } else {
                    // The muzzle is read again for each shot after its gap. Five gaps of at most
                    // 0.1 s keep one sweep within about half a second.
                    for (float yaw : kFiveWay) {
                        CreateBullet(K::PointOf(lanchPoint, *this), K::Turned(K::EulerOf(lanchPoint, *this), yaw));
                        co_await GameWait(eng::Random::Range(0.f, 0.1f));
                    }
                }
            }
        }
        // Turns to the hero once more before the rest, but only when AttackEndStatic reports true.
        if (K::AttackEndStatic(*this, shooting, "wait")) K::LookAtHero(*this);
        co_await GameWait(fireCD);
    }
}

void Heavy_artillery01_boss::Death() { Enemy::Death(); }

// ---- Heavy_artillery02_boss ----

void Heavy_artillery02_boss::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 5.5f, "BulletExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Heavy_artillery02_boss::Update() { BaseUpdate(); }

void Heavy_artillery02_boss::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Heavy_artillery02_boss::CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    if (!K::Alive(*this)) return;
    K::Fire(bullet, position, eng::Quat::Euler(eulerAngles), _bulletDat);
}

eng::Routine Heavy_artillery02_boss::Logic() {
    K::Play(*this, "wait");
    K::LookAtHero(*this);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        // The result is dropped; Acting, asked after the short wait, decides on the volleys.
        K::AttackStart(*this, shooting, "");
        co_await W::seconds_0_2_0;
        if (K::Acting(*this))
            for (int v = 0; v < 5; ++v) {
                // Only the clip needs this test, since CreateBullet makes its own. Volleys leave
                // at 0.2, 0.8, 1.4, 2.0 and 2.6 s.
                if (K::Alive(*this)) K::StopAndShoot(*this);
                for (float yaw : kFiveWay) CreateBullet(K::PointOf(lanchPoint, *this), K::Turned(K::EulerOf(lanchPoint, *this), yaw));
                co_await W::seconds_0_6_0;
            }
        if (K::AttackEndStatic(*this, shooting, "wait")) K::LookAtHero(*this);
        co_await GameWait(fireCD);
    }
}

void Heavy_artillery02_boss::Death() { Enemy::Death(); }

// ---- Heavy_artillery02_boss_2 ----

void Heavy_artillery02_boss_2::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 13.f, "BulletExplosionFire", "etfx_explosion_bullet"); }, [] {},
        [&] { StartCoroutine(Logic()); });
}

void Heavy_artillery02_boss_2::Update() { BaseUpdate(); }

void Heavy_artillery02_boss_2::OnTriggerEnter(eng::Collider& other) { Hit(other); }

// Expects the launch and target points to be in the record already: it sets only the movement
// type, just before the launch. The shadow is added only when Fire returned a shell.
void Heavy_artillery02_boss_2::CreateBigBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles) {
    _bulletDat->movementType = 1;
    if (eng::GameObject* shell = K::Fire(bigBullet, position, eng::Quat::Euler(eulerAngles), _bulletDat))
        Halo::SetHalo(shell, 0, 1.f);
}

eng::Routine Heavy_artillery02_boss_2::Logic() {
    K::Play(*this, "wait");
    K::LookAtHero(*this);
    co_await GameWait(K::OpeningPause());
    for (;;) {
        K::AttackStart(*this, shooting, "");
        co_await W::seconds_0_2_0;
        if (K::Acting(*this)) {
            // One draw per attack with even odds: a single shell or three.
            lastCount = eng::Random::Range(0, 100) < 50 ? 1 : 3;
            for (int s = 0; s < lastCount; ++s) {
                // Tested for each shell. A skipped one still waits its 0.6 s, so three shells take
                // 1.8 s in any case.
                if (PersonControllerBase* hero = K::Alive(*this) ? K::Hero(*this) : nullptr) {
                    K::StopAndShoot(*this);
                    const eng::Vector3 at = K::PointOf(lanchPoint, *this);
                    // The start is written here and the target below, both ahead of
                    // CreateBigBullet, which launches with this record. The target is searched
                    // afresh for each shell, so three shells can land at three spots.
                    _bulletDat->launchPoint = at;
                    K::PlayEffect(K::kMuzzleEffect, at, K::RotationOf(lanchPoint, *this));
                    // A reachable spot within `range` of the hero, found with the boss's agent.
                    _bulletDat->targetPoint = K::RandomReachable(*this, K::HeroPosition(*hero), range);
                    CreateBigBullet(at, K::EulerOf(lanchPoint, *this));
                }
                co_await W::seconds_0_6_0;
            }
        }
        if (K::AttackEndStatic(*this, shooting, "wait")) K::LookAtHero(*this);
        co_await GameWait(fireCD);
    }
}

void Heavy_artillery02_boss_2::Death() { Enemy::Death(); }
