// One engine frame of a room full of close-combat kinds (the eleven melee chasers and the seven
// hoppers in turn) around a standing hero: their per-frame rules (chasing, agent steering,
// bouncing, dashing, leaps) and their routines with the hops, tweens and shots they make. Run from the repository root, or with SKARVEL_RESOURCES
// pointing at resources/.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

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

constexpr std::array<std::pair<const char*, const char*>, 18> kKinds{{
    {"Spider01_division_Prime", "29"}, {"Spider01_division_boss", "32"}, {"Spider01_division", "25"},
    {"Husky", "0"}, {"Husky_Prime", "26"}, {"Husky_Boss", "14"}, {"HuskyBig", "27"}, {"Lizard", "28"},
    {"Spear", "30"}, {"Razor", "31"}, {"Guard_B", "33"}, {"Heavy_armor01", "4"}, {"Heavy_armor01_Prime", "34"},
    {"Marbles_1", "3"}, {"Marbles_2", "35"}, {"Marbles_3", "36"}, {"Weights", "37"}, {"Gouki", "38"},
}};

void Wall(Transform& room, const Vector3& at, const Vector3& size) {
    GameObject* w = GameObject::Create("border", &room);
    w->set_tag("borderX");
    w->transform().set_position(at);
    auto* box = w->AddComponent<BoxCollider>();
    box->isStatic = true;
    box->size = size;
}

void BM_CloseCombatFrame(benchmark::State& state) {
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
    GameObject* root = GameObject::Create("room_test_melee");
    root->AddComponent<NavMeshSurface>()->size = Vector3(40.f, 0.f, 40.f);
    Wall(root->transform(), Vector3(20.5f, 0.f, 0.f), Vector3(1.f, 3.f, 42.f));
    Wall(root->transform(), Vector3(-20.5f, 0.f, 0.f), Vector3(1.f, 3.f, 42.f));
    Wall(root->transform(), Vector3(0.f, 0.f, 20.5f), Vector3(42.f, 3.f, 1.f));
    Wall(root->transform(), Vector3(0.f, 0.f, -20.5f), Vector3(42.f, 3.f, 1.f));
    auto* room = root->AddComponent<Level>();
    NavMeshSurface::Build(0.4f);
    GameObject* hero = GameObject::Create("hero");
    hero->set_tag("Player");
    room->AddPerson(hero->AddComponent<PersonControllerBase>());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const auto& [name, id] = kKinds[static_cast<size_t>(i) % kKinds.size()];
        const Vector3 at(-16.f + 4.f * static_cast<float>(i % 9), 0.f, -16.f + 4.f * static_cast<float>(i / 9 % 9));
        GameObject* g = Resources::Instantiate(std::string("Enemy/") + name, at, Quat::identity, &root->transform());
        if (auto* e = g ? g->GetComponent<Enemy>() : nullptr) e->ConfigInit(room, id, -1);
    }
    engine.RunFrames(120);  // past the opening pauses: attacks under way
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * n);
    ConfigLoadMgr::Reset();
}
BENCHMARK(BM_CloseCombatFrame)->Arg(18)->Arg(72)->Unit(benchmark::kMicrosecond);

}  // namespace
