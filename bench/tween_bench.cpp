// One Engine::Step with 2,000 running tweens: moves only, and a mix of every kind.
#include <benchmark/benchmark.h>

#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"

using namespace eng;

namespace {
// Each tween loops forever on its own object, so exactly n stay active however many steps the
// benchmark takes.
void BM_TweenStepMoves(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Transform& t = GameObject::Create("t")->transform();
        Tween::LocalMove(t, {1.f, 2.f, static_cast<float>(i)}, 1.f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    }
    // Two untimed frames come first, so work done only on a tween's first steps stays out of the
    // measurement.
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStepMoves)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_TweenStepMixed(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    float sink = 0.f;
    for (int i = 0; i < n; ++i) {
        Transform& t = GameObject::Create("t")->transform();
        // The kinds are dealt out in turn: with n = 2000, cases 0 and 1 get 334 tweens and the
        // other four get 333.
        switch (i % 6) {
            case 0: Tween::Move(t, {1, 2, 3}, 0.7f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tween::LocalRotate(t, {0, 360, 0}, 7.f, RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(-1); break;
            case 2: Tween::Scale(t, 1.5f, 0.4f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
            // The shake is not looped; its duration of a million seconds keeps it running through
            // the benchmark instead.
            case 3: Tween::ShakeRotation(t, {0, 0, 0.8f}, 1e6f); break;
            case 4: Tween::Value(0.f, 1.f, 0.5f, [&sink](float v) { sink += v; }).SetLoops(-1); break;
            default:
                Tween::Path(t, {{0, 0, 4}, {2, 2, 6}, {4, 0, 8}}, 1.f, PathType::CatmullRom).SetOrientToPath().SetLoops(-1);
                break;
        }
    }
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
    // Reading sink here keeps the compiler from discarding the additions made by the Value
    // callbacks.
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStepMixed)->Arg(2000)->Unit(benchmark::kMicrosecond);
}  // namespace
