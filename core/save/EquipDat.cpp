/*
 * A new piece draws its id from MakeId while it is being constructed.
 */
#include "core/save/EquipDat.h"

#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

EquipDat::EquipDat(int p_equipId, int p_lv) : id(MakeId(p_equipId)), equipId(p_equipId), lv(p_lv) {}

std::string EquipDat::MakeId(int equipId) {
    const int a = eng::Random::Range(0, 1000);
    const int b = eng::Random::Range(0, 1000);
    const int c = eng::Random::Range(0, 1000);
    // Equipment 2001 at tick 638 with draws 7, 42 and 999 gives "2001638_7_42_999"; nothing
    // separates the equipment id from the ticks.
    return eng::Format("{0}{1}_{2}_{3}_{4}", equipId, eng::Clock::Now().Ticks(), a, b, c);
}
