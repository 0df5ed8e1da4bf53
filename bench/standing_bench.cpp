// One engine frame of a room full of emplacements or pattern bosses around a standing hero: the
// launchers' open-fire-close-relocate cycles, the crates' marks, strikes and spikes, the fixed
// guns, the cabin cores, and the bosses' volleys, chases, summons and stones.
#include "EnemyRoomFrame.h"

namespace {

const bench::Kinds kEmplacements{{"D_Artillery_2", "44"}, {"D_Artillery_1", "45"}, {"D_Artillery_2_boss_2", "46"},
                                 {"D_Artillery_2_boss_3", "47"}, {"Supply01", "48"}, {"Supply02", "49"},
                                 {"Supply03", "50"}, {"Supply05", "53"}, {"Supply06", "51"}};
const bench::Kinds kPatternBosses{{"Marbles_4_boss", "55"},         {"Marbles_4_boss_2", "56"},
                                  {"Scorpion_boss", "57"},          {"Soldiers01_Boss", "58"},
                                  {"Command_boss", "59"},           {"Heavy_artillery01_boss", "60"},
                                  {"Heavy_artillery02_boss", "61"}, {"Heavy_artillery02_boss_2", "62"}};

void Frame(benchmark::State& state, const bench::Kinds& kinds) {
    bench::EnemyRoomFrame(state, "room_test_emplacements", kinds, eng::Vector3(6.f, 0.f, 12.f));
}
void BM_EmplacementsFrame(benchmark::State& state) { Frame(state, kEmplacements); }
void BM_PatternBossesFrame(benchmark::State& state) { Frame(state, kPatternBosses); }
BENCHMARK(BM_EmplacementsFrame)->Arg(9)->Arg(54)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatternBossesFrame)->Arg(8)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
