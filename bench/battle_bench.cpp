// One frame of the real game: the whole game booted headless, a chapter run started the way the
// world map starts it (its first room built from the room file, nav mesh and all), the real hero
// in that room, N enemies of the kinds the game has (from their "Enemy/" templates and table
// rows, each running its own logic) and P hero bullets in flight (piercing, rebounding off the
// walls). BM_BattleFrame/60/500 is the stress room, /15/80 a typical one. The hero's health is
// topped up untimed between frames so the run goes on; enemies get health enough not to die.
// Heap allocations are counted over the timed frames (allocs/frame). Run from the repository
// root, or with SKARVEL_RESOURCES pointing at resources/. With SKARVEL_ALLOC_SITES=N set, the
// allocations of ten timed frames (SKARVEL_ALLOC_FRAMES of them when set) from frame N on (0 when
// N is empty) are traced and their call sites printed (offsets in the program: addr2line -f -C
// -e battle_bench OFFSET...), to find what still allocates. The frames are measured after a
// thirty-second warm-up (see below).
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "BenchData.h"
#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/ShotPool.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "game/SetUpGame.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

// Heap allocations, counted so the per-frame paths can show they make none.
static std::atomic<long> g_allocations{0};
struct AllocSite {
    void* frames[8];
    int depth;
};
constexpr int kMaxSites = 8192;
static AllocSite g_sites[kMaxSites];
static int g_siteCount = 0;
static bool g_tracing = false;
void* operator new(std::size_t n) {
    ++g_allocations;
    if (g_tracing && g_siteCount < kMaxSites) {
        g_tracing = false;  // backtrace itself may allocate
        AllocSite& site = g_sites[g_siteCount++];
        site.depth = backtrace(site.frames, 8);
        g_tracing = true;
    }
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

using namespace eng;

// Prints the traced call sites, most frequent first, as offsets in the program.
void PrintAllocSites(int frames) {
    std::map<std::vector<uintptr_t>, int> counts;
    for (int i = 0; i < g_siteCount; ++i) {
        std::vector<uintptr_t> key;
        for (int f = 1; f < g_sites[i].depth; ++f) {
            Dl_info info{};
            const auto a = reinterpret_cast<uintptr_t>(g_sites[i].frames[f]);
            key.push_back(dladdr(g_sites[i].frames[f], &info) ? a - reinterpret_cast<uintptr_t>(info.dli_fbase) : a);
        }
        ++counts[key];
    }
    std::vector<std::pair<int, std::vector<uintptr_t>>> sorted;
    for (const auto& [key, n] : counts) sorted.emplace_back(n, key);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::fprintf(stderr, "allocation sites over %d frames (%d allocations):\n", frames, g_siteCount);
    for (const auto& [n, key] : sorted) {
        std::fprintf(stderr, "%6d", n);
        for (uintptr_t a : key) std::fprintf(stderr, " 0x%lx", static_cast<unsigned long>(a));
        std::fprintf(stderr, "\n");
    }
}

constexpr int kChapter = 1;
constexpr const char* kBulletTemplate = "Weapon/Bullet_BuQiang";
constexpr int kToughHp = 1 << 29;

struct Battle {
    Battle() {
        dataDir = std::filesystem::temp_directory_path() / "skarvel_battle_bench";
        std::filesystem::create_directories(dataDir);
        Paths::SetDataDir(dataDir);
        bench::UseResources();
        Log::SetEnabled(false);
        Random::InitState(1);
        SetUpGame();
        engine.LoadScene("Main");
        Global::AlreadyLogin = true;
        engine.RunFrames(2);
        GameMgr::Instance()->StartGame(kChapter, ChapterType::Normal);
        for (int i = 0; i < 600 && !ready(); ++i) engine.Step();
    }
    ~Battle() {
        Global::AlreadyLogin = false;
        Log::SetEnabled(true);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    static Level* room() { return EMiniMapMgr::Instance() ? EMiniMapMgr::Instance()->currentLevel() : nullptr; }
    static PersonController* hero() { return GameMgr::Instance()->player1_controller.get(); }
    bool ready() const {
        return room() && !EMiniMapMgr::Instance()->isLoadingRoom() && hero() && hero()->gameObject().activeSelf();
    }
    void KeepHeroAlive() {
        if (Property* p = hero()->property()) {
            if (p->hpLimit() < kToughHp) p->set_hpLimit(kToughHp);
            if (p->hp() < kToughHp / 2) p->set_hp(kToughHp);
        }
    }

    std::filesystem::path dataDir;
    Engine engine;
};

// The kinds the game has now: table rows whose "Enemy/" template is registered.
std::vector<const EnemyConfig*> Kinds() {
    std::vector<const EnemyConfig*> kinds;
    for (const EnemyConfig& row : ConfigLoadMgr::enemyConfigMgr.list)
        if (Resources::HasTemplate("Enemy/" + std::string(row.name))) kinds.push_back(&row);
    return kinds;
}

void BM_BattleFrame(benchmark::State& state) {
    Battle b;
    if (!b.ready()) {
        state.SkipWithError("the run's first room did not open (set SKARVEL_RESOURCES)");
        return;
    }
    const std::vector<const EnemyConfig*> kinds = Kinds();
    if (kinds.empty()) {
        state.SkipWithError("no enemy kind has a template");
        return;
    }
    Level* room = Battle::room();
    const Vector3 centre = b.hero()->transform().position();
    const int enemies = static_cast<int>(state.range(0));
    const int shots = static_cast<int>(state.range(1));
    for (int i = 0; i < enemies; ++i) {
        const EnemyConfig& kind = *kinds[static_cast<size_t>(i) % kinds.size()];
        const Vector3 at = centre + Vector3(-6.f + 1.5f * static_cast<float>(i % 9), 0.f,
                                            3.f + 1.5f * static_cast<float>(i / 9 % 7));
        GameObject* g = Resources::Instantiate("Enemy/" + std::string(kind.name), at, Quat::identity, &room->transform());
        if (auto* e = g ? g->GetComponent<Enemy>() : nullptr) {
            e->ConfigInit(room, std::string(kind.id), -1);
            e->set_hp(kToughHp);
        }
    }
    // Hero bullets of the hero's own template, taken from the shot pool as the hero's volleys
    // take theirs, fired from where the hero stands, fanned out, rebounding for ever.
    std::vector<ObjectPtr<GameObject>> bullets;
    auto fire = [&](int count) {
        // A bullet back in the pool (or destroyed) reads as none.
        std::erase_if(bullets, [](const ObjectPtr<GameObject>& g) { return !g || g->destroying(); });
        for (int i = static_cast<int>(bullets.size()); i < count; ++i) {
            GameObject* g = ShotPool::Take(kBulletTemplate, centre + Vector3(0.f, 1.f, 0.f),
                                           Quat::Euler(0.f, Random::Range(0.f, 360.f), 0.f));
            auto* bullet = g ? g->GetComponent<Bullet>() : nullptr;
            if (!bullet) break;
            bullet->set_attack(1);
            bullet->pierce = true;
            bullet->rebound = true;
            bullet->reboundTimes = 1 << 30;
            bullets.emplace_back(g);
        }
    };
    // Warm-up, thirty seconds: the bullets are fired over the first five, so their 5 s lives end
    // spread out as a hero's volleys' do, and the rest lets the shot, effect, text and record
    // pools grow to what the room keeps in play (more texts show as the enemies close in).
    constexpr int kRampFrames = 300;
    constexpr int kWarmUpFrames = 1800;
    b.KeepHeroAlive();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        fire(std::min(shots, shots * (i + 1) / kRampFrames));
        b.engine.Step();
        b.KeepHeroAlive();
    }
    fire(shots);
    long allocations = 0;
    int frames = 0;
    const char* traceFrom = std::getenv("SKARVEL_ALLOC_SITES");
    const char* traceCount = std::getenv("SKARVEL_ALLOC_FRAMES");
    const int kTracedFrames = traceCount ? std::max(1, std::atoi(traceCount)) : 10;
    const bool trace = traceFrom != nullptr;
    const int firstTraced = trace ? std::atoi(traceFrom) : 0;
    g_siteCount = 0;
    for (auto _ : state) {
        const long before = g_allocations;
        g_tracing = trace && frames >= firstTraced && frames < firstTraced + kTracedFrames;
        b.engine.Step();
        g_tracing = false;
        allocations += g_allocations - before;
        ++frames;
        state.PauseTiming();
        b.KeepHeroAlive();
        // Bullets live 5 s: the room's count is topped up, untimed, as they go.
        fire(shots);
        state.ResumeTiming();
    }
    if (trace) PrintAllocSites(std::clamp(frames - firstTraced, 0, kTracedFrames));
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
    state.counters["kinds"] = static_cast<double>(kinds.size());
    state.counters["bodies"] = static_cast<double>(b.engine.Service<PhysicsWorld>().bodyCount());
}
BENCHMARK(BM_BattleFrame)->Args({60, 500})->Args({15, 80})->Unit(benchmark::kMicrosecond);

}  // namespace
