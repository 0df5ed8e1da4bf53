// Navigation: building the mesh of a 30 x 30 room with 20 obstacles at the three agent radii
// the game uses; the update after one of them is destroyed (and, untimed, put back); a whole room
// built from its room file with its mesh, as a room entry does; and one engine frame of 100
// agents walking to random points of that room. Run from the repository root, or with
// SKARVEL_RESOURCES pointing at resources/.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "BenchData.h"
#include "battle/BattleParts.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/time/Engine.h"

using namespace eng;

namespace {
std::vector<GameObject*> BuildRoom() {
    Random::InitState(11);
    std::vector<GameObject*> obstacles;
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<NavMeshSurface>()->size = Vector3(30.f, 0.f, 30.f);
    for (int i = 0; i < 20; ++i) {
        GameObject* o = GameObject::Create("obstacle");
        const float x = -12.f + 6.f * static_cast<float>(i % 5), z = -9.f + 6.f * static_cast<float>(i / 5);
        o->transform().set_position(Vector3(x + Random::Range(-1.f, 1.f), 0.f, z + Random::Range(-1.f, 1.f)));
        o->transform().set_eulerAngles(Vector3(0.f, Random::Range(0.f, 90.f), 0.f));
        o->AddComponent<NavMeshObstacle>()->size = Vector3(Random::Range(1.f, 2.5f), 2.f, Random::Range(1.f, 2.5f));
        obstacles.push_back(o);
    }
    return obstacles;
}

void BM_NavBuild(benchmark::State& state) {
    Engine engine;
    BuildRoom();
    const float radius = static_cast<float>(state.range(0)) / 100.f;
    for (auto _ : state) benchmark::DoNotOptimize(NavMeshSurface::Build(radius));
    state.counters["polygons"] = NavMesh::service().polygonCount();
}
BENCHMARK(BM_NavBuild)->Arg(40)->Arg(7)->Arg(50)->Unit(benchmark::kMillisecond);

// One obstacle of the room gone (each iteration another): the update that follows.
void BM_NavObstacleUpdate(benchmark::State& state) {
    Engine engine;
    const std::vector<GameObject*> obstacles = BuildRoom();
    const float radius = static_cast<float>(state.range(0)) / 100.f;
    NavMeshSurface::Build(radius);
    const int polygons = NavMesh::service().polygonCount();
    size_t next = 0;
    for (auto _ : state) {
        GameObject* gone = obstacles[next++ % obstacles.size()];
        gone->SetActive(false);
        benchmark::DoNotOptimize(NavMesh::service().Update(radius));
        state.PauseTiming();
        gone->SetActive(true);
        NavMesh::service().Update(radius);
        state.ResumeTiming();
    }
    if (NavMesh::service().polygonCount() != polygons) state.SkipWithError("the mesh changed after the round trip");
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavObstacleUpdate)->Arg(40)->Arg(7)->Arg(50)->Unit(benchmark::kMicrosecond);

// A room entry: the room built from its file, then its whole mesh. The room is taken away
// again untimed.
void BM_RoomBuild(benchmark::State& state) {
    if (!bench::LoadTables(state)) return;
    RegisterBattleParts();
    Engine engine;
    for (auto _ : state) {
        Level* room = XmlToScene::LoadScene("room_1_01");
        if (!NavMeshSurface::Build(0.4f)) {
            state.SkipWithError("the room's mesh did not build");
            break;
        }
        state.PauseTiming();
        Destroy(&room->gameObject());
        engine.Step();
        state.ResumeTiming();
    }
    state.counters["polygons"] = NavMesh::service().polygonCount();
    ConfigLoadMgr::Reset();
}
BENCHMARK(BM_RoomBuild)->Unit(benchmark::kMillisecond);

// Picks a new random destination whenever its walk ends.
struct Wanderer : Component {
    NavMeshAgent* agent = nullptr;
    void Update() override {
        if (agent->hasPath()) return;
        if (auto p = NavMesh::RandomReachablePoint(transform().position(), 8.f, 1.f)) agent->SetDestination(*p);
    }
};

void BM_Agents100(benchmark::State& state) {
    Engine engine;
    BuildRoom();
    NavMeshSurface::Build(0.4f);
    for (int i = 0; i < 100; ++i) {
        GameObject* g = GameObject::Create("agent");
        Vector3 p(Random::Range(-14.f, 14.f), 0.f, Random::Range(-14.f, 14.f));
        if (auto placed = NavMesh::SamplePosition(p, 3.f)) p = placed->position;
        g->transform().set_position(p);
        auto* w = g->AddComponent<Wanderer>();
        w->agent = g->AddComponent<NavMeshAgent>();
    }
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Agents100)->Unit(benchmark::kMicrosecond);
}  // namespace
