// One Engine::Step over 1,000 objects with an Update and 1,000 running routines.
#include <benchmark/benchmark.h>

#include "engine/scene/Component.h"
#include "engine/time/Engine.h"

using namespace eng;

namespace {
struct Mover : Component {
    float speed = 1.f;
    void Update() override { transform().Translate(Vector3(0, 0, speed * Time::deltaTime()), Space::World); }
};

struct Ticker : Component {
    int ticks = 0;
    // Each pass suspends twice, on the timed wait and then on the next frame, so both kinds of
    // resume are exercised. The loop has no exit, so the routine never finishes on its own.
    Routine Loop() {
        const WaitForSeconds shortWait(0.05f);
        for (;;) {
            co_await shortWait;
            ++ticks;
            co_await NextFrame{};
        }
    }
    void Start() override { StartCoroutine(Loop()); }
};

void BM_EngineStep(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* g = GameObject::Create("obj");
        g->AddComponent<Mover>();
        g->AddComponent<Ticker>();
    }
    // Runs before the timed loop, so first-frame work such as Start launching the routines stays
    // out of the measurement.
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
    // An item is one object carrying both components, so Arg(1000) counts 1,000 items a step.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EngineStep)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
