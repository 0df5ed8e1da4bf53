#pragma once
// What every enemy kind shares on top of Enemy. A kind derives from Enemy directly, names
// `friend struct KindSkeleton;` and calls these helpers from its own callbacks:
//
// Start (StartUp), in this order: "death" clip speed 2; the kind fills its one projectile record;
// ring (halo type 1) then shadow (type 0) of one size; the overhead bar; the base fields of the
// kind's row, then the kind's own fields; the attack routine Logic; hitAudio.
//
// Update: BaseUpdate (unless the kind moves itself), then the wander rule (Wander): while the
// enemy has no path and is not shooting, draw an int in [0, 100) (sign +1 below 50, else -1), then
// a point (u, v) of the unit disc, and walk to (x + s·range·u, 0, z + s·range·v), ignoring nearby
// corners. A dead enemy takes no step.
//
// Logic, for its whole life: opening pause; AttackStart (if alive and a hero is in the room:
// shooting and staticEnemy on, path dropped, then the look at the hero and the attack clip); the
// family's steps, each followed by its wait; AttackEnd (if alive: shooting and staticEnemy off,
// "running"); the closing fireCD; back to the start. A step tests the life (and the hero, for any
// step that aims or fires) when it resumes and skips its actions if they fail, but still yields
// its wait; a step marked "without the life test" acts after death too. Pauses of 0.1 to 0.9 s,
// 1 s and 2 s use the shared waits; other lengths a fresh wait object on the routine's frame.
//
// Contact: a trigger collider entering the enemy's own goes to Hit, unless the row says none.
// Death: every override calls Enemy::Death first.
#include <string_view>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemyKinds.h"
#include "engine/anim/Animation.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"

class PersonControllerBase;

// The shared wait of that length (0.1 to 0.9 s in tenths, 1 s, 2 s), or null for any other.
const eng::WaitForSeconds* SharedWait(float seconds);

// A pause of scaled game time: the shared wait when there is one, else its own.
class GameWait {
public:
    explicit GameWait(float seconds) : shared_(SharedWait(seconds)), own_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(eng::Routine::Handle h) const { (shared_ ? *shared_ : own_).await_suspend(h); }
    void await_resume() const noexcept {}

private:
    const eng::WaitForSeconds* shared_;
    eng::WaitForSeconds own_;
};

struct KindSkeleton {
    // ---- the hero ----
    // The room hero, or null while the enemy's room has no person.
    static PersonControllerBase* Hero(const Enemy& e) { return e.RoomHero(); }
    static eng::Vector3 HeroPosition(const PersonControllerBase& hero);

    // ---- tests a step makes ----
    static bool Alive(const Enemy& e) { return e.hp() > 0; }
    // Alive with a hero to aim at.
    static bool Acting(const Enemy& e) { return e.hp() > 0 && Hero(e) != nullptr; }

    // ---- set-up when the kind starts ----
    // The projectile record's fields that every kind fills: attack and source.
    static void FillRecord(MovementDat& dat, Enemy& e, int movementType, float speed, std::string_view hitEffect,
                           std::string_view hitAudio);
    template <class K, class FillKindRecord, class TuneKind, class StartLogic>
    static void StartUp(K& k, const EnemyKind& row, FillKindRecord&& fill, TuneKind&& tune, StartLogic&& logic) {
        if (row.deathSpeed2) SetClipSpeed(k, "death", 2.f);
        fill();
        ShowHaloAndBar(k, row);
        TuneBase(k, row);
        tune();
        logic();
        if (!row.hitAudio.empty()) k.hitAudio = std::string(row.hitAudio);
    }
    static void SetClipSpeed(Enemy& e, std::string_view clip, float speed);
    static void ShowHaloAndBar(Enemy& e, const EnemyKind& row);
    static void TuneBase(Enemy& e, const EnemyKind& row);

    // ---- per frame ----
    template <class K>
    static void Wander(K& k, float range, bool shooting) {
        if (!k.moveEnd() || shooting || k.hp() <= 0) return;
        const float s = eng::Random::Range(0, 100) < 50 ? 1.f : -1.f;
        const glm::vec2 uv = eng::Random::insideUnitCircle();
        const eng::Vector3 p = k.transform().position();
        k.MoveTo(eng::Vector3(p.x + s * range * uv.x, 0.f, p.z + s * range * uv.y), true);
    }

    // ---- random searches (jump targets, relocations, stone spots) ----
    // A reachable point in the disc of `range` around `center`, at least `minDistance` from the
    // enemy, by the bounded search of the enemy base; the enemy's own position when it finds
    // none (no agent, off the mesh, no such point), so a search never holds up the frame.
    static eng::Vector3 RandomReachable(Enemy& e, const eng::Vector3& center, float range, float minDistance = 0.f);

    // ---- the attack cycle ----
    // True when the start acted (alive, with a hero to turn to).
    template <class K>
    static bool AttackStart(K& k, bool& shooting, std::string_view clip) {
        PersonControllerBase* hero = Hero(k);
        if (k.hp() <= 0 || !hero) return false;
        shooting = true;
        k.staticEnemy = true;
        k.set_moveEnd(true);
        k.LookTo(HeroPosition(*hero));
        if (!clip.empty()) Play(k, clip);
        return true;
    }
    static void AttackEnd(Enemy& e, bool& shooting, std::string_view clip = "running") {
        if (e.hp() <= 0) return;
        shooting = false;
        e.staticEnemy = false;
        Play(e, clip);
    }
    // The end of a kind that stays where it stopped: shooting off, staticEnemy kept, the clip.
    // True when it acted (alive).
    static bool AttackEndStatic(Enemy& e, bool& shooting, std::string_view clip) {
        if (e.hp() <= 0) return false;
        shooting = false;
        Play(e, clip);
        return true;
    }
    template <class K>
    static void LookAtHero(K& k) {
        if (PersonControllerBase* hero = Hero(k)) k.LookTo(HeroPosition(*hero));
    }
    // Plays a clip of the model, if the model has it.
    static void Play(Enemy& e, std::string_view clip);
    static void CrossFade(Enemy& e, std::string_view clip, float fade = 0.3f);
    // A random opening pause in [0.5, 2] s.
    static float OpeningPause() { return eng::Random::Range(0.5f, 2.f); }

    // ---- shots ----
    // The flash at a muzzle as it fires.
    static constexpr const char* kMuzzleEffect = "PE_ConfettiDirectionalRainbow";
    // A muzzle's position, angles and rotation, or the enemy's own when the template has no muzzle.
    static eng::Vector3 PointOf(const eng::ObjectPtr<eng::GameObject>& point, const Enemy& e) {
        return point ? point->transform().position() : e.transform().position();
    }
    static eng::Vector3 EulerOf(const eng::ObjectPtr<eng::GameObject>& point, const Enemy& e) {
        return point ? point->transform().eulerAngles() : e.transform().eulerAngles();
    }
    static eng::Quaternion RotationOf(const eng::ObjectPtr<eng::GameObject>& point, const Enemy& e) {
        return point ? point->transform().rotation() : e.transform().rotation();
    }
    static eng::Vector3 Turned(eng::Vector3 euler, float yaw) {
        euler.y += yaw;
        return euler;
    }
    // The muzzle at `index`, or null (logged with the kind's name) when the template has none there.
    static eng::GameObject* MuzzleAt(const std::vector<eng::ObjectPtr<eng::GameObject>>& points, size_t index,
                                     std::string_view kind);
    // One shot per muzzle there is: the muzzle's flash, then `shots(position, eulerAngles)`.
    template <class Shots>
    static void MuzzleVolley(const std::vector<eng::ObjectPtr<eng::GameObject>>& points, Shots&& shots) {
        for (const auto& p : points) {
            if (!p) continue;
            const eng::Vector3 at = p->transform().position();
            PlayEffect(kMuzzleEffect, at, p->transform().rotation());
            shots(at, p->transform().eulerAngles());
        }
    }
    // The shoot clip from its start.
    static void StopAndShoot(Enemy& e);
    // The damage of a template's EnemyAttack follows the enemy that made the object; nothing for none.
    static void LinkAttack(eng::GameObject* obj, Enemy& e);
    // A straight shot that carries no record: `bullet` with an Enemy_Bullet01 at `speed`, taken
    // from the ShotPool (the caller must not keep it past the call); or null.
    static eng::GameObject* StraightShot(std::string_view bullet, const eng::Vector3& at,
                                         const eng::Quaternion& rotation, float speed);
    // A zigzag shot that crosses obstacles, with a shadow under it: `bullet` with an
    // Enemy_BulletTornado, taken from the ShotPool (the caller must not keep it past the call).
    static eng::GameObject* TornadoShot(std::string_view bullet, const eng::Vector3& at,
                                        const eng::Quaternion& rotation);
    // A straight shot at the default speed, its damage following `e`.
    static eng::GameObject* FixedShot(Enemy& e, std::string_view bullet, const eng::Vector3& at,
                                      const eng::Vector3& euler);
    // The missile record: an arc at speed 20 that ends with two effects and a sound.
    static void FillMissileRecord(MovementDat& dat, Enemy& e);
    // An arc's ends in the record, from `at` to `target`, and the target marked on the ground.
    static void MarkTarget(MovementDat& dat, const eng::Vector3& at, const eng::Vector3& target);
    // Effects and sounds; nothing without their managers.
    static void PlayEffect(std::string_view name, const eng::Vector3& at);
    static void PlayEffect(std::string_view name, const eng::Vector3& at, const eng::Quaternion& rotation);
    static void PlaySound(std::string_view name);
    // A new copy of the template at a point with a rotation, or null (logged) when it is missing.
    static eng::GameObject* Spawn(std::string_view templatePath, const eng::Vector3& position,
                                  const eng::Quaternion& rotation);
    // A shot of `bullet` driven by the shared record, taken from the ShotPool (a reused shot is
    // readied as a new one): the caller must not keep it past the call, other than through a
    // handle (a halo's target) or a ShotPool::Release of its own lifetime.
    static eng::GameObject* Fire(std::string_view bullet, const eng::Vector3& position, const eng::Quaternion& rotation,
                                 const MovementDatPtr& dat);

    // ---- contact ----
    static void Contact(Enemy& e, const EnemyKind& row, eng::Collider& other) {
        if (row.contact != KindContact::None) e.Hit(other);
    }

    // Shows or hides an object (a warning line, a flame); nothing for none.
    static void Show(eng::GameObject* obj, bool on) {
        if (obj && obj->activeSelf() != on) obj->SetActive(on);
    }
    static bool Shown(const eng::GameObject* obj) { return obj && obj->activeSelf(); }
};
