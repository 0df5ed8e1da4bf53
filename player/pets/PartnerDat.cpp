/*
 * Rolls one shot's attack: with atk 15 and ratio 1.5 a crit gives 22.
 */
#include "player/pets/PartnerDat.h"

#include "engine/platform/Random.h"

int PartnerDat::CalcCritAtk() {
    isCrit = false;
    if (eng::Random::Range(0, 100) < critProb) {
        isCrit = true;
        return static_cast<int>(critRatio * static_cast<float>(atk));
    }
    return atk;
}
