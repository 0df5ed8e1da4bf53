#pragma once
// Conversions between Unix time stamps and dates. `bflag` picks seconds (true) or
// milliseconds (false) everywhere.
#include <cstdint>

#include "engine/platform/DateTime.h"

class Timer {
public:
    // Hours east of UTC of the zone in which "today" starts for GetTimeToday.
    static constexpr int timespace = 8;

    // Now (UTC) since 1970-01-01 00:00:00 UTC, rounded to the nearest unit (halves to even).
    static int64_t GetTimeStamp(bool bflag);
    // The start of today's local date minus 1970-01-01 08:00:00, rounded the same way.
    // On a device set to UTC+8 this is the Unix time of local midnight.
    static int64_t GetTimeToday(bool bflag);
    // The local date and time of a Unix time stamp.
    static eng::DateTime TimeStampToTime(int64_t p_timeStamp, bool bflag);

    // `ticks` (100 ns) in whole units of `unitTicks`, rounded to nearest, halves to even.
    static int64_t RoundTicks(int64_t ticks, int64_t unitTicks);
};
