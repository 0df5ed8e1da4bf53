#pragma once
// The melee chasers and splitters: eleven kinds that hurt the hero only by touching it.
//
//   Spider01_division_Prime  stop (moveSpeedScale 0, "wait") for [0, 1.5] s, go ("running", a
//                            fresh path to the hero) for 1.5 s; while going, WalkEffect every
//                            0.15 s drops a fire mark where it walked, gone 2 s later; below half
//                            hp it splits into two row "29" spiders that never split
//   Spider01_division_boss   the same with marks of 4 s and row "32" children; contacts are
//                            ignored once it is dead
//   Spider01_division        the stop-and-go without marks; hit only
//   Husky, Husky_Prime       the agent steers them to the hero each frame; Husky_Prime splits into
//                            two row "0" enemies
//   Husky_Boss               agent off; runs ahead at 2 u/s, kept on the floor, mirrored off the
//                            room's "borderZ"/"borderX" walls, re-aimed at the hero every 4th
//                            bounce; splits into row "14" bouncers, each generation 0.5 smaller,
//                            while splitNumber lasts
//   HuskyBig, Lizard         chase; with the hero under 6: stop and turn 1 s, then 1.1 s at ×4
//                            (Lizard ×6 and "shoot")
//   Spear                    walks through the agent toward the hero beyond atkDis 3; nearer:
//                            0.7 s wind-up, 1 s sprint at ×3
//   Razor                    stands facing the hero; blades off 0.1 s, [0.2, 1] s, then a 0.7 s
//                            dash at ×8 to 5 beyond the hero (4 back when the hero is nearer than
//                            2; no dash with the hero on its spot)
//   Guard_B                  stands facing the hero; every 2.5 s pushes 0.3 per frame ahead for
//                            0.5 s (only while game time runs)
//
// Set-up values are those of the kind table (EnemyKinds); every Death override only runs the
// base death. Split children: see Splits.h.
#include <string>
#include <vector>

#include "enemies/EnemySkeleton.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Object.h"

namespace eng {
class BoxCollider;
}

// The spiders' trail mark template.
inline constexpr std::string_view kSpiderFire = "EnemyMark/SpiderFire";

// The spiders' shared stop-and-go (Spider01_division_Prime, _boss and the plain one).
#define SPIDER_KIND_MEMBERS                      \
    void Start() override;                       \
    void Update() override;                      \
    void OnTriggerEnter(eng::Collider& other) override; \
    eng::Routine Logic();                        \
    void Chase(); /* a path to the hero */

class Spider01_division_Prime : public Enemy {
public:
    static constexpr std::string_view kName = "Spider01_division_Prime";
    static constexpr float kMarkTime = 2.f;
    int splitNumber = 1;     // splits still allowed; children get 0
    std::string firePrefab;  // the trail's mark template
    bool _trail = false;     // WalkEffect repeats

    SPIDER_KIND_MEMBERS
    void WalkEffect();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    bool _split = false;  // a parent splits once
};

class Spider01_division_boss : public Enemy {
public:
    static constexpr std::string_view kName = "Spider01_division_boss";
    static constexpr float kMarkTime = 4.f;
    int splitNumber = 1;
    std::string firePrefab;
    bool _trail = false;

    SPIDER_KIND_MEMBERS
    void WalkEffect();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    bool _split = false;  // a parent splits once
};

class Spider01_division : public Enemy {
public:
    static constexpr std::string_view kName = "Spider01_division";
    SPIDER_KIND_MEMBERS

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

#undef SPIDER_KIND_MEMBERS

class Husky : public Enemy {
public:
    static constexpr std::string_view kName = "Husky";
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Husky_Prime : public Enemy {
public:
    static constexpr std::string_view kName = "Husky_Prime";
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    bool _split = false;
};

class Husky_Boss : public Enemy {
public:
    static constexpr std::string_view kName = "Husky_Boss";
    static constexpr float kSpeed = 2.f;
    eng::Vector3 _direction{0.f, 0.f, 1.f};  // set by the last bounce
    int splitNumber = 2;                     // generations left; children get one less
    int collisionTimes = 0;                  // bounces since the last re-aim

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    // Solid walls meet the bouncer's solid body: the same bounce as a border trigger.
    void OnCollisionEnter(const eng::Collision& collision) override;
    // The bounce off a "borderZ" / "borderX" collider (nothing for other tags).
    void Border(eng::Collider& border);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void FaceHero();
    bool _split = false;
};

class HuskyBig : public Enemy {
public:
    static constexpr std::string_view kName = "HuskyBig";
    static constexpr float kLungeScale = 4.f;
    bool _attacking = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Lizard : public Enemy {
public:
    static constexpr std::string_view kName = "Lizard";
    static constexpr float kLungeScale = 6.f;
    bool _attacking = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Spear : public Enemy {
public:
    static constexpr std::string_view kName = "Spear";
    float atkDis = 3.f;
    bool _attacking = false;
    bool _sprint = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Razor : public Enemy {
public:
    static constexpr std::string_view kName = "Razor";
    bool _attacking = false;
    std::vector<eng::ObjectPtr<eng::BoxCollider>> colliders_weap;  // the blades
    eng::Vector3 t_targetPos{0.f};

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();
    // The dash target for the hero at `hero` seen from `self`: 5 beyond the hero, or 5 back from
    // the hero when it is nearer than 2; `self` when the hero stands on it.
    static eng::Vector3 DashTarget(const eng::Vector3& self, const eng::Vector3& hero);

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Blades(bool on);
    eng::NavMeshPath _scratchPath;  // the dash's path queries
};

class Guard_B : public Enemy {
public:
    static constexpr std::string_view kName = "Guard_B";
    static constexpr float kPush = 0.3f;  // per frame while dashing
    bool _attacking = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};
