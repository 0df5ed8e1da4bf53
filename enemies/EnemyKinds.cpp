/*
 * Holds one constant table with a row per enemy kind and answers lookups by name. FindEnemyKind
 * scans the table and reports a miss as null; KindRow builds on it and turns a miss into a logged
 * error and a fallback row, so its callers get a reference either way. EnemyKinds hands out the
 * table itself for code that walks through the rows. Values in a row are matched to the struct's
 * fields purely by position, so a new field has to go in at the same place in the struct, the rows
 * and the fallback row.
 */
#include "enemies/EnemyKinds.h"

#include <array>
#include <string>

#include "engine/platform/Log.h"

namespace {

using F = EnemyFamily;
using U = KindUpdate;
using C = KindContact;

// name, family, death speed 2, halo, bar, hit sound, stiffnessDis, moveSpeed, static at start,
// canShotHead, noAttack + dropPill, hitShake, per-frame rule, contact rule, shape, agent
constexpr std::array<EnemyKind, 69> kKinds{{
    {"Soldiers01_jian", F::WanderingGunners, true, 1.3f, 3, kHitted_Body, 0.05f, 2.f, false, true, false, true, U::WanderHideLine, C::Hit, kSoldier, true},
    {"Soldiers01_jian_Prime", F::WanderingGunners, true, 1.3f, 3, kHitted_Body, 0.05f, 2.f, false, true, false, true, U::WanderHideLine, C::Hit, kLarge, true},
    {"General", F::WanderingGunners, true, 1.3f, 3, kHitted_Body, 0.05f, 2.f, true, true, false, true, U::WanderHideLine, C::Hit, kLarge, true},
    {"Soldiers01_jiGuang", F::WanderingGunners, true, 1.3f, 3, kHitted_Body, 0.05f, 2.f, false, true, false, true, U::Wander, C::Hit, kSoldier, true},
    {"Scorpion", F::WanderingGunners, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, false, true, false, true, U::Wander, C::Hit, kSoldier, true},
    {"Soldiers01_fire", F::WanderingGunners, true, 1.3f, 3, kHitted_Body, 0.2f, 3.f, false, true, false, true, U::Wander, C::Hit, kSoldier, true},
    {"Guard_A", F::WanderingGunners, true, 1.3f, 3, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::Wander, C::Hit, kSoldier, true},
    {"Heavy_artillery01", F::WanderingGunners, true, 1.3f, 3, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::Wander, C::Hit, kLarge, true},
    {"Heavy_artillery01_Prime", F::WanderingGunners, true, 1.3f, 3, kHitted_Bone, 0.2f, 3.f, true, true, false, true, U::BaseOnly, C::Hit, kLarge, true},
    {"Turret01", F::WanderingGunners, true, 1.3f, 3, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::Wander, C::Hit, kLarge, true},
    {"B_ball", F::WanderingGunners, false, 1.3f, 3, kHitted_Body, 0.05f, 2.f, false, true, false, true, U::Wander, C::Hit, kSoldier, true},
    {"Armored_car01", F::HeavyWeaponGunners, true, 1.3f, 3, kHitted_Wood, 0.02f, 3.f, false, true, false, true, U::Wander, C::Hit, kLarge, true},
    {"Armored_car01_Prime", F::HeavyWeaponGunners, true, 1.3f, 3, kHitted_Wood, 0.02f, 3.f, false, true, false, true, U::Wander, C::Hit, kLarge, true},
    {"Armored_car01_Prime2", F::HeavyWeaponGunners, true, 1.3f, 3, kHitted_Wood, 0.02f, 3.f, false, true, false, true, U::Wander, C::Hit, kLarge, true},
    {"Marbles_4", F::HeavyWeaponGunners, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, false, true, false, true, U::Wander, C::Hit, kSoldier, true},
    {"Marbles_4_Prime", F::HeavyWeaponGunners, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, false, true, false, true, U::Wander, C::Hit, kLarge, true},
    {"Command", F::HeavyWeaponGunners, false, 1.3f, 3, kHitted_Body, 0.05f, 2.f, false, true, false, true, U::Wander, C::Hit, kSoldier, true},
    {"Cockroach", F::HeavyWeaponGunners, true, 1.3f, 3, kHitted_Wood, 0.2f, 1.f, true, true, false, true, U::Family, C::Hit, kSmall, true},
    {"Fly01", F::HeavyWeaponGunners, true, 1.3f, 3, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::Family, C::Hit, kSmall, true},
    {"Soldiers01_jiGuang_abandon", F::HeavyWeaponGunners, true, 1.3f, 3, kNoHitSound, 0.2f, 3.f, false, true, false, true, U::WanderLaser, C::Hit, kSoldier, true},
    {"Spider01_division_Prime", F::MeleeChasers, false, 1.f, 3, kHitted_Bone, 0.2f, 6.f, false, true, false, true, U::Family, C::HitThenSplit, kSmall, true},
    {"Spider01_division_boss", F::MeleeChasers, false, 1.f, 3, kHitted_Wood, 0.2f, 6.f, true, true, false, true, U::Family, C::HitThenSplit, kBoss, true},
    {"Spider01_division", F::MeleeChasers, false, 1.f, 3, kHitted_Bone, 0.2f, 6.f, false, true, false, true, U::Family, C::Hit, kSmall, true},
    {"Husky", F::MeleeChasers, false, 1.f, 3, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::Family, C::Hit, kSoldier, true},
    {"Husky_Prime", F::MeleeChasers, false, 1.f, 3, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::Family, C::HitThenSplit, kLarge, true},
    {"Husky_Boss", F::MeleeChasers, false, 1.f, 3, kHitted_Wood, 0.2f, 3.f, false, true, false, true, U::SelfMoved, C::HitThenSplit, kBoss, true},
    {"HuskyBig", F::MeleeChasers, false, 1.f, 3, kHitted_Wood, 0.2f, 6.f, false, true, false, true, U::Family, C::Hit, kLarge, true},
    {"Lizard", F::MeleeChasers, false, 1.f, 3, kHitted_Wood, 0.2f, 3.f, false, true, false, true, U::Family, C::Hit, kSoldier, true},
    {"Spear", F::MeleeChasers, false, 1.f, 3, kHitted_Wood, 0.2f, 8.f, false, true, false, true, U::Family, C::HitWithExtras, kSoldier, true},
    {"Razor", F::MeleeChasers, false, 1.f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::Family, C::Hit, kSoldier, true},
    {"Guard_B", F::MeleeChasers, false, 1.f, 3, kHitted_Wood, 0.2f, 3.f, false, true, false, true, U::Family, C::Hit, kSoldier, true},
    {"Heavy_armor01", F::Hoppers, true, 1.3f, 3, kHitted_Wood, 0.05f, 3.f, false, true, false, true, U::Family, C::NoHitInJump, kLarge, true},
    {"Heavy_armor01_Prime", F::Hoppers, true, 1.3f, 3, kHitted_Wood, 0.05f, 3.f, false, true, false, true, U::Family, C::NoHitInJump, kLarge, true},
    {"Marbles_1", F::Hoppers, false, 1.f, 3, kHitted_Bone, 0.2f, 7.f, false, true, false, true, U::None, C::Hit, kSmall, true},
    {"Marbles_2", F::Hoppers, false, 1.f, 3, kHitted_Bone, 0.2f, 7.f, false, true, false, true, U::None, C::HitThenSplit, kSmall, true},
    {"Marbles_3", F::Hoppers, false, 1.5f, 3, kHitted_Wood, 0.2f, 14.f, true, true, false, true, U::BaseOnly, C::Hit, kLarge, true},
    {"Weights", F::Hoppers, false, 1.f, 3, kHitted_Wood, 0.2f, 14.f, true, true, false, true, U::BaseOnly, C::HitWithExtras, kLarge, true},
    {"Gouki", F::Hoppers, true, 1.6f, 3, kHitted_Wood, 0.05f, 3.f, true, true, false, true, U::Family, C::NoHitInJump, kLarge, true},
    {"Octopus01", F::Flyers, true, 1.3f, 5, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::SelfMoved, C::Hit, kSoldier, true},
    {"Octopus01_Prime", F::Flyers, true, 1.3f, 5, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::SelfMoved, C::Hit, kLarge, true},
    {"Octopus01_boss", F::Flyers, true, 1.3f, 5, kHitted_Bone, 0.2f, 3.f, false, false, false, true, U::SelfMoved, C::Hit, kBoss, true},
    {"Bumblebee", F::Flyers, true, 1.3f, 5, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::SelfMoved, C::Hit, kSmall, true},
    {"Vulture_boss", F::Flyers, true, 1.3f, 5, kHitted_Bone, 0.2f, 3.f, true, true, false, true, U::SelfMoved, C::Hit, kBoss, true},
    {"D_Artillery_2", F::Emplacements, true, 0.f, 3, kHitted_Wood, 0.2f, 3.f, false, true, false, true, U::BaseOnly, C::Hit, kLarge, true},
    {"D_Artillery_1", F::Emplacements, true, 0.f, 3, kHitted_Bone, 0.2f, 3.f, false, true, false, true, U::BaseOnly, C::Hit, kLarge, true},
    {"D_Artillery_2_boss_2", F::Emplacements, true, 0.f, 3, kHitted_Wood, 0.2f, 3.f, true, false, false, true, U::BaseOnly, C::Hit, kLarge, true},
    {"D_Artillery_2_boss_3", F::Emplacements, true, 0.f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::Family, C::Hit, kLarge, true},
    {"Supply01", F::Emplacements, false, 1.f, 3, kHitted_Wood, 0.2f, 3.f, true, true, true, true, U::Empty, C::Hit, kCrate, false},
    {"Supply02", F::Emplacements, false, 0.f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::BaseOnly, C::Hit, kCrate, true},
    {"Supply03", F::Emplacements, false, 1.3f, 3, kHitted_Wood, 0.05f, 3.f, true, true, false, true, U::BaseOnly, C::Hit, kCrate, false},
    {"Supply05", F::Emplacements, false, 1.f, 3, kHitted_Wood, 0.2f, 3.f, true, true, true, true, U::Empty, C::HitWithExtras, kCrate, false},
    {"Supply06", F::Emplacements, true, 1.3f, 3, kHitted_Body, 0.05f, 2.f, true, true, false, true, U::Family, C::Hit, kCrate, true},
    {"Line", F::Emplacements, false, 0.f, 0, kNoHitSound, 0.2f, 3.f, false, true, false, true, U::None, C::None, kBeam, false},
    {"Marbles_4_boss", F::PatternBosses, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::Family, C::Hit, kBoss, true},
    {"Marbles_4_boss_2", F::PatternBosses, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::Family, C::Hit, kBoss, true},
    {"Scorpion_boss", F::PatternBosses, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::Wander, C::Hit, kBoss, true},
    {"Soldiers01_Boss", F::PatternBosses, true, 1.3f, 3, kHitted_Body, 0.05f, 2.f, true, true, false, true, U::WanderHideLine, C::Hit, kBoss, true},
    {"Command_boss", F::PatternBosses, false, 1.3f, 3, kHitted_Body, 0.05f, 2.f, true, true, false, true, U::Wander, C::Hit, kBoss, true},
    {"Heavy_artillery01_boss", F::PatternBosses, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::BaseOnly, C::Hit, kBoss, true},
    {"Heavy_artillery02_boss", F::PatternBosses, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, true, false, false, true, U::BaseOnly, C::Hit, kBoss, true},
    {"Heavy_artillery02_boss_2", F::PatternBosses, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f, true, true, false, true, U::BaseOnly, C::Hit, kBoss, true},
    {"Godzilla", F::ArenaBosses, false, 1.5f, 7, kHitted_Wood, 0.2f, 2.f, true, true, false, true, U::Family, C::Hit, kGiant, true},
    {"B_ball_Boss", F::ArenaBosses, false, 1.3f, 3, kHitted_Body, 0.05f, 2.f, true, true, false, true, U::Wander, C::Hit, kBoss, true},
    {"B_ball_Boss_2", F::ArenaBosses, false, 1.3f, 3, kHitted_Body, 0.05f, 2.f, true, true, false, true, U::Wander, C::Hit, kBoss, true},
    {"Spider01", F::ArenaBosses, true, 1.3f, 6, kHitted_Wood, 0.2f, 10.f, true, true, false, true, U::Family, C::NoHitInJump, kGiant, true},
    {"Heavy_armor01_boss", F::ArenaBosses, true, 1.6f, 3, kHitted_Wood, 0.05f, 3.f, true, true, false, true, U::Family, C::NoHitInJump, kBoss, true},
    {"Heavy_armor02_boss", F::ArenaBosses, true, 1.6f, 3, kHitted_Wood, 0.05f, 3.f, true, true, false, true, U::Family, C::NoHitInJump, kBoss, true},
    {"Tracer", F::HunterElite, true, 1.6f, 5, kHitted_Wood, 0.02f, 3.f, true, true, false, true, U::Family, C::Hit, kBoss, true},
    {"Fortress", F::FortressBoss, false, 0.f, 6, kHitted_Wood, 0.2f, 3.f, true, true, false, false, U::Family, C::HitWithExtras, kFortress, false},
}};

}  // namespace

// The view points straight at the table, a constant with static storage, so the span and addresses
// taken from its rows stay valid for the whole run, even during the start-up of other files. The
// enemy templates rely on this when they keep a row's address. The array size is written out as
// 69: a 70th row without raising it does not compile, while a removed row without lowering it
// leaves a blank entry at the end that loops would also visit.
std::span<const EnemyKind> EnemyKinds() { return kKinds; }

// Walks the rows from the top and compares complete names, case included. The complete comparison
// matters because some names begin with another kind's name: a search for "Spider01" passes the
// three "Spider01_division" rows, which stand earlier in the table, and stops only at the arena
// boss's own row. A call costs up to 69 comparisons, so it suits set-up better than per-frame
// code. Names must be unique, since a second row with the same name could not be reached.
const EnemyKind* FindEnemyKind(std::string_view name) {
    // The loop variable has to stay a reference. The function returns its address, and with a copy
    // that address would point at a local that is gone once the function returns, instead of at
    // the lasting row in the table.
    for (const EnemyKind& k : kKinds)
        if (k.name == name) return &k;
    // Null is the normal answer for a name outside the table, and nothing is logged. KindClips in
    // the enemy parts uses this to fall back to a default clip list; a caller that follows the
    // pointer has to test it first.
    return nullptr;
}

// Wraps FindEnemyKind for callers that expect the kind to exist and want no null check. A name in
// the table, such as "Razor", gives its own row with speed 3 and the soldier box. A misspelt one,
// such as "razor", gives the fallback row; the error in the log then tells of the miss, as the
// returned reference looks like any other.
const EnemyKind& KindRow(std::string_view name) {
    // On a hit the reference leads into the table itself, so nothing is copied and two calls with
    // one name return the same object.
    if (const EnemyKind* k = FindEnemyKind(name)) return *k;
    // The fallback is static because a reference to it leaves the function; a plain local would be
    // destroyed on return. It lives outside the table, so FindEnemyKind and loops over EnemyKinds
    // do not meet it. Its fields follow the same order as the rows: after the contact rule come
    // the soldier box of 1 by 2 by 1 and true for the navigation agent.
    static constexpr EnemyKind kDefault{"", EnemyFamily::WanderingGunners, true, 1.3f, 3, kHitted_Wood, 0.2f, 3.f,
                                        false, true, false, true, KindUpdate::BaseOnly, KindContact::Hit, kSoldier,
                                        true};
    // Logged on each miss, with no memory of names already reported, so a lookup repeated every
    // frame would repeat the message too. The view is turned into a string first because a
    // string_view can't be joined to a literal with plus.
    eng::Log::Error("enemy kind \"" + std::string(name) + "\" is not in the kind table");
    return kDefault;
}
