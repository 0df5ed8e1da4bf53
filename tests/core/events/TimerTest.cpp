/*
 * Checks the conversion between clock and time stamps, the event that fires once a second, and the
 * shared wait objects. The time stamp tests set the clock and the local offset by hand, and their
 * fixture resets both. The other tests drive an engine with Step and RunFor, so ticks and waits
 * are measured in engine frames and can be compared at time scales 1 and 0.
 */
#include <vector>

#include "core/events/TimeUpdate.h"
#include "core/events/Timer.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/platform/Clock.h"
#include "support/EngineFixture.h"

using eng::Clock;
using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;

namespace {

class TimerTest : public ::testing::Test {
protected:
    // Clock settings are static; resetting them in the destructor also covers a test that ends
    // early.
    ~TimerTest() override { Clock::Reset(); }
    static DateTime Epoch() { return DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc); }
};

TEST_F(TimerTest, TimeStampsRoundToTheNearestUnitWithHalvesToEven) {
    // The flag picks the unit: true for seconds, false for milliseconds. A tick is 100 ns, so half
    // a second is 5,000,000 ticks and half a millisecond 5,000.
    struct Row {
        int64_t ticksAfterEpoch;
        bool seconds;
        int64_t expected;
    };
    // The halves come in pairs to pin the rule down. Rounding up would turn 10.5 into 11 and
    // cutting off would turn 11.5 into 11, while half-to-even gives 10 and 12. The negative rows
    // lie before the epoch.
    const Row rows[] = {
        {10 * TimeSpan::TicksPerSecond + 4'999'999, true, 10},
        {10 * TimeSpan::TicksPerSecond + 5'000'000, true, 10},  // 10.5 s: the even neighbour
        {11 * TimeSpan::TicksPerSecond + 5'000'000, true, 12},  // 11.5 s
        {11 * TimeSpan::TicksPerSecond + 5'000'001, true, 12},
        {7 * TimeSpan::TicksPerMillisecond + 5'000, false, 8},  // 7.5 ms
        {8 * TimeSpan::TicksPerMillisecond + 5'000, false, 8},  // 8.5 ms
        {-TimeSpan::TicksPerSecond / 2, true, 0},               // -0.5 s
        {-3 * TimeSpan::TicksPerSecond / 2, true, -2},          // -1.5 s
    };
    for (const Row& r : rows) {
        Clock::SetUtcNow(Epoch().AddTicks(r.ticksAfterEpoch));
        EXPECT_EQ(Timer::GetTimeStamp(r.seconds), r.expected) << r.ticksAfterEpoch;
    }
    // The 250 ms are below half a second, so they vanish from the seconds and stay in the
    // milliseconds.
    Clock::SetUtcNow(DateTime(2024, 3, 5, 15, 30, 12, 250, DateTimeKind::Utc));
    EXPECT_EQ(Timer::GetTimeStamp(true), 1709652612);
    EXPECT_EQ(Timer::GetTimeStamp(false), 1709652612250);
}

TEST_F(TimerTest, TodayStartsAtLocalMidnightCountedFromEightInTheMorningOfTheEpoch) {
    // 23:30 at UTC+8: local midnight is 16:00 UTC of the day before.
    Clock::SetLocalOffset(TimeSpan::FromHours(8));
    Clock::SetUtcNow(DateTime(2024, 3, 5, 15, 30, 0, DateTimeKind::Utc));
    const int64_t midnightUtc8 = DateTime(2024, 3, 4, 16, 0, 0, DateTimeKind::Utc).ToUnixSeconds();
    EXPECT_EQ(Timer::GetTimeToday(true), midnightUtc8);
    EXPECT_EQ(Timer::GetTimeToday(false), midnightUtc8 * 1000);
    // At UTC the same instant is on 5 March, and the fixed eight hours still come off.
    Clock::SetLocalOffset(TimeSpan::Zero());
    // The local date is 5 March under both offsets, so this is the same number as midnightUtc8: 4
    // March, 16:00 UTC.
    EXPECT_EQ(Timer::GetTimeToday(true), DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc).ToUnixSeconds() - 8 * 3600);
}

TEST_F(TimerTest, TimeStampToTimeGivesTheLocalTime) {
    Clock::SetLocalOffset(TimeSpan::FromHours(8));
    const DateTime epoch = Timer::TimeStampToTime(0, true);
    // The expected values below are built without naming a kind, so the kind has its own check.
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Local);
    EXPECT_EQ(epoch, DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(Timer::TimeStampToTime(1500, false), DateTime(1970, 1, 1, 8, 0, 1, 500));
    EXPECT_EQ(Timer::TimeStampToTime(1709652612, true), DateTime(2024, 3, 5, 23, 30, 12));
}

struct Ticks : ListenerOwner {
    int count = 0;
    void OnSecond() { ++count; }
};

struct Waiter : eng::Component {
    std::vector<int64_t> resumed;  // frame numbers
    // The wait is taken by reference and must outlive the suspended routine; the shared waits are
    // static, so they do. An entry in resumed is added only once the wait is over.
    eng::Routine Wait(const eng::WaitForSeconds& w) {
        co_await w;
        resumed.push_back(eng::Time::frameCount());
    }
};

class TimeUpdateTest : public test::EngineTest {};

TEST_F(TimeUpdateTest, TicksAtOnceThenEveryRealSecondAlsoAtTimeScaleZero) {
    for (float scale : {1.f, 0.f}) {
        SCOPED_TRACE(scale);
        // The old engine must go first. Assigning the new one directly would construct it while
        // the old one still exists.
        engine.reset();  // one engine at a time
        engine = std::make_unique<eng::Engine>();
        eng::Time::set_timeScale(scale);
        Ticks ticks;
        // Subscribed before the component starts, otherwise the first tick would be missed. The
        // event is static and ticks is local, so the listener is removed at the end of each round.
        TimeUpdate::secondUpdate.AddListener(&ticks, &Ticks::OnSecond);
        eng::GameObject::Create("ticker")->AddComponent<TimeUpdate>();
        Step();  // Start: the first tick comes at once
        EXPECT_EQ(ticks.count, 1);
        RunFor(0.9f);
        EXPECT_EQ(ticks.count, 1);
        // Now 1.1 s have passed since the first tick, enough for exactly one more.
        RunFor(0.2f);
        EXPECT_EQ(ticks.count, 2);
        RunFor(5.f);
        // At about 6.1 s an exact rhythm gives 7 ticks, counting the one at zero. A tick can only
        // fall on a frame, so intervals may run slightly long and 6 is accepted too.
        EXPECT_GE(ticks.count, 6);
        EXPECT_LE(ticks.count, 7);
        TimeUpdate::secondUpdate.RemoveListener(&ticks, &Ticks::OnSecond);
    }
}

TEST_F(TimeUpdateTest, SharedWaitsHaveTheirLengthsAndStopAtTimeScaleZero) {
    const std::pair<const eng::WaitForSeconds*, float> lengths[] = {
        {&WaitForSecondsM::seconds_1_0_0, 1.f}, {&WaitForSecondsM::seconds_2_0_0, 2.f},
        {&WaitForSecondsM::seconds_0_1_0, .1f}, {&WaitForSecondsM::seconds_0_2_0, .2f},
        {&WaitForSecondsM::seconds_0_3_0, .3f}, {&WaitForSecondsM::seconds_0_4_0, .4f},
        {&WaitForSecondsM::seconds_0_5_0, .5f}, {&WaitForSecondsM::seconds_0_6_0, .6f},
        {&WaitForSecondsM::seconds_0_7_0, .7f}, {&WaitForSecondsM::seconds_0_8_0, .8f},
        {&WaitForSecondsM::seconds_0_9_0, .9f},
    };
    for (const auto& [wait, seconds] : lengths) EXPECT_FLOAT_EQ(wait->seconds(), seconds);

    Waiter* w = eng::GameObject::Create("waiter")->AddComponent<Waiter>();
    w->StartCoroutine(w->Wait(WaitForSecondsM::seconds_0_5_0));  // at scale 1: 30 frames
    // 0.45 s is 27 frames and the next 0.1 s adds 6, so the 30-frame wait ends between the two
    // checks.
    RunFor(0.45f);
    EXPECT_TRUE(w->resumed.empty());
    RunFor(0.1f);
    ASSERT_EQ(w->resumed.size(), 1u);

    eng::Time::set_timeScale(0.f);
    w->StartCoroutine(w->Wait(WaitForSecondsM::seconds_0_5_0));
    // Both routines wait on one object, so progress has to be kept per routine and not in the
    // wait.
    w->StartCoroutine(w->Wait(WaitForSecondsM::seconds_0_5_0));  // the same object, twice at once
    RunFor(3.f);
    EXPECT_EQ(w->resumed.size(), 1u);
    eng::Time::set_timeScale(1.f);
    // No scaled time passed at scale 0, so both waits still need their full half second. 0.55 s
    // completes them, giving 1 + 2 = 3.
    RunFor(0.55f);
    EXPECT_EQ(w->resumed.size(), 3u);
}

}  // namespace
