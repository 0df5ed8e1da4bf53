#pragma once
// The 69 enemy kinds as data: each kind's family, the values its set-up writes when it starts,
// its per-frame rule and its contact rule, and the shape of its "Enemy/" + name template.
//
// The set-up that reads a row runs, in this order (EnemySkeleton.h):
//   1. "death" clip speed 2 (when `deathSpeed2`);  2. the kind fills its projectile record;
//   3. ring then shadow of `haloSize` (none at 0);  4. the overhead bar at `barHeight` (none at 0);
//   5. the base fields (`stiffnessDis` ... `hitShake`);  6. the attack routine;  7. `hitAudio`.
// Nothing outside enemies/ names a kind: rooms load "Enemy/" + the configured name.
#include <span>
#include <string_view>

#include "engine/scene/Math.h"

enum class EnemyFamily : unsigned char {
    WanderingGunners,    // E1
    HeavyWeaponGunners,  // E2
    MeleeChasers,        // E3
    Hoppers,             // E4
    Flyers,              // E5
    Emplacements,        // E6
    PatternBosses,       // E7
    ArenaBosses,         // E8
    HunterElite,         // E9
    FortressBoss,        // E10
};

// What a kind does each frame.
enum class KindUpdate : unsigned char {
    None,            // no per-frame update at all
    Empty,           // a per-frame update that does nothing
    SelfMoved,       // no BaseUpdate: the family moves the enemy itself
    BaseOnly,        // BaseUpdate
    Wander,          // BaseUpdate and the wander rule
    WanderHideLine,  // BaseUpdate, the wander rule, and the warning line hidden at death
    WanderLaser,     // BaseUpdate, the wander rule, and the laser's length
    Family,          // the family's own rule
};

// What a kind does when a trigger collider enters its own.
enum class KindContact : unsigned char {
    Hit,            // Hit(collider) and nothing else
    NoHitInJump,    // no Hit while the kind is in a jump
    HitThenSplit,   // Hit, then a split when hp falls below half of hpMax
    HitWithExtras,  // Hit with the kind's own extras
    None,           // no contact handling
};

// The body of a kind's template: a box of this size (its footprint is the collider).
struct KindShape {
    eng::Vector3 size;
};

inline constexpr KindShape kSmall{{0.8f, 1.0f, 0.8f}};
inline constexpr KindShape kSoldier{{1.0f, 2.0f, 1.0f}};
inline constexpr KindShape kLarge{{1.5f, 2.4f, 1.5f}};
inline constexpr KindShape kBoss{{2.5f, 3.2f, 2.5f}};
inline constexpr KindShape kGiant{{4.0f, 5.0f, 4.0f}};
inline constexpr KindShape kFortress{{6.0f, 5.0f, 6.0f}};
inline constexpr KindShape kCrate{{1.4f, 1.4f, 1.4f}};
inline constexpr KindShape kBeam{{0.4f, 0.4f, 6.0f}};

inline constexpr std::string_view kHitted_Wood = "Hitted_Wood";
inline constexpr std::string_view kHitted_Body = "Hitted_Body";
inline constexpr std::string_view kHitted_Bone = "Hitted_Bone";
inline constexpr std::string_view kNoHitSound = "";

struct EnemyKind {
    std::string_view name;        // the configured name: template "Enemy/" + name
    EnemyFamily family;
    bool deathSpeed2;             // the "death" clip plays at speed 2
    float haloSize;               // ring and shadow; 0: none
    int barHeight;                // overhead bar height; 0: no bar
    std::string_view hitAudio;    // empty: none set
    float stiffnessDis;
    float moveSpeed;
    bool staticEnemy;             // at start
    bool canShotHead;
    bool noAttackDropPill;        // noAttack and dropPill
    bool hitShake;
    KindUpdate update;
    KindContact contact;
    KindShape shape;
    bool agent;                   // the template carries a navigation agent
};

// All 69 kinds, family by family.
std::span<const EnemyKind> EnemyKinds();
// The row of a kind by its configured name, or null.
const EnemyKind* FindEnemyKind(std::string_view name);
// The row of a kind the code names; a name missing from the table is logged and gets the
// defaults (a walker of 1.3 halo, bar 3, "Hitted_Wood", with only BaseUpdate and Hit).
const EnemyKind& KindRow(std::string_view name);
