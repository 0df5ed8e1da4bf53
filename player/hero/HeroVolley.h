#pragma once
// The volley both hero actors fire, the player's hero and the ranked opponents alike: the skills'
// forward, back, side and oblique fans from the held weapon's launch point (its muzzle effect
// played there), each shot followed by the continuous-fire repeats 0.1 s apart from the pose of
// the volley, and each bullet's attack (a critical roll, then the weapon's factor, less 25 % per
// extra forward arrow on the forward fan and 10 % on a repeat), with the shooter as its source.
// The returning cannon shot carries the player's hero's returning-shot perk.
#include "engine/scene/Object.h"

class Person;
class PersonControllerBase;

namespace hero_volley {

enum class BulletDirType { forwardArrow = 0, backArrow = 1, sideArrow = 2, obliqueArrow = 3 };

// One volley from `shooter` with `person`'s weapon; `who` names the shooter in error lines.
void Shoot(PersonControllerBase& shooter, const eng::ObjectPtr<Person>& person, const char* who);

}  // namespace hero_volley
