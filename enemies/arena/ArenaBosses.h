#pragma once
// The arena bosses: six room bosses that each draw one of their patterns per cycle. Times are
// from the step named; every wait runs on scaled game time.
//
//   Godzilla            walks at the hero (speed 2) between patterns; rest 2 s, then "shoot01"
//                       and a barrage (one falling stone per `fallingStones` entry at points of the
//                       measured bounds pairwise 3+ apart, starts [0, 0.2] s apart, then 2 s) or
//                       "shoot" and a fan of five bullets at yaw 0, +30, +60, -30, -60, each on its
//                       own copy of the record with 5 bounces (then 1 s)
//   B_ball_Boss         wanders within `range` 3; each cycle "shoot", 1 s, then two salvos of ten
//                       bullets 1 s apart (scatter: random points of the bounds facing a world
//                       axis; edge: on the bounds' edges facing where the boss stood), each
//                       bullet on its own copy, holding still 1 s (delay 1); rest fireCD 3
//   B_ball_Boss_2       as B_ball_Boss at speed 7, plus a 5-way fan from `lanchPoint` at yaw 0,
//                       -20, -40, +20, +40 that flies at once (delay 0)
//   Spider01            drop 1.2; leap ("jump", 0.8 s, then a run at the hero at speed 10 with
//                       contacts ignored for 1.1 s); slam; six volleys of `Enemy_Bullet01` from
//                       every launch point 0.2 s apart; warning 1 s; laser to 15 at 75/s for 1 s;
//                       a row "0" summon at a random launch point; rest fireCD 3
//   Heavy_armor01_boss  drop 0.4, rest [0, 2] s; each cycle a leap at the hero (one path query:
//                       with none it leaps in place; 9 u/s; burst from every launch point), five
//                       salvos from launch points 5, 6, 7, or a row "4" summon at GetCirclePos(1)
//                       made without the life test; rest fireCD 1
//   Heavy_armor02_boss  as above with `bounces` 0 at each cycle's start; its quick shots wait
//                       [0.1, 0.3] s after each shot and [0, 0.2] s after each salvo; its third
//                       pattern fires three `bullet_fanTan` shots from launch point 6, each on its
//                       own copy with 2 bounces (given to each copy: shots in flight on the
//                       shared record may have spent the record's)
//
// Room measurement (Godzilla, both B_ball bosses, when they start): four rays from the origin
// raised by 1.8 along +z, -z, -x, +x, seeing trigger colliders too; a bound is the hit point -/+ 1
// when the first collider hit is tagged "borderZ" (z rays) or "borderX" (x rays), else it stays
// 0. Godzilla measures from itself with unlimited rays on every layer; B_ball_Boss from its room
// object and B_ball_Boss_2 from itself, with rays of 50 on layer 0 only.
//
// Random searches (the barrage's points, the summon spot) are bounded and fall back to the boss's
// own position. A summon is the template "Enemy/" + the row's name, under the boss's own room,
// configured for that room at the boss's level in home raids (-1 elsewhere). A missing muzzle or an
// empty `lanchPoints` skips that shot or summon.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

class FallingStone_Unit;
namespace eng {
class BoxCollider;
class LineRenderer;
}  // namespace eng

namespace arena {

// The measured floor bounds; 0 where a ray found no border.
struct RoomBounds {
    float xMin = 0.f, xMax = 0.f, zMin = 0.f, zMax = 0.f;
};
RoomBounds MeasureRoom(const eng::Vector3& origin, float maxDistance, uint32_t layerMask);

// A summon of configuration row `rowId` at `at` in the boss's room, or null (logged) when the row
// or its template is missing.
Enemy* Summon(Enemy& boss, std::string_view rowId, const eng::Vector3& at);

}  // namespace arena

class Godzilla : public Enemy {
public:
    static constexpr std::string_view kName = "Godzilla";
    static constexpr float kStoneSpacing = 3.f;
    std::vector<eng::ObjectPtr<FallingStone_Unit>> fallingStones;
    std::string bullet;
    eng::ObjectPtr<eng::GameObject> lanchPoint;
    float _borderX_min = 0.f, _borderX_max = 0.f, _borderZ_min = 0.f, _borderZ_max = 0.f;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    bool _atking = false;
    std::vector<eng::Vector3> _posPool;
    int lastPattern = -1;  // 0 barrage, 1 fan

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();
    // Fills `_posPool` with one point per stone (see the header).
    void RandomPos();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    friend struct ArenaSteps;
    eng::Vector3 GetRandomPos() const;
    bool LackOfDistance(const eng::Vector3& p) const;
    void CreateBullet(const eng::Vector3& position, const eng::Vector3& euler);
};

#define B_BALL_BOSS_KIND(Kind, kSpeed, kFromItself, kFan)                \
    class Kind : public Enemy {                                          \
    public:                                                              \
        static constexpr std::string_view kName = #Kind;                 \
        static constexpr float kBulletSpeed = kSpeed;                    \
        static constexpr bool kMeasureFromItself = kFromItself;          \
        static constexpr bool kHasFan = kFan;                            \
        float range = 3.f;                                               \
        std::string bullet;                                              \
        eng::ObjectPtr<eng::GameObject> lanchPoint;                      \
        float fireCD = 3.f;                                              \
        bool shooting = false;                                           \
        MovementDatPtr _bulletDat = std::make_shared<MovementDat>();     \
        float _borderX_min = 0.f, _borderX_max = 0.f;                    \
        float _borderZ_min = 0.f, _borderZ_max = 0.f;                    \
        int lastPattern = -1; /* 0 scatter, 1 edge, 2 fan */             \
        void Start() override;                                           \
        void Update() override;                                          \
        void OnTriggerEnter(eng::Collider& other) override;              \
        eng::Routine Logic();                                            \
                                                                         \
    protected:                                                           \
        void Death() override;                                           \
                                                                         \
    private:                                                             \
        friend struct KindSkeleton;                                      \
        friend struct ArenaSteps;                                        \
    };

B_BALL_BOSS_KIND(B_ball_Boss, 12.f, false, false)
B_BALL_BOSS_KIND(B_ball_Boss_2, 7.f, true, true)
#undef B_BALL_BOSS_KIND

class Spider01 : public Enemy {
public:
    static constexpr std::string_view kName = "Spider01";
    static constexpr float kLaserLength = 15.f;
    static constexpr float kLaserRate = 75.f;
    std::string bullet;
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;
    std::vector<eng::ObjectPtr<eng::GameObject>> points;
    eng::ObjectPtr<eng::LineRenderer> _laser;
    eng::ObjectPtr<eng::GameObject> laserCollider;
    eng::ObjectPtr<eng::GameObject> warningLine;
    float fireCD = 3.f;
    bool _jump = false;
    bool _launchLaser = false;
    float _laserLength = 0.f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    friend struct ArenaSteps;
    void Volley();
};

#define HEAVY_ARMOR_BOSS_KIND(Kind, kSecond)                             \
    class Kind : public Enemy {                                          \
    public:                                                              \
        static constexpr std::string_view kName = #Kind;                 \
        static constexpr bool kSecondKind = kSecond;                     \
        eng::ObjectPtr<eng::BoxCollider> boxCollider;                    \
        float range = 5.f;                                               \
        std::string bullet;                                              \
        std::string bullet_fanTan; /* the second kind's bouncing shot */ \
        std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;        \
        MovementDatPtr _bulletDat = std::make_shared<MovementDat>();     \
        float fireCD = 1.f;                                              \
        bool _jump = false;                                              \
        eng::Vector3 _jumpTargetPos{0.f};                                \
        int lastPattern = -1; /* 0 leap, 1 quick shots, 2 third */       \
        void Start() override;                                           \
        void Update() override;                                          \
        void OnTriggerEnter(eng::Collider& other) override;              \
        eng::Routine Logic();                                            \
                                                                         \
    protected:                                                           \
        void Death() override;                                           \
                                                                         \
    private:                                                             \
        friend struct KindSkeleton;                                      \
        friend struct ArenaSteps;                                        \
    };

HEAVY_ARMOR_BOSS_KIND(Heavy_armor01_boss, false)
HEAVY_ARMOR_BOSS_KIND(Heavy_armor02_boss, true)
#undef HEAVY_ARMOR_BOSS_KIND
