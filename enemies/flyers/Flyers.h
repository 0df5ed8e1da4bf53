#pragma once
// The flyers: five airborne kinds that move themselves (no BaseUpdate, no paths). Each frame,
// only while alive (the flight rule):
//   - dashing (`shooting`): along its own forward axis at 15 units per second;
//   - otherwise it faces the hero (a full look-at), then, while `shootingReady`, backs away at
//     5 units per second (Vulture_boss hovers in place), else drifts straight at the hero at 1
//     unit per second. Vulture_boss faces and drifts at the player's own hero
//     (GameMgr.player1_controller), the others at the room's hero.
// Cycles (times from the attack start, where `shootingReady` comes on):
//   Octopus01        opening [0, 2] s, fireCD 5; back off 0.4 s; dash 0.4 s with "attack";
//                    "running", [0, 2] s, fireCD
//   Octopus01_Prime  the same with fireCD 3
//   Octopus01_boss   as Octopus01 (fireCD 3), the dash firing one bullet per `launchPoints`
//                    entry, 0.01 s apart, a life test before each, then 0.15 s
//   Bumblebee        no random opening; back off with "shoot"; the same volley, then 0.6 s
//   Vulture_boss     fireCD 2; each cycle draws int [0, 3): 0 dive (hover 1 s, dash 0.5 s);
//                    1 four 5-way fans (0, ±30, ±60°) from launchPoints[0] at speed 3, 0.5 s
//                    apart; 2 three volleys of four shots from launchPoints[2], [1], then [1]
//                    and [2], at speed 6. All on ONE record: a pattern that sets the speed
//                    changes the speed of its bullets in flight.
// Death: every flyer but Vulture_boss lowers its model to world height 0 in 0.5 s.
#include <string>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

// The flight rule; `backOff` false hovers while getting ready. A null target holds still.
void FlyerStep(Enemy& e, const PersonControllerBase* target, bool shooting, bool shootingReady, bool backOff);
// Lowers the model (the object of `ani`) to world height 0 in 0.5 s.
void DropModel(Enemy& e);

#define FLYER_FIELDS(kFireCD)     \
    float fireCD = kFireCD;       \
    bool shooting = false;        \
    bool shootingReady = false;

class Octopus01 : public Enemy {
public:
    static constexpr std::string_view kName = "Octopus01";
    FLYER_FIELDS(5.f)

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Octopus01_Prime : public Enemy {
public:
    static constexpr std::string_view kName = "Octopus01_Prime";
    FLYER_FIELDS(3.f)

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Octopus01_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Octopus01_boss";
    FLYER_FIELDS(3.f)
    std::string bullet;
    std::vector<eng::ObjectPtr<eng::GameObject>> launchPoints;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Bumblebee : public Enemy {
public:
    static constexpr std::string_view kName = "Bumblebee";
    FLYER_FIELDS(3.f)
    std::string bullet;
    std::vector<eng::ObjectPtr<eng::GameObject>> launchPoints;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Vulture_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Vulture_boss";
    FLYER_FIELDS(2.f)
    std::string bullet_1;  // the fan bullet
    std::string bullet_2;  // the volley bullet
    std::vector<eng::ObjectPtr<eng::GameObject>> launchPoints;  // 0: fans; 1, 2: volleys
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    int lastPattern = -1;  // the pattern drawn for the current cycle

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    // The hero it faces and aims at: the player's own, else the room's.
    PersonControllerBase* Target() const;
    void Fan();
    void VolleyShot(size_t point);
};

#undef FLYER_FIELDS
