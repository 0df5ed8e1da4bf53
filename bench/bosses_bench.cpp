// One engine frame of a room of arena bosses or Fortresses around a hero standing away from the
// origin: their per-frame updates (walking at the hero, wandering, sliding in a leap, the laser
// steps, the Fortress soldiers turning) and their routines with the salvos, stones, volleys,
// lasers and summons they make.
#include "EnemyRoomFrame.h"

namespace {

const bench::Kinds kArena{{"Godzilla", "63"},  {"B_ball_Boss", "64"},        {"B_ball_Boss_2", "65"},
                          {"Spider01", "66"}, {"Heavy_armor01_boss", "67"}, {"Heavy_armor02_boss", "68"}};
const bench::Kinds kFortress{{"Fortress", "69"}};

void Frame(benchmark::State& state, const bench::Kinds& kinds) {
    bench::EnemyRoomFrame(state, "room_test_gunners", kinds, eng::Vector3(6.f, 0.f, 12.f));
}
void BM_ArenaBossesFrame(benchmark::State& state) { Frame(state, kArena); }
void BM_FortressFrame(benchmark::State& state) { Frame(state, kFortress); }
BENCHMARK(BM_ArenaBossesFrame)->Arg(6)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FortressFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
