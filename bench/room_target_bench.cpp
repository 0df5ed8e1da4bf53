// The room's target choice: the hero's automatic target scanned anew (the hero walked, which
// forgets the cached one) over a room of N enemies, and the splash neighbours of one enemy.
#include <benchmark/benchmark.h>

#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "player/hero/PersonController.h"

namespace {

struct RoomOfEnemies {
    eng::Engine engine;
    Level* level = nullptr;
    std::vector<Enemy*> enemies;

    explicit RoomOfEnemies(int n) {
        eng::Log::SetEnabled(false);  // a bare room has no MapConfig row: its start-up says so
        auto* game = eng::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        eng::GameObject* hero = eng::GameObject::Create("Player");
        game->player1_controller = hero->AddComponent<PersonController>();
        level = eng::GameObject::Create("room")->AddComponent<Level>();
        for (int i = 0; i < n; ++i) {
            eng::GameObject* g = eng::GameObject::Create("enemy", &level->transform());
            g->transform().set_position(eng::Vector3(static_cast<float>(i % 10) * 2.f - 9.f, 0.f, static_cast<float>(i / 10) * 2.f));
            Enemy* e = g->AddComponent<Enemy>();
            level->AddEnemy(e);
            enemies.push_back(e);
        }
        engine.RunFrames(1);
    }
};

void BM_TargetEnemyScan(benchmark::State& state) {
    RoomOfEnemies room(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        room.level->ClearTargetEnemy();
        benchmark::DoNotOptimize(room.level->targetEnemy());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TargetEnemyScan)->Arg(10)->Arg(50)->Unit(benchmark::kNanosecond);

void BM_TargetEnemyCached(benchmark::State& state) {
    RoomOfEnemies room(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(room.level->targetEnemy());
}
BENCHMARK(BM_TargetEnemyCached)->Arg(50)->Unit(benchmark::kNanosecond);

void BM_DistanceEnemys(benchmark::State& state) {
    RoomOfEnemies room(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(room.level->DistanceEnemys(room.enemies[5]));
}
BENCHMARK(BM_DistanceEnemys)->Arg(50)->Unit(benchmark::kNanosecond);

}  // namespace
