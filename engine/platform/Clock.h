#pragma once
// The wall clock of the game. Daily resets and offline earnings read it here, so tests can
// freeze it, move it and pick the local time zone.
#include "engine/platform/DateTime.h"

namespace eng {

class Clock {
public:
    static DateTime UtcNow();  // kind Utc
    static DateTime Now();     // kind Local
    static DateTime Today();   // local midnight, kind Local

    // Freezes the clock at this instant (a Local value is converted to UTC first).
    static void SetUtcNow(DateTime utc);
    // Moves a frozen clock; a running clock is frozen at the current time and then moved.
    static void Advance(TimeSpan by);
    static void UseSystemClock();

    // Fixes the local time zone's offset from UTC (e.g. +8 h) for every instant.
    static void SetLocalOffset(TimeSpan offset);
    static void UseSystemTimeZone();
    // The offset in use now, and at a given UTC instant (they differ across daylight saving).
    static TimeSpan LocalOffset();
    static TimeSpan LocalOffsetAt(DateTime utc);

    // System clock and system time zone.
    static void Reset();
};

}  // namespace eng
