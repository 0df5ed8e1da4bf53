#pragma once
// The pet with the lob: one shot of its own bullet on the arc from the launch point to the
// target's position, bursting in "SpikyExplosionFire" on a hit and in "SpikyExplosionFire" and
// "BoomTrail_effect" with "etfx_explosion_bullet" at the arc's end; then 0.5 s.
#include "player/pets/Partner.h"

class Partner04 : public Partner {
public:
    static constexpr float kAfterShot = 0.5f;
    static constexpr const char* kBurst = "SpikyExplosionFire";
    static constexpr const char* kTrail = "BoomTrail_effect";

protected:
    eng::Routine Attack() override;
};
