// One engine frame of a room full of heavy-weapon gunners, flyers or Hunters around a hero
// standing away from the origin: their per-frame updates (Fly01 plans a fresh path to the hero in
// nearly every frame, the flyers move themselves, the Hunter steers its agent) and their attack
// routines with the shots, lasers and stones they make.
#include "EnemyRoomFrame.h"

namespace {

const bench::Kinds kHeavy{{"Armored_car01", "16"}, {"Armored_car01_Prime", "17"}, {"Armored_car01_Prime2", "18"},
                          {"Marbles_4", "12"},     {"Marbles_4_Prime", "20"},     {"Command", "21"},
                          {"Cockroach", "22"},     {"Fly01", "23"},               {"Soldiers01_jiGuang_abandon", "24"}};
const bench::Kinds kFly01{{"Fly01", "23"}};
const bench::Kinds kFlyers{{"Octopus01", "39"}, {"Octopus01_Prime", "40"}, {"Octopus01_boss", "41"},
                           {"Bumblebee", "42"}, {"Vulture_boss", "43"}};
const bench::Kinds kTracer{{"Tracer", "52"}};

void Frame(benchmark::State& state, const bench::Kinds& kinds) {
    bench::EnemyRoomFrame(state, "room_test_gunners", kinds, eng::Vector3(6.f, 0.f, 12.f));
}
void BM_HeavyGunnersFrame(benchmark::State& state) { Frame(state, kHeavy); }
void BM_Fly01Frame(benchmark::State& state) { Frame(state, kFly01); }
void BM_FlyersFrame(benchmark::State& state) { Frame(state, kFlyers); }
void BM_TracerFrame(benchmark::State& state) { Frame(state, kTracer); }
BENCHMARK(BM_HeavyGunnersFrame)->Arg(9)->Arg(54)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fly01Frame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlyersFrame)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TracerFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
