#pragma once
// Helpers shared by every projectile of the battle (hero bullets, enemy projectiles, warning
// probes): which solid contacts count, the contact effects and sounds, the slowing factor and
// whole-number shares.
//
// Solid contacts: a projectile's solid body is stopped by the room's walls and obstacles, which
// are static bodies, and it also hears the solid contacts of enemies and heroes, moving bodies
// that two moving solids report to each other without pushing. Only the first kind rebounds,
// bounces or ends a projectile; a solid contact with a character changes nothing.
#include <string_view>

#include "engine/scene/Math.h"

class Enemy;
namespace eng {
class Collider;
class Component;
struct Collision;
class Transform;
}  // namespace eng
class PersonControllerBase;

namespace projectile {

// A wall or an obstacle of the room: the other side is a static collider.
bool IsRoomSolid(const eng::Collision& c);

// Trigger contacts an enemy projectile passes by: other projectiles ("enemy_bullet",
// "player_bullet"; a ring spawned at one point would otherwise end at birth) and the colliders
// of its own shooter, inside which it is fired.
bool PassesBy(const eng::Collider& other, const Enemy* shooter);
// The shooter of a fixed mover: the enemy of its object's EnemyAttack, if any.
const Enemy* FixedMoverShooter(const eng::Component& mover);

// The effect by name at a position, and the sound by name at volume 0.3; empty names (or a game
// without its effect or audio manager) play nothing.
void PlayEffect(std::string_view name, const eng::Vector3& position);
void PlaySound(std::string_view name, float volume = 0.3f);

// The contact effect and sound of the fixed movers (Enemy_Bullet01, Enemy_BulletTornado,
// Enemy_GongJian): "BulletExplosionFire" and "etfx_explosion_bullet".
void PlayFixedMoverHit(const eng::Vector3& position);

// Mirrors the object's forward direction on the normal of the collision's first contact point.
void MirrorForward(eng::Transform& t, const eng::Collision& c);

// The slowing factor a hero's skills put on enemy projectiles (SkillMgr.bulletSlow): 1 when
// there is no hero or it has no skill record.
float BulletSlowOf(const PersonControllerBase* hero);
// The factor of the player's hero (GameMgr.player1_controller); 1 without one.
float PlayerBulletSlow();

// p per cent of x as a whole number: trunc(x / 100 * p) in single precision.
int Share(int x, float p);

// The three points of a lob arc: the launch point, the midpoint raised by half the distance,
// and the target point.
void ArcPath(const eng::Vector3& from, const eng::Vector3& to, eng::Vector3 out[3]);

}  // namespace projectile
