// One engine frame of a room full of wandering gunners (the eleven kinds in turn) around a
// standing hero: their per-frame update (turning, walking, the wander rule) and their attack
// routines with the shots they make. Run from the repository root, or with SKARVEL_RESOURCES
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

constexpr std::array<std::pair<const char*, const char*>, 11> kGunners{{
    {"Soldiers01_jian", "1"}, {"Soldiers01_jian_Prime", "2"}, {"General", "5"}, {"Soldiers01_jiGuang", "6"},
    {"Scorpion", "7"}, {"Soldiers01_fire", "8"}, {"Guard_A", "9"}, {"Heavy_artillery01", "10"},
    {"Heavy_artillery01_Prime", "11"}, {"Turret01", "13"}, {"B_ball", "15"},
}};

void Wall(Transform& room, const Vector3& at, const Vector3& size) {
    GameObject* w = GameObject::Create("border", &room);
    w->set_tag("borderX");
    w->transform().set_position(at);
    auto* box = w->AddComponent<BoxCollider>();
    box->isStatic = true;
    box->size = size;
}

void BM_GunnersFrame(benchmark::State& state) {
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
    room->AddPerson(hero->AddComponent<PersonControllerBase>());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const auto& [name, id] = kGunners[static_cast<size_t>(i) % kGunners.size()];
        const Vector3 at(-16.f + 4.f * static_cast<float>(i % 9), 0.f, -16.f + 4.f * static_cast<float>(i / 9 % 9));
        GameObject* g = Resources::Instantiate(std::string("Enemy/") + name, at, Quat::identity, &root->transform());
        if (auto* e = g ? g->GetComponent<Enemy>() : nullptr) e->ConfigInit(room, id, -1);
    }
    engine.RunFrames(120);  // past the opening pauses: attacks under way
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * n);
    ConfigLoadMgr::Reset();
}
BENCHMARK(BM_GunnersFrame)->Arg(11)->Arg(66)->Unit(benchmark::kMicrosecond);

}  // namespace
