#pragma once
// The heavy-weapon gunners: nine kinds with a special weapon. Times are from the attack start
// (t = 0), on the skeleton of EnemySkeleton.h (opening pause [0.5, 2] s, life tests, shared waits,
// one projectile record per enemy shared by all its shots):
//
//   Armored_car01         "shoot"; 0.2 a marked missile from lanchPoints[2], 0.4 one from [3]
//                         (without the life test); 1.6 "running"; fireCD 5. A missile marks the
//                         hero's spot ("atkTarget_effect") and lands there on its arc.
//   Armored_car01_Prime   no clip; 0.2 one marked missile per muzzle, 0.5 s apart, "shoot"
//                         restarted before each (after the first without the life test)
//   Armored_car01_Prime2  as the Prime, 0.2 s apart
//   Marbles_4             "drop" 0.5 s; "shoot"; 0.5 a ±15° pair from each muzzle; 1.2
//                         "takeoff"; 1.533 "running"
//   Marbles_4_Prime       as Marbles_4 with two volleys (one bullet per muzzle along it) 0.2 apart
//   Command               "wait"; no clip at the start; 0.5 "shoot" and its falling stone onto the
//                         hero, without the life test (a Command killed in the aim still calls
//                         it); 2.8 "running"; fireCD 2. BulletMoveEnd exists, nothing calls it.
//   Cockroach             walks at the hero; bursts of 2 or 5 big bullets 0.6 s apart, each at
//                         the muzzle's yaw minus k for k in [-45, 45); each big bullet goes 1 s
//                         after it was fired; static all its life
//   Fly01                 follows the hero, re-planning whenever the hero stands over 2 from
//                         `_lastPersonPos` (the origin: nearly every frame); warning 0.3-1.3;
//                         laser grows at 300/s to 50 from 1.3, shrinks from 2.3; 3.3 "running"
//   Soldiers01_jiGuang_abandon  opens with fireCD; "shoot01"; laser 15 at 75/s from 1.0, shrinks
//                         from 2.0; 2.2 "running"; no hitAudio
//
// A laser is a line drawn from the muzzle along its local z to (0, 0, length) and a hurting
// collider scaled (1, 1, length); a laser kind's death sets both to zero and the laser stays off.
// A muzzle index the template lacks fires nothing and logs.
#include <string>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

class FallingStone_Unit;
namespace eng {
class LineRenderer;
}

#define HEAVY_GUNNER_FIELDS(kRange, kFireCD) \
    float range = kRange;                    \
    float fireCD = kFireCD;                  \
    bool shooting = false;                   \
    std::string bullet; /* projectile template path */

// The missile cars' shared fields.
#define MISSILE_CAR_FIELDS                                              \
    HEAVY_GUNNER_FIELDS(2.5f, 5.f)                                      \
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;           \
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

class Armored_car01 : public Enemy {
public:
    static constexpr std::string_view kName = "Armored_car01";
    MISSILE_CAR_FIELDS

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Armored_car01_Prime : public Enemy {
public:
    static constexpr std::string_view kName = "Armored_car01_Prime";
    MISSILE_CAR_FIELDS

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Armored_car01_Prime2 : public Enemy {
public:
    static constexpr std::string_view kName = "Armored_car01_Prime2";
    MISSILE_CAR_FIELDS

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Marbles_4 : public Enemy {
public:
    static constexpr std::string_view kName = "Marbles_4";
    HEAVY_GUNNER_FIELDS(5.f, 5.f)
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoint;  // the muzzles, in order
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Marbles_4_Prime : public Enemy {
public:
    static constexpr std::string_view kName = "Marbles_4_Prime";
    HEAVY_GUNNER_FIELDS(5.f, 3.f)
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoint;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Volley();
};

class Command : public Enemy {
public:
    static constexpr std::string_view kName = "Command";
    HEAVY_GUNNER_FIELDS(3.f, 2.f)
    // The strike unit of the template. When the Command starts it moves to the Command's parent
    // (keeping its place), so the marker and a falling stone stay put while the Command walks; it
    // goes when its last stone has landed after the Command is gone.
    eng::ObjectPtr<FallingStone_Unit> fallingStone;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override;
    eng::Routine Logic();
    // The sound "etfx_explosion_rocket", the effect "SpikyExplosionFire_2" at the stone, the
    // stone hidden. The strike unit ends its stones itself; nothing calls this.
    void BulletMoveEnd(eng::GameObject* stone);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Cockroach : public Enemy {
public:
    static constexpr std::string_view kName = "Cockroach";
    HEAVY_GUNNER_FIELDS(5.f, 3.f)
    std::string bigBullet;  // the template it fires (`bullet` is never fired)
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    static constexpr float kBigBulletLife = 1.f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();
    void CreateBigBullet(const eng::Vector3& position, const eng::Vector3& eulerAngles);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Shot();
};

class Fly01 : public Enemy {
public:
    static constexpr std::string_view kName = "Fly01";
    HEAVY_GUNNER_FIELDS(5.f, 3.f)
    eng::ObjectPtr<eng::LineRenderer> _laser;      // the visible beam
    eng::ObjectPtr<eng::GameObject> laserCollider; // its hurting volume, scaled along z
    eng::ObjectPtr<eng::GameObject> warningLine;   // the aim warning
    bool _launchLaser = false;
    float _laserLength = 0.f;
    float _laserFixedLength = 50.f;
    eng::Vector3 _lastPersonPos{0.f};  // nothing moves it
    static constexpr float kLaserRate = 300.f;  // units per second, both ways

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Soldiers01_jiGuang_abandon : public Enemy {
public:
    static constexpr std::string_view kName = "Soldiers01_jiGuang_abandon";
    HEAVY_GUNNER_FIELDS(5.f, 5.f)
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    eng::ObjectPtr<eng::LineRenderer> _laser;
    eng::ObjectPtr<eng::GameObject> laserCollider;
    bool _launchLaser = false;
    float _laserLength = 0.f;
    static constexpr float kLaserFullLength = 15.f;
    static constexpr float kLaserRate = 75.f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

#undef MISSILE_CAR_FIELDS
#undef HEAVY_GUNNER_FIELDS

// A laser's beam end (0, 0, length) and its collider's scale (1, 1, length); zero for both at 0
// when `off` (a dead kind's laser takes part in no contact).
void SetLaser(eng::LineRenderer* laser, eng::GameObject* collider, float length, bool off = false);
