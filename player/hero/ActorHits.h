#pragma once
// What hits a hero actor (the player's hero and the ranked opponents take hits alike).
//
// An enemy's projectile ("enemy_bullet") hits for its record's attack (or its melee attack's),
// less the two bullet perks (5 %, then 10 %); an enemy's body ("enemy") for the enemy's attack
// less the contact perk (10 %) and talent 3, and a touch left below 1 does nothing at all. The
// hit names the enemy to be knocked back from (null once a projectile's shooter is gone).
//
// What another hero actor's shot or knife does to a hero actor in ranked play (the player's hero
// and the opponents take these hits alike): a "player_bullet" hits for its bullet's attack, a
// "player_knife" for twice its striker's critical attack (the striker's own stats, so a weak
// opponent's knife never hits as hard as the struck hero). An actor's own shots and knife do
// nothing. The hit's effect (and a knife's sound) plays at the struck actor.
#include <optional>

#include "engine/scene/Math.h"

namespace eng {
class Collider;
}
class Enemy;
class PersonControllerBase;
class Property;

struct EnemyHit {
    Enemy* source = nullptr;
    int damage = 0;
};

// The hit `other` deals to an actor with the record `p`, or none when it is no enemy's.
std::optional<EnemyHit> ReadEnemyHit(const Property& p, eng::Collider& other);

struct ActorHit {
    PersonControllerBase* attacker = nullptr;
    int damage = 0;
    bool crit = false;
};

// The hit `other` deals to `self` standing at `at`, or none when it is no other actor's.
std::optional<ActorHit> ReadActorHit(const PersonControllerBase& self, eng::Collider& other, const eng::Vector3& at);
