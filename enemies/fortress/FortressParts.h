#pragma once
// The Fortress template's parts, added to the body that EnemyParts builds (a static box of
// 6 x 5 x 6, no agent). The parts face -z, where the room's door and hero start are:
//   shields "shieldLeft" / "shieldRight" at x -4.5 / +4.5 ahead of the body, each with its hit
//     collider (a trigger tagged "enemy" that soaks shots; contacts counted) and, in front of
//     it, its attack collider ("enemy_bullet", EnemyAttack), and two shell muzzles;
//   single soldiers on the roof at x -2 / +2 ("start", "wait", "shoot"), each with a muzzle;
//   the soldier group on the roof ("start", "wait", "attack01") with three barrels;
//   four tentacles at the body's sides ("start", "wait", "attack01"), each with a laser and an
//     aim line;
//   the main laser and its aim line at the body's front; the knapsack on its back.
#include "battle/enemy/Enemy.h"
#include "enemies/EnemyKinds.h"

namespace eng {
class GameObject;
}

// The Fortress component with its parts on `root`.
Enemy* AddFortress(const EnemyKind& row, eng::GameObject& root, eng::GameObject& model);
