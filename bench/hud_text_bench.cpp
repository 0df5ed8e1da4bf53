// Floating texts in steady state: every frame a burst of texts at distinct points over a
// canvas (projection, pool take, show, tweens and routine), stepped with the engine; the pool
// has grown to what is on screen at once, so no text is made during the measured frames.
#include <benchmark/benchmark.h>

#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

UIHudTextMgr* BuildCanvas() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_localPosition({0.f, 20.f, -10.f});
    cam->transform().set_localEulerAngles({60.f, 0.f, 0.f});
    cam->AddComponent<Camera>();
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UIMgr>();
    return UIHudTextMgr::Build(canvas->transform())->GetComponent<UIHudTextMgr>();
}

void BM_HudTextBurst(benchmark::State& state) {
    Engine engine;
    LogCapture quiet;
    UIHudTextMgr* mgr = BuildCanvas();
    engine.Step();
    const int perFrame = static_cast<int>(state.range(0));
    const std::string damage = "-1234";
    auto burst = [&] {
        for (int i = 0; i < perFrame; ++i)
            mgr->CreateText({static_cast<float>(i % 10) - 5.f, 1.f, static_cast<float>(i / 10)}, damage,
                            i % 4 == 0 ? HudColor::green : HudColor::white, 50);
        engine.Step();
    };
    for (int f = 0; f < 120; ++f) burst();  // the pool grows to its steady size
    const int made = mgr->madeCount();
    for (auto _ : state) burst();
    state.SetItemsProcessed(state.iterations() * perFrame);
    state.counters["texts"] = mgr->madeCount();
    state.counters["madeWhileMeasured"] = mgr->madeCount() - made;
}
BENCHMARK(BM_HudTextBurst)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
