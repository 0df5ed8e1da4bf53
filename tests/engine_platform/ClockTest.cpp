/*
 * Checks the process-wide clock: its current instant can be frozen and advanced, and its local
 * offset can be fixed or taken from the system time zone. The two settings are independent, and
 * together they decide what Now, Today and the conversions between local and UTC times return.
 * They outlive a single test, so the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "PlatformTestSupport.h"
#include "engine/platform/Clock.h"

namespace eng {
namespace {

class ClockTest : public ::testing::Test {
protected:
    // The test body's locals are gone by the time this runs, so tzset reads the restored TZ and
    // the next test does not inherit the zone.
    void TearDown() override {
        Clock::Reset();
        tzset();  // after a test's TZ is restored
    }
};

TEST_F(ClockTest, FrozenClockMovesOnlyWhenAdvanced) {
    const DateTime start(2026, 12, 26, 7, 52, 4, DateTimeKind::Utc);
    Clock::SetUtcNow(start);
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    Clock::Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 26, 9, 22, 4));
    Clock::Advance(TimeSpan::FromDays(-1));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 25, 9, 22, 4));

    // A local instant is stored as the UTC one.
    Clock::SetLocalOffset(TimeSpan::FromHours(8));
    Clock::SetUtcNow(DateTime(2026, 12, 26, 8, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 26, 0, 0, 0));

    Clock::UseSystemClock();
    const auto system = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNow().ToUnixSeconds()), static_cast<double>(system), 5.0);
}

TEST_F(ClockTest, FixedOffsetAcrossMidnight) {
    Clock::SetLocalOffset(TimeSpan::FromHours(8));
    // 20:30 UTC plus 8 hours is 04:30 the next day, so day, month and year all roll over.
    Clock::SetUtcNow(DateTime(2026, 12, 31, 20, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::LocalOffset(), TimeSpan::FromHours(8));
    EXPECT_EQ(Clock::Now(), DateTime(2027, 1, 1, 4, 30, 0));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::Today(), DateTime(2027, 1, 1));
    EXPECT_EQ(Clock::Today().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
    EXPECT_EQ(Clock::Now().ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2027, 1, 1, 2, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2026, 12, 31, 18, 0, 0));
    // Unspecified counts as UTC going to local and as local going to UTC.
    EXPECT_EQ(DateTime(2026, 12, 31, 20, 0, 0).ToLocalTime(), DateTime(2027, 1, 1, 4, 0, 0));
    EXPECT_EQ(DateTime(2027, 1, 1, 4, 0, 0).ToUniversalTime(), DateTime(2026, 12, 31, 20, 0, 0));
    // Conversions stop at the ends of the calendar.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());

    Clock::SetLocalOffset(TimeSpan::FromHours(-5));
    // The other direction: 03:00 UTC minus 5 hours is 22:00 on the day before.
    Clock::SetUtcNow(DateTime(2027, 1, 1, 3, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::Today(), DateTime(2026, 12, 31));
}

TEST_F(ClockTest, SystemZoneUsesTheOffsetOfEachInstant) {
    // A POSIX zone rule, in which 5 means five hours behind UTC; daylight time runs from the
    // second Sunday in March to the first Sunday in November. The C library picks the value up at
    // tzset.
    platform_test::ScopedEnv tz("TZ", "EST5EDT,M3.2.0,M11.1.0");
    tzset();
    const DateTime winter(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Clock::LocalOffsetAt(winter), TimeSpan::FromHours(-5));
    EXPECT_EQ(Clock::LocalOffsetAt(summer), TimeSpan::FromHours(-4));
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2026, 7, 15, 8, 0, 0));
    EXPECT_EQ(DateTime(2026, 1, 15, 7, 0, 0, DateTimeKind::Local).ToUniversalTime(), winter);
    EXPECT_EQ(DateTime(2026, 7, 15, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(), summer);
    EXPECT_EQ(DateTime(2026, 7, 15, 8, 0, 0, DateTimeKind::Local).ToIso8601(), "2026-07-15T08:00:00.0000000-04:00");

    Clock::SetLocalOffset(TimeSpan::FromHours(8));  // a fixed offset overrides the zone
    EXPECT_EQ(Clock::LocalOffsetAt(summer), TimeSpan::FromHours(8));
    Clock::UseSystemTimeZone();
    EXPECT_EQ(Clock::LocalOffsetAt(summer), TimeSpan::FromHours(-4));
}

}  // namespace
}  // namespace eng
