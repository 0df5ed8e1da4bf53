/*
 * Checks in which frame, and in which phase of it, coroutines resume, and what stops them.
 * Runner's routines write the frame number into marks, or a phase number into order, around their
 * waits. A test starts them, steps the engine and compares what was written, so seconds turn into
 * frame counts at 60 frames a second.
 */
#include <vector>

#include "support/EngineFixture.h"
#include "engine/scene/Component.h"

using namespace eng;

namespace {
struct Runner : Component {
    std::vector<int64_t> marks;  // frame numbers at which steps happened
    // One entry is added per call, so the size of marks counts steps and its values tell their
    // frames.
    void Mark() { marks.push_back(Time::frameCount()); }

    Routine Scaled(float s) {
        Mark();
        co_await WaitForSeconds(s);
        Mark();
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        Mark();
    }
    // The coroutine keeps the reference and not a copy, so the caller's wait object has to outlive
    // its use here.
    Routine Shared(const WaitForSeconds& w) {
        co_await w;
        Mark();
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            Mark();
        }
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            Mark();
        }
    }
    Routine Child() {
        co_await WaitForSeconds(0.05f);
        Mark();
    }
    Routine Parent() {
        co_await Child();
        Mark();
    }
    // Ends without waiting, which lets a test see whether awaiting a finished child costs the
    // parent a frame.
    Routine Immediate() { co_return; }
    Routine ParentOfImmediate() {
        co_await Immediate();
        Mark();
    }
    bool flag = false;
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        Mark();
    }
    Routine While() {
        // The predicate is negated, so the same flag that ends Until ends this wait too.
        co_await WaitWhile([this] { return !flag; });
        Mark();
    }
    // LateUpdate writes 1 and EndOfFrame writes 2, so the sequence tells which phase came first.
    std::vector<int> order;
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        order.push_back(2);
    }
    Routine EndOfFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitForEndOfFrame{};
            Mark();
        }
    }
    void LateUpdate() override { order.push_back(1); }
    // Stops every routine of its component, itself included: it runs on to its next wait.
    Routine StopsAll() {
        co_await NextFrame{};
        StopAllCoroutines();
        Mark();
        co_await NextFrame{};
        Mark();
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public test::EngineTest {
protected:
    Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitAndEndsOnTheFirstFrameThatReachesTheLength) {
    Step();  // frame 1
    r->StartCoroutine(r->Scaled(0.05f));  // three frames at 1/60 s
    EXPECT_EQ(r->marks, (std::vector<int64_t>{1}));
    Step(2);
    EXPECT_EQ(r->marks.size(), 1u);
    // Frames 2 and 3 bring the wait to 2/60 s; frame 4 brings it to 3/60 = 0.05 s and ends it.
    Step();
    EXPECT_EQ(r->marks, (std::vector<int64_t>{1, 4}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealtimeWaitsGoOn) {
    Time::set_timeScale(0.f);
    r->StartCoroutine(r->Scaled(0.5f));
    r->StartCoroutine(r->Realtime(0.5f));
    RunFor(1.f);
    ASSERT_EQ(r->marks.size(), 2u);  // the scaled start mark and the realtime end
    // Half a second of real time is 30 frames, whatever the time scale.
    EXPECT_EQ(r->marks[1], 30);
    Time::set_timeScale(1.f);
    // The scaled wait still has its full 0.5 s to go, because the 60 frames at scale zero added
    // nothing to it.
    RunFor(0.5f);
    EXPECT_EQ(r->marks.size(), 3u);
}

TEST_F(RoutineTest, SharedWaitObjectCountsEachRoutineOnItsOwn) {
    const WaitForSeconds wait(0.1f);  // six frames
    r->StartCoroutine(r->Shared(wait));
    Step(3);
    // Starts three frames after the first routine and so ends three later, at 9 instead of 6.
    // Elapsed time kept in the shared object would mix up the two counts.
    r->StartCoroutine(r->Shared(wait));
    Step(3);
    EXPECT_EQ(r->marks, (std::vector<int64_t>{6}));
    Step(3);
    EXPECT_EQ(r->marks, (std::vector<int64_t>{6, 9}));
}

TEST_F(RoutineTest, NextFrameAndPredicates) {
    r->StartCoroutine(r->Frames(2));
    Step(3);
    // The third step adds nothing, since the routine ended in frame 2.
    EXPECT_EQ(r->marks, (std::vector<int64_t>{1, 2}));
    r->marks.clear();
    r->flag = true;
    r->StartCoroutine(r->Until());  // already true: still resumes in the next frame
    r->StartCoroutine(r->While());
    EXPECT_TRUE(r->marks.empty());
    Step();
    EXPECT_EQ(r->marks, (std::vector<int64_t>{4, 4}));
}

TEST_F(RoutineTest, ChildRoutineResumesItsParentWhenItEnds) {
    r->StartCoroutine(r->Parent());
    Step(3);
    // The child's 0.05 s end in frame 3 and the parent goes on in that same frame, hence two equal
    // marks.
    EXPECT_EQ(r->marks, (std::vector<int64_t>{3, 3}));
    r->marks.clear();
    r->StartCoroutine(r->ParentOfImmediate());
    // No frame is stepped here: child and parent both finish inside StartCoroutine, so the frame
    // is still 3.
    EXPECT_EQ(r->marks, (std::vector<int64_t>{3}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    Step();
    // Drops the 1 that LateUpdate wrote in the step before.
    r->order.clear();
    r->StartCoroutine(r->EndOfFrame());
    Step();
    EXPECT_EQ(r->order, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, EndOfFrameWaitsAfterIdleFramesAndFromTheEndPhaseItself) {
    Step(3);  // frames with no routine waiting for their end
    r->StartCoroutine(r->EndOfFrames(3));
    Step();
    // A wait begun at the end of a frame is for the end of the next one.
    EXPECT_EQ(r->marks, (std::vector<int64_t>{4}));
    // Frames 5 and 6 end the two remaining waits. Frames 7 and 8 are idle, so the routine started
    // next marks frame 9.
    Step(4);
    EXPECT_EQ(r->marks, (std::vector<int64_t>{4, 5, 6}));
    r->StartCoroutine(r->EndOfFrames(1));
    Step();
    EXPECT_EQ(r->marks, (std::vector<int64_t>{4, 5, 6, 9}));
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    r->StartCoroutine(r->Forever());
    Step(2);
    r->gameObject().SetActive(false);
    Step(2);
    EXPECT_EQ(r->marks.size(), 2u);
    r->gameObject().SetActive(true);  // activation does not restart them
    Step(2);
    EXPECT_EQ(r->marks.size(), 2u);
    r->StartCoroutine(r->Forever());
    Destroy(&r->gameObject());
    Step(2);
    // The second routine was still waiting when its object was destroyed; a count of zero shows
    // that it was released and not just left asleep.
    EXPECT_EQ(engine->routines().liveCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    Coroutine a = r->StartCoroutine(r->Forever());
    r->StartCoroutine(r->Forever());
    Step();
    EXPECT_EQ(r->marks.size(), 2u);
    r->StopCoroutine(a);
    Step();
    EXPECT_EQ(r->marks.size(), 3u);
    r->StopAllCoroutines();
    Step();
    EXPECT_EQ(r->marks.size(), 3u);
}

TEST_F(RoutineTest, CannotStartOnAHiddenObject) {
    r->gameObject().SetActive(false);
    Coroutine c = r->StartCoroutine(r->Scaled(0.1f));
    EXPECT_FALSE(c);
    // Scaled marks before its first wait, so an empty list means that its body was not entered.
    EXPECT_TRUE(r->marks.empty());
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    r->StartCoroutine(r->Throws());
    r->StartCoroutine(r->Frames(3));
    Step(3);
    EXPECT_TRUE(log.Contains("routine failed"));
    // The throw comes in the first frame, yet the routine started after it marks all three.
    EXPECT_EQ(r->marks.size(), 3u);
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfItsOwnerOnly) {
    Runner* other = GameObject::Create("other")->AddComponent<Runner>();
    r->StartCoroutine(r->Parent());  // a parent waiting for its child
    r->StartCoroutine(r->Forever());
    Coroutine kept = other->StartCoroutine(other->Forever());
    other->StartCoroutine(other->Frames(1));
    Step();
    r->StopAllCoroutines();
    Step(5);
    EXPECT_EQ(r->marks.size(), 1u);
    // Forever marks in all six frames and Frames(1) once: 6 + 1 = 7.
    EXPECT_EQ(other->marks.size(), 7u);
    EXPECT_EQ(engine->routines().liveCount(), 1u);

    // From inside one of them; routines started afterwards run, and a stopped id stays stopped.
    r->StartCoroutine(r->StopsAll());
    // StopsAll was started first, so it ends this routine before its first mark. The only new mark
    // is the one StopsAll makes after the stop, taking the size from 1 to 2.
    r->StartCoroutine(r->Forever());
    Step(3);
    EXPECT_EQ(r->marks.size(), 2u);
    Coroutine later = r->StartCoroutine(r->Forever());
    Step(2);
    EXPECT_EQ(r->marks.size(), 4u);
    r->StopCoroutine(later);
    other->StopCoroutine(kept);
    // Stopping the same handle twice has to be harmless.
    r->StopCoroutine(later);
    Step(2);
    EXPECT_EQ(r->marks.size(), 4u);
    EXPECT_EQ(engine->routines().liveCount(), 0u);
}
