#pragma once
// The wandering gunners: eleven common ranged kinds. Between attacks each wanders within `range`
// of where it stands; every cycle it stops, turns to the hero and fires one pattern (times from
// the attack start, t = 0):
//
//   Soldiers01_jian        "shoot01"; 0.3 line shown and probe (0 bounces, without the life test);
//                          1.3 line hidden, bullet along its own facing; 1.8 "running"; fireCD 3
//   Soldiers01_jian_Prime  as above with a probe and a bullet of 2 bounces, warned 1.5 s (bullet 1.8)
//   General                "shoot"; static until its first attack ends; three probes and three
//                          bullets at yaw 0, -30, +30 on ONE record (one bounce budget of 2)
//   Soldiers01_jiGuang     "shoot01"; 0.3 its fixed line shown, 1.3 hidden and one bullet, attack
//                          end at once; no probe, no clean-up at death (the line hides by 1.3)
//   Scorpion               "shoot"; 1.0 a zigzag bullet crossing obstacles, with a shadow; 1.7 end
//   Soldiers01_fire        "shoot01"; 1.0 the flame leaves the enemy (keeping its world place) and
//                          burns; 3.0 back on the enemy, hidden; a death destroys the flame
//   Guard_A                "shoot"; one life test at 0.6, then shells at 0.6, 1.15, 1.7 from muzzles
//                          0, 1, 0 at the hero; 2.4 end; fireCD 1.5 in real time
//   Heavy_artillery01      "shoot"; 0.2 a shell at the hero; 1.1 end; fireCD 1.5 in real time
//   Heavy_artillery01_Prime never wanders, never pushed; shells at 0.2 and 0.4 (the second without
//                          the life test) within 2 of the hero; 1.3 "wait"; fireCD in real time
//   Turret01               opening: agent off and "launch" for 1.2 s, then agent on and "running",
//                          no random pause; "shoot"; 1.0 a bouncing bullet per muzzle; 3.0 end
//   B_ball                 "shoot"; 0.3 the held ball to the muzzle; 0.9 a copy of it thrown; 1.2
//                          cross-fade to "running"
//
// Every other step follows the skeleton (EnemySkeleton.h): opening pause in [0.5, 2] s, life
// tests, no aim or fire while the room has no person, waits shared where they can be, one
// projectile record per enemy shared by all its shots.
#include <string>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

namespace eng {
class LineRenderer;
}

// Fields every gunner has (meanings in EnemySkeleton.h); listed once per kind below.
#define WANDERING_GUNNER_FIELDS(kRange, kFireCD)                                          \
    float range = kRange;                                                                 \
    float fireCD = kFireCD;                                                               \
    bool shooting = false;                                                                \
    std::string bullet;                      /* projectile template path */              \
    eng::ObjectPtr<eng::GameObject> lanchPoint; /* where single shots leave */           \
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

class Soldiers01_jian : public Enemy {
public:
    static constexpr std::string_view kName = "Soldiers01_jian";
    WANDERING_GUNNER_FIELDS(3.f, 3.f)
    std::string warningBullet;  // the probe template
    eng::ObjectPtr<eng::LineRenderer> warningLine;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Soldiers01_jian_Prime : public Enemy {
public:
    static constexpr std::string_view kName = "Soldiers01_jian_Prime";
    WANDERING_GUNNER_FIELDS(3.f, 3.f)
    std::string warningBullet;
    eng::ObjectPtr<eng::LineRenderer> warningLine;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class General : public Enemy {
public:
    static constexpr std::string_view kName = "General";
    WANDERING_GUNNER_FIELDS(3.f, 3.f)
    std::string warningBullet;
    eng::ObjectPtr<eng::LineRenderer> warningLine, warningLine1, warningLine2;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void ShowLines(bool on);
};

class Soldiers01_jiGuang : public Enemy {
public:
    static constexpr std::string_view kName = "Soldiers01_jiGuang";
    WANDERING_GUNNER_FIELDS(3.f, 3.f)
    eng::ObjectPtr<eng::LineRenderer> warningLine;  // a fixed line of the template

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Scorpion : public Enemy {
public:
    static constexpr std::string_view kName = "Scorpion";
    WANDERING_GUNNER_FIELDS(3.f, 5.f)

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Soldiers01_fire : public Enemy {
public:
    static constexpr std::string_view kName = "Soldiers01_fire";
    WANDERING_GUNNER_FIELDS(5.f, 5.f)
    eng::ObjectPtr<eng::GameObject> fire;  // the flame, with its EnemyAttack collider

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void DestroyFire();
};

class Guard_A : public Enemy {
public:
    static constexpr std::string_view kName = "Guard_A";
    WANDERING_GUNNER_FIELDS(5.f, 1.5f)
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Shell(eng::GameObject& muzzle);
};

class Heavy_artillery01 : public Enemy {
public:
    static constexpr std::string_view kName = "Heavy_artillery01";
    WANDERING_GUNNER_FIELDS(5.f, 1.5f)

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Heavy_artillery01_Prime : public Enemy {
public:
    static constexpr std::string_view kName = "Heavy_artillery01_Prime";
    WANDERING_GUNNER_FIELDS(5.f, 1.5f)

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Shell();
};

class Turret01 : public Enemy {
public:
    static constexpr std::string_view kName = "Turret01";
    WANDERING_GUNNER_FIELDS(5.f, 5.f)
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class B_ball : public Enemy {
public:
    static constexpr std::string_view kName = "B_ball";
    WANDERING_GUNNER_FIELDS(3.f, 3.f)
    // `bullet` is unused: the ball held on the model is thrown as a copy.
    eng::ObjectPtr<eng::GameObject> ball;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

#undef WANDERING_GUNNER_FIELDS
