/*
 * Clock readings become Unix stamps by subtracting an origin in ticks and passing the difference
 * to RoundTicks; TimeStampToTime goes the other way.
 */
#include "core/events/Timer.h"

#include "engine/platform/Clock.h"

int64_t Timer::RoundTicks(int64_t ticks, int64_t unitTicks) {
    int64_t q = ticks / unitTicks;
    int64_t r = ticks % unitTicks;
    // With a unit of 10, -25 first gives q = -2 and r = -5, then q = -3 and r = 5. That is a tie
    // on an odd q, so the result is -2.
    if (r < 0) {  // floor division, so the remainder is in [0, unit)
        r += unitTicks;
        --q;
    }
    const int64_t twice = 2 * r;
    // q % 2 is -1 for a negative odd q, hence the test against 0 rather than 1.
    if (twice > unitTicks || (twice == unitTicks && (q % 2 != 0))) ++q;
    return q;
}

namespace {
int64_t Unit(bool bflag) { return bflag ? eng::TimeSpan::TicksPerSecond : eng::TimeSpan::TicksPerMillisecond; }
}  // namespace

int64_t Timer::GetTimeStamp(bool bflag) {
    const int64_t ticks = eng::Clock::UtcNow().Ticks() - eng::DateTime::UnixEpochTicks;
    return RoundTicks(ticks, Unit(bflag));
}

int64_t Timer::GetTimeToday(bool bflag) {
    // Plain calendar arithmetic: local midnight's wall-clock reading minus 1970-01-01 08:00.
    const int64_t origin = eng::DateTime::UnixEpochTicks + timespace * eng::TimeSpan::TicksPerHour;
    return RoundTicks(eng::Clock::Today().Ticks() - origin, Unit(bflag));
}

eng::DateTime Timer::TimeStampToTime(int64_t p_timeStamp, bool bflag) {
    return bflag ? eng::DateTime::FromUnixSeconds(p_timeStamp, eng::DateTimeKind::Local)
                 : eng::DateTime::FromUnixMilliseconds(p_timeStamp, eng::DateTimeKind::Local);
}
