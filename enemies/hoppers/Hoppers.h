#pragma once
// The hoppers: seven kinds that move by jumps (times from the step named, t = 0).
//
//   Heavy_armor01        drop-in 0.4 s with its hit collider off, rest [0, 3] s; each cycle from
//                        the aim: a reachable point 3+ away within `range` 5 (bounded search; its
//                        own spot when none); 0.5 take-off ("jump", collider off, contacts
//                        ignored, sliding at moveSpeed × 1.5); 1.2 "drop"; 1.6 landing and a
//                        burst from the even muzzles; 4.6 the next aim
//   Heavy_armor01_Prime  as above, the burst from every muzzle
//   Marbles_1            no frame rule; every 1 s a hop of 0.25 × "jump_right" through three
//                        points (midpoint raised 2) to a reachable point of a disc of 5 whose x
//                        offset is kept at |x| ≥ 2 unless 0
//   Marbles_2            as Marbles_1, the hop without the life test; below half hp two row "3"
//                        enemies take its place
//   Marbles_3            beyond 10 from the hero: a hop of 10 toward it; nearer: five single shots
//                        of 2 bounces or (roll below 50) three 3-way volleys of none, each bullet
//                        on its own copy of the record
//   Weights              a straight 1 s tween of 6 toward the hero in quarters of "running"; its
//                        tweens stop at its death
//   Gouki                after [0, 2] s, each cycle one of four moves then a 1 s rest: a slam jump
//                        at 9 u/s to the hero's place (one path query), 8 aimed shots turned by
//                        r in [-40, 40), a ground wave (no life test), or three charges at ×6
//
// Set-up values are those of the kind table (EnemyKinds); every Death override only runs the
// base death.
#include <string>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

namespace eng {
class BoxCollider;
}

// The ground wave template of Gouki.
inline constexpr std::string_view kGoukiWave = "EnemyBullet/Wave";

#define HEAVY_ARMOR_KIND(Kind, kEvenOnly)                                         \
    class Kind : public Enemy {                                                   \
    public:                                                                       \
        static constexpr std::string_view kName = #Kind;                          \
        static constexpr bool kEvenMuzzlesOnly = kEvenOnly;                       \
        eng::ObjectPtr<eng::BoxCollider> boxCollider; /* off in the air */        \
        float range = 5.f;                                                        \
        std::string bullet;                                                       \
        std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;                 \
        float fireCD = 3.f;                                                       \
        bool _jump = false;                                                       \
        eng::Vector3 _jumpTargetPos{0.f};                                         \
        MovementDatPtr _bulletDat = std::make_shared<MovementDat>();              \
        void Start() override;                                                    \
        void Update() override;                                                   \
        void OnTriggerEnter(eng::Collider& other) override;                       \
        eng::Routine Logic();                                                     \
                                                                                  \
    protected:                                                                    \
        void Death() override;                                                    \
                                                                                  \
    private:                                                                      \
        friend struct KindSkeleton;                                               \
    };

HEAVY_ARMOR_KIND(Heavy_armor01, true)
HEAVY_ARMOR_KIND(Heavy_armor01_Prime, false)
#undef HEAVY_ARMOR_KIND

class Marbles_1 : public Enemy {
public:
    static constexpr std::string_view kName = "Marbles_1";
    // The hop's x offset: a value strictly between 0 and 2 (or -2 and 0) becomes 2 (or -2).
    static float SnapOffsetX(float x);

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Marbles_2 : public Enemy {
public:
    static constexpr std::string_view kName = "Marbles_2";

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    bool _split = false;
};

class Marbles_3 : public Enemy {
public:
    static constexpr std::string_view kName = "Marbles_3";
    static constexpr float kNear = 10.f;  // beyond it hops, else shoots
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints_hand;  // two hands
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& euler);
    void Single();
    void Volley();
};

class Weights : public Enemy {
public:
    static constexpr std::string_view kName = "Weights";
    static constexpr float kStride = 6.f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};

class Gouki : public Enemy {
public:
    static constexpr std::string_view kName = "Gouki";
    eng::ObjectPtr<eng::BoxCollider> boxCollider;
    std::string bullet;
    std::string bulletWave;
    eng::ObjectPtr<eng::GameObject> lanchPoints;  // one muzzle
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    float fireCD = 1.f;
    bool _jump = false;
    bool _attacking = false;
    eng::Vector3 _jumpTargetPos{0.f};
    int lastMove = -1;   // the move drawn last (0 slam, 1 shots, 2 wave, 3 charges)
    int movesDrawn = 0;  // moves drawn so far

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
};
