// The player's hero's per-frame step (PersonController::Update) in a booted game: standing and
// aiming at the nearest of N standing enemies, walking under the keys, and a whole battle frame
// (engine step) with the hero firing at N enemies.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/time/Engine.h"
#include "engine/ui/Input.h"
#include "game/SetUpGame.h"
#include "player/hero/PersonController.h"

// Heap allocations, counted so the per-frame paths can show they make none.
static std::atomic<long> g_allocations{0};
// Replaces the global operator new for the whole program, so library and engine allocations made
// through it count too, while direct malloc calls do not. A request for 0 bytes becomes 1, because
// malloc(0) may return null and that would be taken for exhaustion and throw.
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replacement new above allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class StandingEnemy : public Enemy {};

// Boots the game into a one-room battle and tears it down again. The engine member is built before
// the constructor body runs and destroyed after the destructor body, so it outlives both; room and
// hero are plain pointers that Battle never deletes.
struct Battle {
    explicit Battle(int enemies) {
        dataDir = std::filesystem::temp_directory_path() / "skarvel_hero_bench";
        std::filesystem::create_directories(dataDir);
        eng::Paths::SetDataDir(dataDir);
        eng::Log::SetEnabled(false);
        eng::Random::InitState(1);
        SetUpGame();
        engine.LoadScene("Main");
        Global::AlreadyLogin = true;
        // UIMgr::Instance() and its panel are dereferenced on the next line, so the scene must be
        // up by then.
        engine.RunFrames(2);
        UIMgr::Instance()->ui.panel_uigame->SetActive(true);
        GameDataMgr::Instance()->gameData.equipUsed = {};
        eng::GameObject* roomObj = eng::GameObject::Create("room_1_start");
        room = roomObj->AddComponent<Level>();
        auto* item = eng::GameObject::Create("Item")->AddComponent<EMiniMapItem>();
        // The item gets its level before it becomes the current one, so a reader of the current
        // item never finds levelDat unset.
        item->levelDat = room;
        EMiniMapMgr::Instance()->set_miniMapItem(item);
        for (int i = 0; i < enemies; ++i) {
            eng::GameObject* obj = eng::GameObject::Create("Enemy", &roomObj->transform());
            obj->set_tag("enemy");
            // Spreads the enemies along x from -20 in steps of 40 / enemies, over three rows of z.
            // With 30 enemies, i = 4 lands at x = -14.67, z = 13; a single enemy stands at x =
            // -20, z = 12.
            obj->transform().set_position({-20.f + 40.f * static_cast<float>(i) / static_cast<float>(enemies), 0.f,
                                           12.f + static_cast<float>(i % 3)});
            obj->AddComponent<eng::SphereCollider>()->isTrigger = true;
            obj->AddComponent<StandingEnemy>()->ConfigInit(room, "0", -1);
        }
        GameMgr::eventStartGame.SendEvent();
        hero = GameMgr::Instance()->player1_controller.get();
        hero->set_sleep(false);
        engine.RunFrames(2);
    }
    ~Battle() {
        Global::AlreadyLogin = false;
        eng::Log::SetEnabled(true);
        // With an error_code, remove_all reports a failed delete instead of throwing, which would
        // end the program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::filesystem::path dataDir;
    eng::Engine engine;
    Level* room = nullptr;
    PersonController* hero = nullptr;
};

void BM_HeroAim(benchmark::State& state) {
    Battle b(static_cast<int>(state.range(0)));
    // Read after Battle is built, so the set-up's allocations are left out of the count.
    const long before = g_allocations;
    for (auto _ : state) {
        b.room->ClearTargetEnemy();  // the scan for the nearest enemy every frame, as after a walk
        b.hero->fireTimer = 0.f;     // short of the shot: the aim path only
        b.hero->fireCD_back = false;
        // Called directly rather than through engine.Step(), so the time covers the hero's own
        // step and not the rest of the frame.
        b.hero->Update();
    }
    state.counters["allocs/frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeroAim)->Arg(1)->Arg(30)->Unit(benchmark::kNanosecond);

void BM_HeroWalk(benchmark::State& state) {
    Battle b(10);
    eng::Input::SetKey(eng::KeyCode::W, true);
    b.engine.Step();
    const long before = g_allocations;
    for (auto _ : state) {
        // Puts the hero back at the origin each time; otherwise the held key would carry him
        // further with every iteration and the work would depend on the iteration count.
        b.hero->transform().set_position({0.f, 0.f, 0.f});
        b.hero->Update();
    }
    state.counters["allocs/frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    // Released so that the held key does not outlast this benchmark.
    eng::Input::SetKey(eng::KeyCode::W, false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeroWalk)->Unit(benchmark::kNanosecond);

void BM_BattleFrameWithHeroFiring(benchmark::State& state) {
    Battle b(static_cast<int>(state.range(0)));
    // Neither the fire timer nor the target is reset here, unlike in BM_HeroAim, so the hero's
    // firing cycle runs on across frames.
    for (auto _ : state) b.engine.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleFrameWithHeroFiring)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
