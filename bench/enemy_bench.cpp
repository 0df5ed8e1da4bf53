// Enemies in a room, per frame: N enemies walking the navigation mesh of a 30 x 30 room with 20
// obstacles (turning, walking the corners, a new bounded random walk whenever one ends, their
// solid colliders swept by physics), and N overhead bars following moving targets (two
// coordinate conversions and the trailing fill each). One engine frame per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "battle/bars/HPBar.h"
#include "battle/bars/HpBarMgr.h"
#include "battle/bars/BarParts.h"
#include "battle/enemy/Enemy.h"
#include "core/ui/UIMgr.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

void BuildRoom(float radius) {
    Random::InitState(11);
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<NavMeshSurface>()->size = Vector3(30.f, 0.f, 30.f);
    for (int i = 0; i < 20; ++i) {
        GameObject* o = GameObject::Create("obstacle");
        const float x = -12.f + 6.f * static_cast<float>(i % 5), z = -9.f + 6.f * static_cast<float>(i / 5);
        o->transform().set_position(Vector3(x + Random::Range(-1.f, 1.f), 0.f, z + Random::Range(-1.f, 1.f)));
        const Vector3 size(Random::Range(1.f, 2.5f), 2.f, Random::Range(1.f, 2.5f));
        o->AddComponent<NavMeshObstacle>()->size = size;
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isStatic = true;
    }
    NavMeshSurface::Build(radius);
}

// A wandering kind: a new random walk whenever the last one ends.
class Wanderer : public Enemy {
public:
    void Update() override {
        if (moveEnd()) MoveTo(GetCirclePos(6.f), true);
        BaseUpdate();
    }
};

Wanderer* MakeWanderer(const Vector3& at) {
    GameObject* g = GameObject::Create("enemy");
    g->transform().set_position(at);
    auto* box = g->AddComponent<BoxCollider>();
    box->size = Vector3(1.f, 2.f, 1.f);
    box->walksNavMesh = true;  // as ConfigInit marks it
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->set_enabled(false);
    agent->updateRotation = false;
    auto* e = g->AddComponent<Wanderer>();
    e->agent = agent;
    e->set_hp(100);
    return e;
}

void BM_EnemyWalkFrame(benchmark::State& state) {
    Engine engine;
    LogCapture quiet;
    BuildRoom(0.07f);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        MakeWanderer(Vector3(-14.f + static_cast<float>(i % 10) * 0.3f, 0.f, -14.f + static_cast<float>(i / 10) * 0.3f));
    for (int f = 0; f < 60; ++f) engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EnemyWalkFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// Moves its object round a circle.
struct Circler : Component {
    float phase = 0.f;
    void Update() override {
        phase += Time::deltaTime();
        transform().set_position(Vector3(5.f * std::cos(phase), 0.f, 5.f * std::sin(phase)));
    }
};

void BM_EnemyBarsFrame(benchmark::State& state) {
    Engine engine;
    LogCapture quiet;
    RegisterBarParts();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_localPosition({0.f, 20.f, -10.f});
    cam->transform().set_localEulerAngles({60.f, 0.f, 0.f});
    cam->AddComponent<Camera>();
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    auto* ui = canvas->AddComponent<UIMgr>();
    ui->canvasRectTransform = &RectTransform::Of(*canvas);
    HpBarMgr* bars = HpBarMgr::Create(&canvas->transform());
    const int n = static_cast<int>(state.range(0));
    std::vector<HPBar*> made;
    for (int i = 0; i < n; ++i) {
        GameObject* t = GameObject::Create("target");
        t->AddComponent<Circler>()->phase = static_cast<float>(i);
        made.push_back(bars->CreateHpBar(&t->transform(), 3, 1.f));
    }
    engine.Step();
    int frame = 0;
    for (auto _ : state) {
        // Each bar is hit every 30 frames, so trails are draining most of the time.
        for (int i = frame % 30; i < n; i += 30) made[static_cast<size_t>(i)]->Refresh(0.5f, 0);
        if (frame % 30 == 29)
            for (HPBar* b : made) b->Refresh(1.f, 0), b->bar_down->set_fillAmount(1.f);
        engine.Step();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EnemyBarsFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
