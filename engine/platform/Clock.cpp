#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace eng {
namespace {
struct ClockState {
    std::optional<int64_t> frozenUtcTicks;
    std::optional<TimeSpan> fixedOffset;
};
ClockState& State() {
    static ClockState s;
    return s;
}

int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + sinceEpoch.count();
}
}  // namespace

DateTime Clock::UtcNow() {
    const ClockState& s = State();
    return DateTime(s.frozenUtcTicks ? *s.frozenUtcTicks : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

DateTime Clock::Today() { return Now().Date(); }

void Clock::SetUtcNow(DateTime utc) {
    if (utc.Kind() == DateTimeKind::Local) utc = utc.ToUniversalTime();
    State().frozenUtcTicks = utc.Ticks();
}

void Clock::Advance(TimeSpan by) {
    State().frozenUtcTicks = (UtcNow() + by).Ticks();
}

void Clock::UseSystemClock() { State().frozenUtcTicks.reset(); }

void Clock::SetLocalOffset(TimeSpan offset) { State().fixedOffset = offset; }

void Clock::UseSystemTimeZone() { State().fixedOffset.reset(); }

TimeSpan Clock::LocalOffset() { return LocalOffsetAt(UtcNow()); }

TimeSpan Clock::LocalOffsetAt(DateTime utc) {
    const ClockState& s = State();
    if (s.fixedOffset) return *s.fixedOffset;
    const std::time_t t = static_cast<std::time_t>(
        (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void Clock::Reset() {
    UseSystemClock();
    UseSystemTimeZone();
}

}  // namespace eng
