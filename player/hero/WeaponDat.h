#pragma once
// The three templates of one weapon type: the hit effect, the projectile and the muzzle flash.
// The two effects are names of pooled effects ("Effect/" + name); the projectile is an object
// template path whose root carries a Bullet.
#include <string>

class WeaponDat {
public:
    std::string impactParticle;
    std::string projectileParticle;
    std::string muzzleParticle;
};
