#pragma once
// The pattern bosses: room bosses built on a species of the other families, static for life (no
// step clears `staticEnemy`). Times from the attack start (t = 0) unless said otherwise:
//
//   Marbles_4_boss        idle "wait" fireCD 2; then one of three (int in [0, 3)): fans, "shoot",
//                         0.5 three volleys 0.2 apart of ±20° triples from every muzzle; a summon
//                         of enemy "12" at a reachable spot within 3, 0.5 s after "eff_boss_1"
//                         (it comes also when the boss died in between); a 2 s spinning chase
//                         steered by the navigation agent
//   Marbles_4_boss_2      one of two: chase with four shots aimed at the hero 0.5 s apart, or two
//                         arc shells on `_bulletDat_paoWuXian` from muzzles 0 and 1 (0.2, 1.3)
//   Scorpion_boss         wanders; 0.5 + ten aimed tornado shots 1.2 s apart (0.7 + 1.2k), a
//                         random turn in [-10, 10) each; fireCD; a 5-way tornado fan (15.7); next
//                         attack 18.9
//   Soldiers01_Boss       wanders; warning line 1 s; a 3-way fan; fireCD; five shots 0.7 s apart
//                         turned by a float in [-15, 15]; the line hides at once at death
//   Command_boss          wanders; 0.5 the stones: their parent moves to the hero's spot and
//                         every unit starts; 1.3 a flat 5-way fan; 3.6 idle; fireCD 1
//   Heavy_artillery01_boss  three 5-way fans 0.2 apart, or three 5-shot sweeps with random
//                         0-0.1 s gaps; fixed shots at speed 5
//   Heavy_artillery02_boss  0.2 five 5-way volleys 0.6 s apart
//   Heavy_artillery02_boss_2  0.2 one or three (even odds) arc shells 0.6 s apart, each at its
//                         own reachable spot within 5 of the hero
//
// Every shot of the two Heavy_artillery bosses with fans tests the life itself, so a boss that
// dies mid-volley creates nothing more. Random searches (summon spot, shell targets) are the
// bounded search of the enemy base; one that finds nothing keeps the boss's own position.
// A summon joins the boss's own room (it counts for that room's clearing) at level -1, or at the
// boss's level in a home raid.
#include <string>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

class FallingStone_Unit;

#define KIND_MEMBERS                                    \
    void Start() override;                              \
    void Update() override;                             \
    void OnTriggerEnter(eng::Collider& other) override; \
    eng::Routine Logic();

#define MARBLES_BOSS_FIELDS                                              \
    float fireCD = 2.f;                                                  \
    bool shooting = false;                                               \
    std::string bullet;                                                  \
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoint; /* muzzles */ \
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();         \
    bool _followPlayer = false;                                          \
    bool followPlayer() const { return _followPlayer; }

class Marbles_4_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Marbles_4_boss";
    static constexpr const char* kSummonId = "12";
    MARBLES_BOSS_FIELDS
    int lastPattern = -1;  // the pattern drawn last
    KIND_MEMBERS
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Marbles_4_boss_2 : public Enemy {
public:
    static constexpr std::string_view kName = "Marbles_4_boss_2";
    MARBLES_BOSS_FIELDS
    std::string bullet_1;  // the arc shells
    MovementDatPtr _bulletDat_paoWuXian = std::make_shared<MovementDat>();
    int lastPattern = -1;
    KIND_MEMBERS
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Scorpion_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Scorpion_boss";
    float range = 3.f;
    float fireCD = 3.f;
    bool shooting = false;
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    KIND_MEMBERS
    // A tornado shot that crosses obstacles, with a shadow.
    void CreateBullet(const eng::Vector3& position, const eng::Quaternion& rotation);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Soldiers01_Boss : public Enemy {
public:
    static constexpr std::string_view kName = "Soldiers01_Boss";
    float range = 3.f;
    float fireCD = 3.f;
    bool shooting = false;
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> warningLine;  // the aim line
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    KIND_MEMBERS

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void AimShot();
    void Shot(const eng::Quaternion& rotation);
};

class Command_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Command_boss";
    float range = 3.f;
    float fireCD = 1.f;
    bool shooting = false;
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    // The point that carries the stones. When the boss starts it moves to the boss's parent
    // (keeping its place), so marks and stones stay put while the boss walks.
    eng::ObjectPtr<eng::GameObject> fallingStones_parent;
    std::vector<eng::ObjectPtr<FallingStone_Unit>> fallingStones;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    KIND_MEMBERS
    void OnDestroy() override;
    // The sound "etfx_explosion_rocket", the effect "SpikyExplosionFire_2" at the bullet, the
    // bullet hidden. Nothing in the game calls it.
    void BulletMoveEnd(eng::GameObject* bulletObj);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Heavy_artillery01_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Heavy_artillery01_boss";
    float fireCD = 3.f;
    bool shooting = false;
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    int lastPattern = -1;  // 0 fans, 1 sweeps
    static constexpr float kShotSpeed = 5.f;
    KIND_MEMBERS
    // Only while alive: a fixed shot at speed 5.
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Heavy_artillery02_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Heavy_artillery02_boss";
    float fireCD = 3.f;
    bool shooting = false;
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    KIND_MEMBERS
    // Only while alive: `bullet` launched with the record.
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Heavy_artillery02_boss_2 : public Enemy {
public:
    static constexpr std::string_view kName = "Heavy_artillery02_boss_2";
    float range = 5.f;  // radius of the shell's target search round the hero
    float fireCD = 3.f;
    bool shooting = false;
    std::string bigBullet;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    int lastCount = 0;  // shells of the last volley
    KIND_MEMBERS
    // The record set to the arc, `bigBullet` launched with it, and a shadow.
    void CreateBigBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

#undef MARBLES_BOSS_FIELDS
#undef KIND_MEMBERS
