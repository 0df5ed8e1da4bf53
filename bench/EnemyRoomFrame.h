#pragma once
// The benchmark body the enemy-family programs share: a 40 x 40 walled room with its nav mesh,
// a standing hero, and `range(0)` enemies of the given kinds in turn on a 4-unit grid, stepped
// 120 frames past their opening pauses; each iteration is one engine frame. Run from the
// repository root, or with SKARVEL_RESOURCES pointing at resources/.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BenchData.h"
#include "battle/BattleParts.h"
#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/EnemyParts.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "player/hero/PersonControllerBase.h"

namespace bench {

// Template name under "Enemy/" and EnemyConfig id.
using Kinds = std::vector<std::pair<const char*, const char*>>;

inline void EnemyRoomFrame(benchmark::State& state, const char* roomName, const Kinds& kinds,
                           const eng::Vector3& heroAt = eng::Vector3(0.f)) {
    using namespace eng;
    if (!LoadTables(state)) return;
    RegisterBattleParts();
    RegisterEnemyParts();
    Engine engine;
    Random::InitState(7);
    GameObject* root = GameObject::Create(roomName);
    root->AddComponent<NavMeshSurface>()->size = Vector3(40.f, 0.f, 40.f);
    auto wall = [&](const Vector3& at, const Vector3& size) {
        GameObject* w = GameObject::Create("border", &root->transform());
        w->set_tag("borderX");
        w->transform().set_position(at);
        auto* box = w->AddComponent<BoxCollider>();
        box->isStatic = true;
        box->size = size;
    };
    wall(Vector3(20.5f, 0.f, 0.f), Vector3(1.f, 3.f, 42.f));
    wall(Vector3(-20.5f, 0.f, 0.f), Vector3(1.f, 3.f, 42.f));
    wall(Vector3(0.f, 0.f, 20.5f), Vector3(42.f, 3.f, 1.f));
    wall(Vector3(0.f, 0.f, -20.5f), Vector3(42.f, 3.f, 1.f));
    auto* room = root->AddComponent<Level>();
    NavMeshSurface::Build(0.4f);
    GameObject* hero = GameObject::Create("hero");
    hero->set_tag("Player");
    hero->transform().set_position(heroAt);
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

}  // namespace bench
