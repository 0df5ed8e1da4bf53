#pragma once
// The emplacements: kinds that never walk. Times are from the open (t = 0) for the launchers and
// from the start otherwise, on the skeleton of EnemySkeleton.h (life tests, shared waits):
//
//   D_Artillery_2         open (collider, bar, targetable; "open" only when alive), 0.7 aim and
//                         three 3-way fans (0, ±30°) 0.2 apart; fireCD; aim and eight shots 0.2
//                         apart at yaw − r, r an int in [-5, 5); fireCD; three marked missiles
//                         1 s apart; close ("close", collider and bar off, untargetable) 1 s,
//                         relocate, fireCD; reopen. With fireCD 2: fans 0.7-1.1, shots 3.3-4.7,
//                         missiles 6.9/7.9/8.9, close 9.9, reopen 12.9.
//   D_Artillery_1         open 0.7; aim; three single shots at 0, -10, +10° ("shoot", 0.2, shot,
//                         a random 0.2-0.6 wait); 2 s; close (not static); 1 s; relocate; fireCD
//   D_Artillery_2_boss_2  open 0.7; aim 0.5; three 4-way fans (±5, ±15°) 0.2 apart; fireCD; three
//                         marked missiles with shadows 1 s apart; close; relocate; fireCD
//   D_Artillery_2_boss_3  faces the hero every frame; open 0.3; a ring of six at world yaw
//                         0..300; fireCD; a big shell at the hero 1 s; a ring and close; relocate
//                         One record for both: a ring sets it straight, a shell sets it to the
//                         arc, and both shot kinds read the record as they fly.
//   Supply01              passive: soaks up shots, drops a pill
//   Supply02              every 3 s + 2.2 s: five floor marks at reachable spots within 10 (3+
//                         away), then 2 s later one strike per spot, 0.2 s apart
//   Supply03              after a random 0-3 s, every 3 s: one straight shot from each of
//                         muzzles 0-8, 1 unit ahead of each muzzle
//   Supply06              faces the hero while idle; 0.3 warning line 1 s; 1.3 a 3-way fan with
//                         a copy of the record per shot; 1.8 idle; fireCD
//   Line                  no bar, no contact: a "Bullet/LightningElemental" ball that hurts by
//                         row "0"'s attack + attackUpgrade × the room's enemy level, sliding to
//                         and fro at 2 u/s along the object's longer horizontal side
//
// A series marked "tested once" checks the life (and the hero) when it begins; its later volleys
// fire without it. The open step has no life test, so a dead launcher whose cycle reaches it in
// its last 2 s switches its collider and bar back on (it takes no damage: hp is 0).
// Every random search (relocation, Supply02's spots) is the bounded search of the enemy base; a
// search that finds nothing keeps the enemy's own position.
#include <string>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

namespace eng {
class BoxCollider;
}

// The burrowing launchers' shared fields.
#define LAUNCHER_FIELDS                                        \
    float range = 5.f;   /* radius of the relocation search */ \
    float fireCD = 2.f;                                        \
    bool shooting = false;                                     \
    std::string bullet; /* the straight shots */               \
    eng::ObjectPtr<eng::GameObject> lanchPoint;                \
    eng::ObjectPtr<eng::BoxCollider> mCollider;                \
    eng::Vector3 _jumpTargetPos{0.f};

#define KIND_MEMBERS                                   \
    void Start() override;                             \
    void Update() override;                            \
    void OnTriggerEnter(eng::Collider& other) override; \
    eng::Routine Logic();

class D_Artillery_2 : public Enemy {
public:
    static constexpr std::string_view kName = "D_Artillery_2";
    LAUNCHER_FIELDS
    std::string bulletFire;  // the missiles
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    KIND_MEMBERS

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class D_Artillery_1 : public Enemy {
public:
    static constexpr std::string_view kName = "D_Artillery_1";
    LAUNCHER_FIELDS
    KIND_MEMBERS

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class D_Artillery_2_boss_2 : public Enemy {
public:
    static constexpr std::string_view kName = "D_Artillery_2_boss_2";
    LAUNCHER_FIELDS
    std::string bulletFire;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    KIND_MEMBERS

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class D_Artillery_2_boss_3 : public Enemy {
public:
    static constexpr std::string_view kName = "D_Artillery_2_boss_3";
    LAUNCHER_FIELDS
    std::string bigBullet;  // the big shell; `bullet` makes the ring shots
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    KIND_MEMBERS
    // A ring shot: the record set straight, then `bullet` launched with it.
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);
    // The big shell: the record set to the arc, `bigBullet` launched with it, and a shadow.
    void CreateBigBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Ring();
};

class Supply01 : public Enemy {
public:
    static constexpr std::string_view kName = "Supply01";
    void Start() override;
    void Update() override {}
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Supply02 : public Enemy {
public:
    static constexpr std::string_view kName = "Supply02";
    float range = 10.f;
    float fireCD = 3.f;
    std::string bullet;    // one strike
    std::string lightTag;  // one floor mark
    std::vector<eng::Vector3> _posList;  // the strike spots of the current cycle
    eng::Vector3 _jumpTargetPos{0.f};
    static constexpr int kSpots = 5;
    KIND_MEMBERS

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Supply03 : public Enemy {
public:
    static constexpr std::string_view kName = "Supply03";
    float fireCD = 3.f;
    std::string bullet;
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;  // nine are used
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    static constexpr size_t kMuzzles = 9;
    KIND_MEMBERS

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Supply06 : public Enemy {
public:
    static constexpr std::string_view kName = "Supply06";
    float fireCD = 3.f;
    bool shooting = false;
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> objWarningLine;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    KIND_MEMBERS
    // One shot with its own copy of the record.
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

// The lightning hazard. It is no target and takes no hits, so rooms place it as a room-file
// object ("Enemy/Line"), never in a wave: a wave enemy that cannot die would hold the room.
class Line : public Enemy {
public:
    static constexpr std::string_view kName = "Line";
    static constexpr std::string_view kBall = "Bullet/LightningElemental";
    static constexpr float kBallSpeed = 2.f;
    eng::ObjectPtr<eng::GameObject> ball;
    // The two ends of the ball's track, set when it starts.
    eng::Vector3 trackStart{0.f}, trackEnd{0.f};

    void Start() override;
};

#undef KIND_MEMBERS
#undef LAUNCHER_FIELDS

// The emplacements' own templates beside their "Enemy/" ones: the straight shot, the strike and
// the floor mark of Supply02, the lightning ball and the cabin core's wreck.
inline constexpr std::string_view kFixedShot = "EnemyBullet/FixedShot";
inline constexpr std::string_view kStrike = "EnemyBullet/Strike";
inline constexpr std::string_view kLightTag = "EnemyBullet/LightTag";
