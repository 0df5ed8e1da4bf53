#pragma once
// The pet with the returning cannon shot: one shot of the cannon weapon's projectile
// (WeaponMgr.tanSHePao) that turns back to the pet at its first wall and vanishes on reaching
// it (or when the pet is gone); then 0.2 s.
#include "player/pets/Partner.h"

class Partner01 : public Partner {
public:
    static constexpr float kAfterShot = 0.2f;

protected:
    eng::Routine Attack() override;
};
