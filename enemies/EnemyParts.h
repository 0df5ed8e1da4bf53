#pragma once
// Registers the object templates of subsystem 4 before the scene is built: "Enemy/" + name for
// each of the 69 kinds (EnemyKinds.h), and the kinds' projectile templates "EnemyBullet/...".
//
// An "Enemy/" template is a root tagged "enemy", named after the kind, with a solid box collider
// of the kind's size (walked along nav paths), a navigation agent (kept off) where the kind
// walks, the kind's component, and a child "model" with the clip player (the family's clips,
// "death" included), a renderer and its hit flash. Gunners add their muzzles ("lanchPoint",
// "lanchPoint0".."), warning lines, the flame or the held ball.
// Heavy-weapon gunners add their numbered muzzles (four on the missile cars), lasers with their
// hurting volumes, the drone's warning line or the strike unit; flyers carry their model 1.5
// above the body and their "launchPoint0".. (three on Vulture_boss); the Hunter its two
// muzzles, the knife area "attakEffect" and an audio source.
#include <span>
#include <string_view>

#include "engine/anim/Animation.h"

void RegisterEnemyParts();

// A clip of a kind's model: name, length in seconds at speed 1, wrap.
struct KindClip {
    std::string_view name;
    float length;
    eng::WrapMode wrap;
};
// The clips every template of that kind carries.
std::span<const KindClip> KindClips(std::string_view kind);

// Projectile templates.
inline constexpr std::string_view kEnemyBullet = "EnemyBullet/Bullet";              // straight, bouncing
inline constexpr std::string_view kEnemyShell = "EnemyBullet/Shell";                // lob arc
inline constexpr std::string_view kWarningProbe = "EnemyBullet/WarningProbe";       // invisible probe
inline constexpr std::string_view kTornadoBullet = "EnemyBullet/TornadoBullet";     // zigzag, crosses obstacles
inline constexpr std::string_view kTurretBullet = "EnemyBullet/TurretBullet";       // one wall bounce
inline constexpr std::string_view kEnemyMissile = "EnemyBullet/Missile";            // marked lob arc
inline constexpr std::string_view kEnemyBigBullet = "EnemyBullet/BigBullet";        // straight, large
inline constexpr std::string_view kFallingStone = "EnemyBullet/FallingStone";       // a strike's stone
