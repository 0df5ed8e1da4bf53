// Running tweens must not allocate per frame: counts every allocation made while stepping.
#include <cstdlib>
#include <new>

#include "support/EngineFixture.h"
#include "engine/tween/Tween.h"

namespace {
// Off except while frames are being measured, so allocations by setup and the test framework are
// not counted.
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// A request for zero bytes asks malloc for one, since malloc(0) may return null and would then be
// taken for exhausted memory.
void* operator new(std::size_t n) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replacement new above allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace eng;

TEST(TweenAllocation, SteppingRunningTweensAllocatesNothing) {
    Engine engine;
    float sink = 0.f;
    // Makes 20 x 6 = 120 tweens that loop for ever or last 100 seconds, so none finishes while
    // counting.
    for (int i = 0; i < 20; ++i) {
        Transform& t = GameObject::Create("t")->transform();
        Tween::Move(t, {1, 2, 3}, 0.5f).SetLoops(-1, LoopType::Yoyo);
        Tween::LocalRotate(t, {0, 360, 0}, 0.7f, RotateMode::Beyond360).SetLoops(-1);
        Tween::ShakeScale(t, 0.5f, 100.f);
        Tween::PunchRotation(t, {0, 0, 10}, 100.f);
        Tween::Path(t, {{0, 0, 4}, {3, 0, 4}, {3, 3, 3}}, 2.f, PathType::CatmullRom).SetOrientToPath().SetLoops(-1);
        Tween::Value(0.f, 1.f, 0.3f, [&sink](float v) { sink += v; }).SetLoops(-1).OnUpdate([&sink] { sink += 1.f; });
    }
    // Lets first-step work happen before counting starts.
    engine.RunFrames(3);
    g_counting = true;
    engine.RunFrames(120);
    // Stops before the checks, which may allocate themselves.
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_GT(sink, 0.f);
}
