// One engine frame of a room full of heavy-weapon gunners, flyers or Hunters around a hero
// standing away from the origin: their per-frame updates (Fly01 plans a fresh path to the hero in
// nearly every frame, the flyers move themselves, the Hunter steers its agent) and their attack
// routines with the shots, lasers and stones they make. Run from the repository root, or with SKARVEL_RESOURCES
// pointing at resources/.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleParts.h"
#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/EnemyParts.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "player/hero/PersonControllerBase.h"

using namespace eng;

namespace {

using Kinds = std::vector<std::pair<const char*, const char*>>;
const Kinds kHeavy{{"Armored_car01", "16"}, {"Armored_car01_Prime", "17"}, {"Armored_car01_Prime2", "18"},
                   {"Marbles_4", "12"},     {"Marbles_4_Prime", "20"},     {"Command", "21"},
                   {"Cockroach", "22"},     {"Fly01", "23"},               {"Soldiers01_jiGuang_abandon", "24"}};
const Kinds kFly01{{"Fly01", "23"}};
const Kinds kFlyers{{"Octopus01", "39"}, {"Octopus01_Prime", "40"}, {"Octopus01_boss", "41"}, {"Bumblebee", "42"},
                    {"Vulture_boss", "43"}};
const Kinds kTracer{{"Tracer", "52"}};

void Wall(Transform& room, const Vector3& at, const Vector3& size) {
    GameObject* w = GameObject::Create("border", &room);
    w->set_tag("borderX");
    w->transform().set_position(at);
    auto* box = w->AddComponent<BoxCollider>();
    box->isStatic = true;
    box->size = size;
}

void Frame(benchmark::State& state, const Kinds& kinds) {
    const char* res = std::getenv("SKARVEL_RESOURCES");
    Paths::SetResourcesDir(res ? res : "resources");
    if (!ConfigLoadMgr::LoadLocalConfig()) {
        state.SkipWithError("the configuration tables did not load (set SKARVEL_RESOURCES)");
        return;
    }
    RegisterBattleParts();
    RegisterEnemyParts();
    Engine engine;
    Random::InitState(7);
    GameObject* root = GameObject::Create("room_test_gunners");
    root->AddComponent<NavMeshSurface>()->size = Vector3(40.f, 0.f, 40.f);
    Wall(root->transform(), Vector3(20.5f, 0.f, 0.f), Vector3(1.f, 3.f, 42.f));
    Wall(root->transform(), Vector3(-20.5f, 0.f, 0.f), Vector3(1.f, 3.f, 42.f));
    Wall(root->transform(), Vector3(0.f, 0.f, 20.5f), Vector3(42.f, 3.f, 1.f));
    Wall(root->transform(), Vector3(0.f, 0.f, -20.5f), Vector3(42.f, 3.f, 1.f));
    auto* room = root->AddComponent<Level>();
    NavMeshSurface::Build(0.4f);
    GameObject* hero = GameObject::Create("hero");
    hero->set_tag("Player");
    hero->transform().set_position(Vector3(6.f, 0.f, 12.f));  // away from the origin
    room->AddPerson(hero->AddComponent<PersonControllerBase>());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const auto& [name, id] = kinds[static_cast<size_t>(i) % kinds.size()];
        const Vector3 at(-16.f + 4.f * static_cast<float>(i % 9), 0.f, -16.f + 4.f * static_cast<float>(i / 9 % 9));
        GameObject* g = Resources::Instantiate(std::string("Enemy/") + name, at, Quat::identity, &root->transform());
        if (auto* e = g ? g->GetComponent<Enemy>() : nullptr) e->ConfigInit(room, id, -1);
    }
    engine.RunFrames(120);  // past the opening pauses: attacks under way
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * n);
    ConfigLoadMgr::Reset();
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
