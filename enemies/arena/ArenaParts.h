#pragma once
// The template parts of the arena bosses and the Fortress, added to the body that EnemyParts
// builds for an "Enemy/" template (root tagged "enemy" with its box, agent and "model" child).
//
//   Godzilla             "lanchPoint" ahead of it; six falling-stone units with their markers
//   B_ball_Boss(_2)      "lanchPoint" ahead of it (the fan of the second kind)
//   Spider01             four "lanchPoint0".. across its front (volleys and summon spots), four
//                        slam "point0".. around it, the laser ("laser", "laserCollider") from its
//                        front along its forward axis and the hidden "warningLine" of 15
//   Heavy_armor0N_boss   eight "lanchPoint0".. fanned over 140 degrees ahead; the second kind
//                        also names the bouncing shot
//   Fortress             see FortressParts.h
//
// Projectile templates: "EnemyBullet/Bullet01", a bullet that carries its own damage and gets its
// movement from the shooter (Spider01's volleys).
#include <initializer_list>
#include <string>
#include <string_view>

#include "battle/enemy/Enemy.h"
#include "enemies/EnemyKinds.h"

namespace eng {
class Animation;
class GameObject;
class LineRenderer;
}  // namespace eng

inline constexpr std::string_view kEnemyBullet01 = "EnemyBullet/Bullet01";

// The boss component with its parts on `root`, or null when `row` is no arena boss.
Enemy* AddArenaBoss(const EnemyKind& row, eng::GameObject& root, eng::GameObject& model);
// The projectile templates of the bosses.
void RegisterArenaProjectiles();

namespace boss_parts {

// A child of `parent` at a local position, turned by `yaw` about the vertical.
eng::GameObject* Point(eng::GameObject& parent, std::string name, const eng::Vector3& at, float yaw = 0.f);
// A laser on `muzzle`: a beam drawn along its local z, and a hurting volume of length 1 along z
// ("enemy_bullet", EnemyAttack) that the kind scales to the beam's length; both start at zero.
void Laser(eng::GameObject& muzzle, eng::ObjectPtr<eng::LineRenderer>& line, eng::ObjectPtr<eng::GameObject>& collider);
// A hidden aim line of `length` along the local z of `parent`.
eng::GameObject* WarningLine(eng::GameObject& parent, float length);
// A clip player on `part` with the named clips.
eng::Animation* Clips(eng::GameObject& part, std::initializer_list<std::string_view> clips);

}  // namespace boss_parts
