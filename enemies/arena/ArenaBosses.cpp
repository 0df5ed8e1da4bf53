/*
 * Drives the arena bosses. Start passes through KindSkeleton::StartUp, which fills and tunes the
 * boss before launching one endless attack coroutine, so anything that routine reads, such as the
 * room bounds, has to be set in those earlier callbacks. Update runs beside the coroutine and does
 * the per-frame motion; the two talk only through fields of the boss, such as shooting, _atking,
 * _jump and _launchLaser. Bosses that come in pairs share templates in ArenaSteps and differ by
 * constants of their class.
 */
#include "enemies/arena/ArenaBosses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/enemy/NavSearch.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "enemies/heavy/HeavyWeaponGunners.h"
#include "engine/anim/LineRenderer.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "player/hero/PersonControllerBase.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

constexpr const char* kJumpSound = "MonsterSkillByJump";
constexpr const char* kBurstEffect = "PE_ConfettiDirectionalRainbow";
constexpr float kRayLift = 1.8f;
constexpr float kBallRayLength = 50.f;
constexpr uint32_t kDefaultLayerOnly = 1u;
// Height at which the ball bosses' salvos appear, whatever the height of the boss.
constexpr float kSalvoHeight = 1.5f;

void PlaySound(const char* name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}

void Effect(const char* name, const eng::Vector3& at, const eng::Quaternion& rotation = eng::Quat::identity) {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, at, rotation);
}

void AgentEnabled(Enemy& e, bool on) {
    if (e.agent && e.agent->enabled() != on) e.agent->set_enabled(on);
}

void ColliderOn(const eng::ObjectPtr<eng::BoxCollider>& box, bool on) {
    if (box) box->set_enabled(on);
}

void ShakeCamera(float seconds) {
    if (eng::Camera* cam = eng::Camera::main())
        eng::Tween::ShakeRotation(cam->transform(), eng::Vector3(0.f, 0.f, 0.8f), seconds);
}

// The last corner of one path query to `target`, or nothing (no agent, off the mesh, no corner).
bool LastCorner(Enemy& e, const eng::Vector3& target, eng::Vector3& out) {
    // On failure `out` is left untouched, so a caller can preset its own fallback. Any status but
    // Invalid passes, so the corner handed back may lie short of `target`.
    if (!e.agent) return false;
    const NavSearch::AgentOn on(e.agent.get());
    eng::NavMeshPath path;
    if (!e.agent->CalculatePath(target, path) || path.status == eng::NavMeshPathStatus::Invalid || path.corners.empty())
        return false;
    out = path.corners.back();
    return true;
}

// A slide straight toward `target` by `speed` × the frame time, stopping on it.
void SlideTo(Enemy& e, const eng::Vector3& target, float speed) {
    // Moves on the ground plane only and keeps the enemy's own height. With speed 9 and a frame of
    // 0.02 s the step is 0.18: from 3 units away it covers 0.06 of the way, from 0.1 units away it
    // lands exactly on the target instead of passing it.
    const eng::Vector3 p = e.transform().position();
    eng::Vector3 to = target - p;
    to.y = 0.f;
    const float len = glm::length(to);
    const float step = speed * eng::Time::deltaTime();
    if (len < 1e-5f) return;
    e.transform().set_position(len <= step ? eng::Vector3(target.x, p.y, target.z) : p + to * (step / len));
}

// The muzzle at `index`, or null when the template has none there.
eng::GameObject* PointAt(const std::vector<eng::ObjectPtr<eng::GameObject>>& points, size_t index) {
    return index < points.size() ? points[index].get() : nullptr;
}

// A rotation facing `dir` on the ground plane; `fallback` when `dir` has no horizontal part.
eng::Quaternion Facing(eng::Vector3 dir, const eng::Quaternion& fallback) {
    dir.y = 0.f;
    // The test is on the squared length, so it catches anything shorter than 0.00001. Normalizing
    // a zero vector would give a rotation made of NaN.
    if (dir.x * dir.x + dir.z * dir.z < 1e-10f) return fallback;
    return eng::Quat::LookRotation(glm::normalize(dir));
}

}  // namespace

// ---- room measurement and summons ----

namespace arena {

// Casts four rays along the axes from a point lifted above `origin`. A side whose ray hits
// nothing, or hits something without the expected border tag, keeps the default of RoomBounds.
RoomBounds MeasureRoom(const eng::Vector3& origin, float maxDistance, uint32_t layerMask) {
    RoomBounds b;
    const eng::Vector3 from = origin + eng::Vector3(0.f, kRayLift, 0.f);
    auto ray = [&](const eng::Vector3& dir, const char* tag, float sign, float& bound, bool alongZ) {
        const auto hit = eng::Physics::Raycast(from, dir, maxDistance, layerMask, true);
        // Pulls the bound one unit inward from the wall: a hit at z = 12 with sign 1 gives 11, and
        // a hit at z = -12 with sign -1 gives -11.
        if (hit && hit->collider && hit->tag() == tag) bound = (alongZ ? hit->point.z : hit->point.x) - sign;
    };
    ray(eng::Vector3(0.f, 0.f, 1.f), "borderZ", 1.f, b.zMax, true);
    ray(eng::Vector3(0.f, 0.f, -1.f), "borderZ", -1.f, b.zMin, true);
    ray(eng::Vector3(-1.f, 0.f, 0.f), "borderX", -1.f, b.xMin, false);
    ray(eng::Vector3(1.f, 0.f, 0.f), "borderX", 1.f, b.xMax, false);
    return b;
}

// Makes an enemy from a config row and hands it to the boss's room. Returns null, with an error
// logged, when the row is unknown or no Enemy comes out of the template, so callers may ignore the
// result.
Enemy* Summon(Enemy& boss, std::string_view rowId, const eng::Vector3& at) {
    const EnemyConfig* row = ConfigLoadMgr::enemyConfigMgr.GetData(std::string(rowId));
    if (!row) {
        eng::Log::Error("summon of '", boss.name(), "': no EnemyConfig row '", std::string(rowId), "'");
        return nullptr;
    }
    Level* room = boss._level();
    GameMgr* run = GameMgr::Instance();
    const bool home = run && run->chapterType == ChapterType::Home;
    // The template is found by the row's name, not by its id. The new object becomes a child of
    // the room, or has no parent when the boss has no room.
    eng::GameObject* go = eng::Resources::Instantiate("Enemy/" + std::string(row->name), at, eng::Quat::identity,
                                                      room ? &room->transform() : nullptr);
    Enemy* child = go ? go->GetComponent<Enemy>() : nullptr;
    if (!child) {
        eng::Log::Error("summon of '", boss.name(), "': template 'Enemy/", row->name, "' carries no enemy");
        return nullptr;
    }
    // In the Home chapter the minion takes the boss's own level; elsewhere -1 is passed in its
    // place.
    child->ConfigInit(room, std::string(row->id), home ? boss.enemyLv : -1);
    return child;
}

}  // namespace arena

// Steps the bosses share; a friend of each boss, so it reaches the protected movement of Enemy.
struct ArenaSteps {
    template <class Boss>
    static void Measure(Boss& b, const eng::Vector3& origin, float maxDistance, uint32_t mask) {
        const arena::RoomBounds r = arena::MeasureRoom(origin, maxDistance, mask);
        b._borderX_min = r.xMin;
        b._borderX_max = r.xMax;
        b._borderZ_min = r.zMin;
        b._borderZ_max = r.zMax;
    }

    template <class Boss>
    static void LookAtHero(Boss& e) {
        // Tests the life itself, which KindSkeleton::LookAtHero does not, so routines can call it
        // straight after a wait.
        if (K::Alive(e))
            if (PersonControllerBase* hero = K::Hero(e)) e.LookTo(K::HeroPosition(*hero));
    }

    // ---- B_ball_Boss, B_ball_Boss_2 ----

    template <class Ball>
    static void BallUpdate(Ball& b) {
        b.BaseUpdate();
        // A new stroll starts only once the last one has ended and no attack is running; otherwise
        // the walk would drag the boss away while BallLogic holds it still.
        if (!b.moveEnd() || b.shooting || !K::Alive(b)) return;
        glm::vec2 uv = b.range * eng::Random::insideUnitCircle();
        if (eng::Random::Range(0, 100) >= 50) uv = -uv;
        const eng::Vector3 p = b.transform().position();
        b.MoveTo(eng::Vector3(p.x + uv.x, 0.f, p.z + uv.y), true);
    }

    template <class Ball>
    static void ScatterSalvo(Ball& b) {
        for (int i = 0; i < 10; ++i) {
            const eng::Vector3 at(eng::Random::Range(b._borderX_min, b._borderX_max), kSalvoHeight,
                                  eng::Random::Range(b._borderZ_min, b._borderZ_max));
            // The directions are not equally likely, because each test draws a new number. +x
            // comes up 1/4 of the time, +z 3/4 · 1/4 = 3/16, -z 9/64, and the starting value -x
            // keeps the remaining 27/64.
            eng::Vector3 dir(-1.f, 0.f, 0.f);
            if (eng::Random::Range(0, 4) == 0)
                dir = eng::Vector3(1.f, 0.f, 0.f);
            else if (eng::Random::Range(0, 4) == 1)
                dir = eng::Vector3(0.f, 0.f, 1.f);
            else if (eng::Random::Range(0, 4) == 2)
                dir = eng::Vector3(0.f, 0.f, -1.f);
            // Each shot flies on its own copy of the record, so BallLogic can change the delay for
            // a later pattern without touching shots already made.
            K::Fire(b.bullet, at, eng::Quat::LookRotation(dir), b._bulletDat->Clone());
        }
    }

    template <class Ball>
    static void EdgeSalvo(Ball& b) {
        eng::Vector3 boss = b.transform().position();
        boss.y = kSalvoHeight;
        for (int i = 0; i < 10; ++i) {
            eng::Vector3 at(0.f, kSalvoHeight, 0.f);
            // One draw picks the wall, each with a chance of 1 in 4, and a second draw picks the
            // place along it. The shot then heads for where the boss stands now.
            switch (eng::Random::Range(0, 4)) {
                case 0: at.x = b._borderX_min; at.z = eng::Random::Range(b._borderZ_min, b._borderZ_max); break;
                case 1: at.x = b._borderX_max; at.z = eng::Random::Range(b._borderZ_min, b._borderZ_max); break;
                case 2: at.x = eng::Random::Range(b._borderX_min, b._borderX_max); at.z = b._borderZ_min; break;
                default: at.x = eng::Random::Range(b._borderX_min, b._borderX_max); at.z = b._borderZ_max; break;
            }
            // A spawn point right above or below the boss gives no direction, so the boss's own
            // rotation is used.
            K::Fire(b.bullet, at, Facing(boss - at, b.transform().rotation()), b._bulletDat->Clone());
        }
    }

    template <class Ball>
    static void Fan(Ball& b) {
        eng::GameObject* m = b.lanchPoint.get();
        if (!m) return;
        const float yaw = m->transform().eulerAngles().y;
        // Only the muzzle's yaw is kept; its pitch and roll are dropped so the shots fly level.
        // With a muzzle yaw of 90 the five shots leave at 90, 70, 50, 110 and 130 degrees.
        for (const float turn : {0.f, -20.f, -40.f, 20.f, 40.f})
            K::Fire(b.bullet, m->transform().position(), eng::Quat::Euler(0.f, yaw + turn, 0.f), b._bulletDat->Clone());
    }

    template <class Ball>
    static eng::Routine BallLogic(Ball& b) {
        co_await GameWait(eng::Random::Range(0.5f, 2.f));
        for (;;) {
            // The attack begins even with no hero in the room: only the turn toward the hero is
            // skipped, since the salvos do not aim at one. Setting `shooting` is what keeps
            // BallUpdate from starting a walk.
            if (K::Alive(b)) {
                b.shooting = true;
                b.staticEnemy = true;
                b.set_moveEnd(true);
                LookAtHero(b);
                K::Play(b, "shoot");
            }
            co_await W::seconds_1_0_0;
            if (K::Alive(b)) {
                // The upper end is exclusive: a kind with the fan draws 0, 1 or 2, a kind without
                // it draws 0 or 1 and never reaches the fan branch.
                const int draw = eng::Random::Range(0, Ball::kHasFan ? 3 : 2);
                if (draw == 2) {
                    b.lastPattern = 2;
                    b._bulletDat->delay = 0.f;
                    Fan(b);
                } else {
                    b.lastPattern = draw == 1 ? 1 : 0;
                    // The record outlives the round, so after a fan has set the delay to 0 a salvo
                    // must put back 1. A kind without the fan keeps the 1 that BallStart wrote.
                    if constexpr (Ball::kHasFan) b._bulletDat->delay = 1.f;
                    for (int salvo = 0; salvo < 2; ++salvo) {
                        if (draw == 1)
                            EdgeSalvo(b);
                        else
                            ScatterSalvo(b);
                        // The life is not tested again after this wait, so once the first salvo is
                        // out the second follows even if the boss dies in between.
                        co_await W::seconds_1_0_0;
                    }
                }
            }
            if (K::Alive(b)) {
                b.shooting = false;
                b.staticEnemy = false;
                K::Play(b, "running");
            }
            // A dead boss keeps looping through the waits with its actions skipped; this await is
            // also what makes every round yield.
            co_await GameWait(b.fireCD);
        }
    }

    template <class Ball>
    static void BallStart(Ball& b) {
        K::StartUp(
            b, KindRow(Ball::kName),
            [&] {
                K::FillRecord(*b._bulletDat, b, 0, Ball::kBulletSpeed, "BulletExplosionFire", "etfx_explosion_bullet");
                b._bulletDat->delay = 1.f;
            },
            [&] {
                Level* room = b._level();
                // The kind's constant decides whether the rays start at the boss or at the room's
                // origin; a boss without a room falls back to itself. The bounds are taken once
                // and do not follow the boss later.
                const eng::Vector3 origin = Ball::kMeasureFromItself || !room ? b.transform().position()
                                                                              : room->transform().position();
                Measure(b, origin, kBallRayLength, kDefaultLayerOnly);
            },
            [&] { b.StartCoroutine(BallLogic(b)); });
    }

    // ---- Heavy_armor01_boss, Heavy_armor02_boss ----

    template <class Armor>
    static void Burst(Armor& a) {
        // These shots carry the shared record itself rather than a copy, so they all draw on one
        // set of values, the bounce budget included.
        for (const auto& p : a.lanchPoints) {
            if (!p) continue;
            Effect(kBurstEffect, p->transform().position(), p->transform().rotation());
            K::Fire(a.bullet, p->transform().position(), p->transform().rotation(), a._bulletDat);
        }
    }

    // The leap at the hero: one path query to where the hero stands; in place without a path.
    template <class Armor>
    static eng::Routine LeapAtHero(Armor& a) {
        // Times from the call: aim at 0, "jump" clip at 0.5 s, airborne at 0.8 s, "drop" at 1.3 s,
        // landing with a burst at 1.7 s. The target is fixed at the start, so a hero who keeps
        // moving can get out from under the leap.
        if (K::Alive(a)) {
            a.set_moveEnd(true);
            // Preset to the boss's own spot, which stays in force when there is no hero or
            // LastCorner fails.
            a._jumpTargetPos = a.transform().position();
            if (PersonControllerBase* hero = K::Hero(a)) {
                eng::Vector3 end;
                if (LastCorner(a, K::HeroPosition(*hero), end)) a._jumpTargetPos = end;
            }
            // Comes after the path query, which works through the agent. From here ArmorUpdate
            // writes the position directly, and an active agent would steer against it.
            AgentEnabled(a, false);
            a.LookTo(a._jumpTargetPos);
        }
        co_await W::seconds_0_5_0;
        if (K::Alive(a)) {
            a.staticEnemy = true;
            K::Play(a, "jump");
            PlaySound(kJumpSound);
        }
        co_await W::seconds_0_3_0;
        if (K::Alive(a)) {
            ColliderOn(a.boxCollider, false);
            // Starts the slide in ArmorUpdate, which lasts until the flag drops 0.9 s later. It
            // also makes OnTriggerEnter ignore contacts.
            a._jump = true;
        }
        co_await W::seconds_0_5_0;
        if (K::Alive(a)) {
            ColliderOn(a.boxCollider, true);
            K::Play(a, "drop");
        }
        co_await W::seconds_0_4_0;
        if (K::Alive(a)) {
            // The collider has been on again for 0.4 s, but contacts count only from here, because
            // OnTriggerEnter looks at this flag.
            a._jump = false;
            Burst(a);
            K::Play(a, "wait");
        }
    }

    template <class Armor>
    static eng::Routine QuickShots(Armor& a) {
        LookAtHero(a);
        co_await GameWait(Armor::kSecondKind ? 0.5f : 2.f);
        // The only life test of the pattern: once past it, all five salvos are played out even if
        // the boss dies meanwhile.
        if (!K::Alive(a)) co_return;
        for (int salvo = 0; salvo < 5; ++salvo) {
            // Muzzles 5 to 7 fire one after another, 15 shots in all when the template has the
            // three. A missing muzzle loses its shot but still takes its wait, so the rhythm
            // holds.
            for (size_t i = 5; i <= 7; ++i) {
                if (eng::GameObject* p = PointAt(a.lanchPoints, i)) {
                    if constexpr (Armor::kSecondKind)
                        Effect(kBurstEffect, p->transform().position(), p->transform().rotation());
                    K::Fire(a.bullet, p->transform().position(), p->transform().rotation(), a._bulletDat);
                }
                co_await GameWait(Armor::kSecondKind ? eng::Random::Range(0.1f, 0.3f) : 0.1f);
            }
            // For the first kind a salvo takes 3 · 0.1 + 0.1 = 0.4 s, so five last 2 s. For the
            // second kind a salvo takes between 0.3 and 1.1 s.
            co_await GameWait(Armor::kSecondKind ? eng::Random::Range(0.f, 0.2f) : 0.1f);
        }
    }

    // Row "4" at a spot near the boss; made without the life test.
    template <class Armor>
    static eng::Routine SummonMinion(Armor& a) {
        // The spot is drawn once and kept across the wait, so the minion appears exactly where the
        // effect announced it half a second earlier.
        const eng::Vector3 at = a.GetCirclePos(1.f);
        Effect("eff_boss_1", at);
        co_await W::seconds_0_5_0;
        arena::Summon(a, "4", at);
    }

    template <class Armor>
    static eng::Routine BouncingShots(Armor& a) {
        a._bulletDat->bounces = 2;
        LookAtHero(a);
        co_await W::seconds_0_5_0;
        // Three shots, one second apart, from the middle one of the muzzles QuickShots uses. The
        // life is not tested between them.
        for (int i = 0; i < 3; ++i) {
            if (eng::GameObject* p = PointAt(a.lanchPoints, 6)) {
                // Each copy gets its two bounces afresh: shots in flight on the shared record
                // spend its budget during the wait.
                MovementDatPtr own = a._bulletDat->Clone();
                own->bounces = 2;
                K::Fire(a.bullet_fanTan, p->transform().position(), p->transform().rotation(), own);
            }
            co_await W::seconds_1_0_0;
        }
    }

    template <class Armor>
    static eng::Routine ArmorLogic(Armor& a) {
        // The landing at the start of the fight: the collider stays off until the "drop" clip has
        // had 0.4 s, so nothing can touch the boss before it is down.
        ColliderOn(a.boxCollider, false);
        AgentEnabled(a, false);
        K::Play(a, "drop");
        co_await W::seconds_0_4_0;
        K::Play(a, "wait");
        ColliderOn(a.boxCollider, true);
        co_await GameWait(eng::Random::Range(0.f, 2.f));
        for (;;) {
            // BouncingShots leaves 2 in the shared record, and the leap and the quick shots fire
            // that very record, so without this reset their bullets would bounce too.
            if constexpr (Armor::kSecondKind) a._bulletDat->bounces = 0;
            // The three patterns are equally likely, and the third depends on the kind. Each is
            // awaited to its end, so two patterns never overlap.
            a.lastPattern = eng::Random::Range(0, 3);
            if (a.lastPattern == 0)
                co_await LeapAtHero(a);
            else if (a.lastPattern == 1)
                co_await QuickShots(a);
            else if constexpr (Armor::kSecondKind)
                co_await BouncingShots(a);
            else
                co_await SummonMinion(a);
            co_await GameWait(a.fireCD);
        }
    }

    template <class Armor>
    static void ArmorStart(Armor& a) {
        K::StartUp(
            a, KindRow(Armor::kName),
            [&] { K::FillRecord(*a._bulletDat, a, 0, 7.5f, "SpikyExplosionFire", "etfx_explosion_bullet"); }, [] {},
            [&] { a.StartCoroutine(ArmorLogic(a)); });
    }

    template <class Armor>
    static void ArmorUpdate(Armor& a) {
        a.BaseUpdate();
        // Three times the walking speed for as long as _jump is set. With a moveSpeed of 2 and a
        // slide of 0.9 s the boss covers at most about 5.4 units, so a farther target is not
        // reached.
        if (a._jump) SlideTo(a, a._jumpTargetPos, a.moveSpeed * 3.f);
    }
};

// ---- Godzilla ----

void Godzilla::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] { K::FillRecord(*_bulletDat, *this, 0, 5.f, "BulletExplosionFire", "etfx_explosion_bullet"); },
        [&] {
            // The rays have no length limit and see all layers, so an object without a border tag
            // that stops a ray leaves that side at its default.
            ArenaSteps::Measure(*this, transform().position(), std::numeric_limits<float>::infinity(),
                                eng::Physics::AllLayers);
            // The stones fall where they are put, whatever the boss does meanwhile.
            for (const auto& stone : fallingStones)
                if (stone) stone->transform().SetParent(transform().parent(), true);
        },
        [&] { StartCoroutine(Logic()); });
}

void Godzilla::Update() {
    BaseUpdate();
    PersonControllerBase* hero = K::Hero(*this);
    // _atking is the switch between the two halves of Logic: while it is set the boss neither
    // walks nor turns.
    if (_atking || !hero || !K::Alive(*this)) return;
    // A new path is asked for only when the last one has ended, so the boss walks to where the
    // hero was at that moment and meanwhile keeps turning toward where the hero is now.
    if (moveEnd())
        MoveTo(K::HeroPosition(*hero), true);
    else
        LookTo(K::HeroPosition(*hero));
}

void Godzilla::OnTriggerEnter(eng::Collider& other) { Hit(other); }

eng::Vector3 Godzilla::GetRandomPos() const {
    return eng::Vector3(eng::Random::Range(_borderX_min, _borderX_max), 0.f,
                        eng::Random::Range(_borderZ_min, _borderZ_max));
}

bool Godzilla::LackOfDistance(const eng::Vector3& p) const {
    // An empty pool passes any point, so the first stone takes the first draw.
    for (const eng::Vector3& q : _posPool)
        if (glm::distance(p, q) < kStoneSpacing) return true;
    return false;
}

// Draws one landing spot per stone, trying again when a spot is too close to an earlier one. The
// tries are capped so a small room cannot hang the frame; when they run out, the stone falls on
// the boss's own position, whatever the spacing.
void Godzilla::RandomPos() {
    _posPool.clear();
    const eng::Vector3 own = transform().position();
    for (size_t i = 0; i < fallingStones.size(); ++i) {
        eng::Vector3 point(own.x, 0.f, own.z);
        for (int t = 0; t < NavSearch::kMaxTries; ++t) {
            const eng::Vector3 p = GetRandomPos();
            if (!LackOfDistance(p)) {
                point = p;
                break;
            }
        }
        // Adds an entry for empty stone slots too: Logic reads _posPool with the index of
        // fallingStones, so the two must stay the same length.
        _posPool.push_back(point);
    }
}

void Godzilla::CreateBullet(const eng::Vector3& position, const eng::Vector3& euler) {
    // The copy gives each shot its own bounces; on a shared record the five shots of a fan would
    // use up one budget together.
    K::Fire(bullet, position, eng::Quat::Euler(euler), _bulletDat->Clone());
}

eng::Routine Godzilla::Logic() {
    AgentEnabled(*this, false);
    K::Play(*this, "wait");
    for (;;) {
        // Opens the two seconds in which Update chases the hero.
        _atking = false;
        set_moveEnd(true);
        if (K::Alive(*this)) K::Play(*this, "running");
        co_await W::seconds_2_0_0;
        _atking = true;
        set_moveEnd(true);
        // Jumps back to the top, where the 2 s wait stands, so a dead boss idles instead of
        // spinning. Past this line the attack runs to its end without another life test, apart
        // from the closing clip.
        if (!K::Alive(*this)) continue;
        const bool barrage = eng::Random::Range(0, 100) < 50;
        lastPattern = barrage ? 0 : 1;
        K::Play(*this, barrage ? "shoot01" : "shoot");
        co_await W::seconds_0_5_0;
        if (barrage) {
            RandomPos();
            for (size_t i = 0; i < fallingStones.size(); ++i) {
                if (FallingStone_Unit* stone = fallingStones[i].get()) {
                    stone->transform().set_position(_posPool[i] + eng::Vector3(0.f, 0.05f, 0.f));
                    stone->StartFalling();
                }
                // An empty slot still waits. The gaps are random, so ten stones take anywhere from
                // 0 to 2 s to be let go.
                co_await GameWait(eng::Random::Range(0.f, 0.2f));
            }
            if (K::Alive(*this)) K::Play(*this, "wait");
            co_await W::seconds_2_0_0;
        } else {
            // Must come before the shots, since CreateBullet copies the record as it stands.
            _bulletDat->bounces = 5;
            if (lanchPoint) {
                const eng::Transform& m = lanchPoint->transform();
                Effect("PE_SoftPunchHeavy", m.position(), m.rotation());
                // With a muzzle yaw of 90 the shots leave at 90, 120, 150, 60 and 30 degrees;
                // unlike the ball bosses' fan, pitch and roll of the muzzle are kept.
                for (const float turn : {0.f, 30.f, 60.f, -30.f, -60.f})
                    CreateBullet(m.position(), m.eulerAngles() + eng::Vector3(0.f, turn, 0.f));
            }
            co_await W::seconds_1_0_0;
        }
    }
}

void Godzilla::Death() { Enemy::Death(); }

// ---- B_ball_Boss, B_ball_Boss_2 ----

#define B_BALL_BOSS_BODY(Kind)                                                   \
    void Kind::Start() { ArenaSteps::BallStart(*this); }                         \
    void Kind::Update() { ArenaSteps::BallUpdate(*this); }                       \
    void Kind::OnTriggerEnter(eng::Collider& other) { Hit(other); }              \
    eng::Routine Kind::Logic() { return ArenaSteps::BallLogic(*this); }          \
    void Kind::Death() { Enemy::Death(); }

// Each use defines the five overrides of one boss and forwards them with its concrete type, so the
// templates pick up that class's constants at compile time.
B_BALL_BOSS_BODY(B_ball_Boss)
B_BALL_BOSS_BODY(B_ball_Boss_2)
#undef B_BALL_BOSS_BODY

// ---- Spider01 ----

void Spider01::Start() {
    // The record step is empty because Volley fires shots that carry no record. The tuning hides
    // the warning line, draws the laser at length 0 and ties the beam's EnemyAttack to this boss.
    K::StartUp(
        *this, KindRow(kName), [] {},
        [&] {
            K::SetClipSpeed(*this, "wait", 1.f);
            K::SetClipSpeed(*this, "rotation", 3.f);
            K::Show(warningLine.get(), false);
            SetLaser(_laser.get(), laserCollider.get(), 0.f, true);
            if (laserCollider)
                if (auto* hurt = laserCollider->GetComponent<EnemyAttack>()) hurt->Init(this);
        },
        [&] { StartCoroutine(Logic()); });
}

// Animates the beam between the steps of Logic, which only flips _launchLaser and sets the length
// at the turning points. SetLaser is called just on frames where the length changed.
void Spider01::Update() {
    BaseUpdate();
    bool changed = false;
    const float step = kLaserRate * eng::Time::deltaTime();
    if (_launchLaser) {
        // Growth is not clamped, so the beam may end up to one frame's step past kLaserLength.
        // Shrinking is clamped: a length of 0.1 with a step of 0.3 gives 0.
        if (_laserLength < kLaserLength) {
            _laserLength += step;
            changed = true;
        }
    } else {
        // The boss follows the hero only while neither the warning line nor the beam is out. Its
        // aim is thus locked from the moment the line appears until the beam has fully drawn back,
        // which lets the hero step aside.
        if (_laserLength <= 0.f && !K::Shown(warningLine.get())) ArenaSteps::LookAtHero(*this);
        if (_laserLength > 0.f) {
            _laserLength = std::max(_laserLength - step, 0.f);
            changed = true;
        }
    }
    if (changed) SetLaser(_laser.get(), laserCollider.get(), _laserLength);
}

void Spider01::OnTriggerEnter(eng::Collider& other) {
    if (!_jump) Hit(other);
}

void Spider01::Volley() {
    for (const auto& p : lanchPoints) {
        if (!p) continue;
        // StraightShot may return null; LinkAttack does nothing in that case.
        K::LinkAttack(K::StraightShot(bullet, p->transform().position(), p->transform().rotation(),
                                      Enemy_Bullet01::kDefaultSpeed),
                      *this);
    }
}

eng::Routine Spider01::Logic() {
    AgentEnabled(*this, false);
    K::Play(*this, "drop");
    // No shared wait has this length, so GameWait uses its own.
    co_await GameWait(1.2f);
    K::Play(*this, "wait");
    // A living boss's round lasts 9.1 s plus fireCD. A dead one skips the waits inside the life
    // tests, 0.8 s of take-off and 6 · 0.2 s of volleys, and so cycles in 7.1 s plus fireCD.
    for (;;) {
        if (K::Alive(*this)) {
            SetLaser(_laser.get(), laserCollider.get(), 0.f, true);
            set_moveEnd(true);
            staticEnemy = true;
            K::Play(*this, "jump");
            co_await W::seconds_0_8_0;
            _jump = true;
            // Heads for where the hero stands at take-off and is not corrected in flight. The
            // landing step ends the move 1.1 s later, wherever the boss has got to.
            if (PersonControllerBase* hero = K::Hero(*this)) MoveTo(K::HeroPosition(*hero), true);
        }
        co_await W::seconds_0_8_0;
        if (K::Alive(*this)) K::Play(*this, "drop");
        co_await W::seconds_0_3_0;
        if (K::Alive(*this)) {
            ShakeCamera(1.f);
            for (const auto& p : points)
                if (p) Effect("SpikyExplosionFire", p->transform().position());
            // Contacts count again from here; OnTriggerEnter drops them for the whole flight.
            _jump = false;
            set_moveEnd(true);
            K::Play(*this, "rotation");
        }
        co_await W::seconds_2_0_0;
        if (K::Alive(*this)) {
            K::Play(*this, "shoot1");
            for (int i = 0; i < 6; ++i) {
                Volley();
                co_await W::seconds_0_2_0;
            }
        }
        co_await W::seconds_1_0_0;
        if (K::Alive(*this)) {
            K::Show(warningLine.get(), true);
            K::Play(*this, "shoot2");
        }
        co_await W::seconds_1_0_0;
        if (K::Alive(*this)) {
            // Hiding the line and launching the beam happen in the same step, so Update never sees
            // a frame with neither and cannot turn the boss in between.
            K::Show(warningLine.get(), false);
            _laserLength = 0.f;
            _launchLaser = true;
        }
        co_await W::seconds_1_0_0;
        if (K::Alive(*this)) {
            // Puts the length at exactly the full value, so the retreat starts from the same point
            // whether growth fell short or went past it.
            _laserLength = kLaserLength;
            _launchLaser = false;
            K::Play(*this, "rotation");
        }
        co_await W::seconds_1_0_0;
        if (K::Alive(*this)) {
            staticEnemy = true;
            K::Play(*this, "rotation");
            if (!lanchPoints.empty()) {
                // The upper end is exclusive, so the index is always valid. An empty muzzle slot
                // means no minion this round.
                const auto i = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(lanchPoints.size())));
                if (eng::GameObject* p = lanchPoints[i].get()) arena::Summon(*this, "0", p->transform().position());
            }
        }
        co_await GameWait(fireCD);
    }
}

void Spider01::Death() {
    Enemy::Death();
    // Draws the beam at length 0 at once instead of leaving it to shrink frame by frame.
    SetLaser(_laser.get(), laserCollider.get(), 0.f, true);
}

// ---- Heavy_armor01_boss, Heavy_armor02_boss ----

#define HEAVY_ARMOR_BOSS_BODY(Kind)                                               \
    void Kind::Start() { ArenaSteps::ArmorStart(*this); }                         \
    void Kind::Update() { ArenaSteps::ArmorUpdate(*this); }                       \
    void Kind::OnTriggerEnter(eng::Collider& other) {                             \
        if (!_jump) Hit(other);                                                   \
    }                                                                             \
    eng::Routine Kind::Logic() { return ArenaSteps::ArmorLogic(*this); }          \
    void Kind::Death() { Enemy::Death(); }

// Both armour bosses get the same overrides, with contacts ignored while _jump is set; kSecondKind
// then selects timing, effects and the third pattern inside the templates.
HEAVY_ARMOR_BOSS_BODY(Heavy_armor01_boss)
HEAVY_ARMOR_BOSS_BODY(Heavy_armor02_boss)
#undef HEAVY_ARMOR_BOSS_BODY
