// One engine frame of a room full of wandering gunners (the eleven kinds in turn) around a
// standing hero: their per-frame update (turning, walking, the wander rule) and their attack
// routines with the shots they make.
#include "EnemyRoomFrame.h"

namespace {

const bench::Kinds kGunners{
    {"Soldiers01_jian", "1"}, {"Soldiers01_jian_Prime", "2"}, {"General", "5"}, {"Soldiers01_jiGuang", "6"},
    {"Scorpion", "7"}, {"Soldiers01_fire", "8"}, {"Guard_A", "9"}, {"Heavy_artillery01", "10"},
    {"Heavy_artillery01_Prime", "11"}, {"Turret01", "13"}, {"B_ball", "15"},
};

void BM_GunnersFrame(benchmark::State& state) { bench::EnemyRoomFrame(state, "room_test_gunners", kGunners); }
BENCHMARK(BM_GunnersFrame)->Arg(11)->Arg(66)->Unit(benchmark::kMicrosecond);

}  // namespace
