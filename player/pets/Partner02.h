#pragma once
// The pet with the burst: three shots of its own bullet, each followed by 0.2 s.
#include "player/pets/Partner.h"

class Partner02 : public Partner {
public:
    static constexpr int kShots = 3;
    static constexpr float kAfterShot = 0.2f;

protected:
    eng::Routine Attack() override;
};
