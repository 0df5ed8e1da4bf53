// One engine frame of a room full of close-combat kinds (the eleven melee chasers and the seven
// hoppers in turn) around a standing hero: their per-frame rules (chasing, agent steering,
// bouncing, dashing, leaps) and their routines with the hops, tweens and shots they make.
#include "EnemyRoomFrame.h"

namespace {

const bench::Kinds kKinds{
    {"Spider01_division_Prime", "29"}, {"Spider01_division_boss", "32"}, {"Spider01_division", "25"},
    {"Husky", "0"}, {"Husky_Prime", "26"}, {"Husky_Boss", "14"}, {"HuskyBig", "27"}, {"Lizard", "28"},
    {"Spear", "30"}, {"Razor", "31"}, {"Guard_B", "33"}, {"Heavy_armor01", "4"}, {"Heavy_armor01_Prime", "34"},
    {"Marbles_1", "3"}, {"Marbles_2", "35"}, {"Marbles_3", "36"}, {"Weights", "37"}, {"Gouki", "38"},
};

void BM_CloseCombatFrame(benchmark::State& state) { bench::EnemyRoomFrame(state, "room_test_melee", kKinds); }
BENCHMARK(BM_CloseCombatFrame)->Arg(18)->Arg(72)->Unit(benchmark::kMicrosecond);

}  // namespace
