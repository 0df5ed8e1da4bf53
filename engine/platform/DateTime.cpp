#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

// Days from 0001-01-01 to y-m-d in the proleptic Gregorian calendar (after H. Hinnant's
// days_from_civil, shifted from the 1970 epoch).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;
}

struct Civil {
    int year, month, day;
};
Civil CivilFromDays(int64_t days) {
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay); }

int64_t ClampTicks(int64_t t) { return std::clamp(t, DateTime::MinTicks, DateTime::MaxTicks); }

std::optional<int64_t> TicksFromParts(int y, int mo, int d, int h, int mi, int s, int ms) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DateTime::DaysInMonth(y, mo)) return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return std::nullopt;
    return DaysFromCivil(y, mo, d) * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour +
           mi * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

// Nearest tick of v units. False for a non-finite v or one past the int64 range; `out` then
// holds 0 for NaN and the end of the range on the side of v otherwise.
bool UnitsToTicks(double v, int64_t perUnit, int64_t& out) {
    if (std::isnan(v)) {
        out = 0;
        return false;
    }
    const double whole = std::trunc(v);
    if (!std::isfinite(v) || std::fabs(whole) > static_cast<double>(kInt64Max / perUnit)) {
        out = v > 0 ? kInt64Max : kInt64Min;
        return false;
    }
    const int64_t fraction = std::llround((v - whole) * static_cast<double>(perUnit));
    if (__builtin_add_overflow(static_cast<int64_t>(whole) * perUnit, fraction, &out)) {
        out = v > 0 ? kInt64Max : kInt64Min;
        return false;
    }
    return true;
}

TimeSpan SpanFrom(double v, int64_t perUnit, const char* name) {
    int64_t ticks = 0;
    if (!UnitsToTicks(v, perUnit, ticks)) Log::Error("TimeSpan::", name, "(", v, ") is out of range");
    return TimeSpan(ticks);
}

// The UTC offset of a local time: the offset at the instant that local time names.
TimeSpan OffsetOfLocal(int64_t localTicks) {
    const TimeSpan guess = Clock::LocalOffsetAt(DateTime(ClampTicks(localTicks), DateTimeKind::Utc));
    return Clock::LocalOffsetAt(DateTime(ClampTicks(localTicks - guess.Ticks()), DateTimeKind::Utc));
}

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

void AppendNumber(std::string& out, int64_t v, int minDigits) {
    std::string digits = std::to_string(v);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

std::string Quote(std::string_view text) {
    constexpr size_t kMax = 64;
    std::string s = "\"";
    s.append(text.substr(0, kMax));
    if (text.size() > kMax) s += "...";
    return s + "\"";
}

// Reads the date-time forms. Strict: exactly the ISO 8601 form ToIso8601 writes, with its
// suffix kept as the kind. Loose: the forms Parse accepts, where any suffix converts to Local.
Result<DateTime> ParseDateTime(std::string_view text, bool loose) {
    const std::string_view original = text;
    size_t i = 0;
    auto fail = [&](const char* why) { return Result<DateTime>::Fail("not a date and time " + Quote(original) + ": " + why); };
    auto digits = [&](int minCount, int maxCount, int& out) {
        int n = 0;
        out = 0;
        while (n < maxCount && i < text.size() && text[i] >= '0' && text[i] <= '9') {
            out = out * 10 + (text[i] - '0');
            ++i;
            ++n;
        }
        return n >= minCount;
    };
    auto eat = [&](char c) {
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    if (loose) {
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return fail("empty");
        text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }

    const int shortest = loose ? 1 : 2;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(4, 4, year)) return fail("expected a four-digit year");
    const char sep = i < text.size() ? text[i] : '\0';
    if (!(sep == '-' || (loose && sep == '/'))) return fail("expected '-' after the year");
    ++i;
    if (!digits(shortest, 2, month) || !eat(sep) || !digits(shortest, 2, day)) return fail("expected month and day");

    bool hasTime = false;
    int64_t fractionTicks = 0;
    if (i < text.size()) {
        if (!(eat('T') || (loose && eat(' ')))) return fail("unexpected text after the date");
        hasTime = true;
        if (!digits(shortest, 2, hour) || !eat(':') || !digits(shortest, 2, minute)) return fail("expected hours and minutes");
        const bool hasSeconds = eat(':');
        if (hasSeconds && !digits(shortest, 2, second)) return fail("expected seconds");
        if (!hasSeconds && !loose) return fail("expected seconds");
        if (hasSeconds && eat('.')) {
            int n = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                if (++n > 7) return fail("more than 7 fractional digits");
                fractionTicks = fractionTicks * 10 + (text[i] - '0');
                ++i;
            }
            if (n == 0) return fail("expected fractional digits after '.'");
            for (; n < 7; ++n) fractionTicks *= 10;
        }
    } else if (!loose) {
        return fail("expected a time");
    }

    bool hasZone = false;
    bool zulu = false;
    int64_t offsetTicks = 0;
    if (hasTime && i < text.size()) {
        hasZone = true;
        zulu = eat('Z');
        if (!zulu) {
            const char sign = text[i];
            if (sign != '+' && sign != '-') return fail("unexpected text after the time");
            ++i;
            int oh = 0, om = 0;
            if (!digits(2, 2, oh)) return fail("expected an offset of hh:mm");
            eat(':');
            if (!digits(2, 2, om)) return fail("expected an offset of hh:mm");
            if (om > 59 || oh * 60 + om > 14 * 60) return fail("offset out of range");
            offsetTicks = (sign == '-' ? -1 : 1) * (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute);
        }
    }
    if (i != text.size()) return fail("unexpected text at the end");

    const std::optional<int64_t> ticks = TicksFromParts(year, month, day, hour, minute, second, 0);
    if (!ticks) return fail("a field is out of range");
    const int64_t local = *ticks + fractionTicks;
    if (!hasZone) return DateTime(local, DateTimeKind::Unspecified);
    const int64_t utc = local - offsetTicks;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return fail("outside the calendar range");
    const DateTime instant(utc, DateTimeKind::Utc);
    return zulu && !loose ? instant : instant.ToLocalTime();
}
}  // namespace

// --- TimeSpan ---

TimeSpan TimeSpan::FromDays(double v) { return SpanFrom(v, TicksPerDay, "FromDays"); }
TimeSpan TimeSpan::FromHours(double v) { return SpanFrom(v, TicksPerHour, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double v) { return SpanFrom(v, TicksPerMinute, "FromMinutes"); }
TimeSpan TimeSpan::FromSeconds(double v) { return SpanFrom(v, TicksPerSecond, "FromSeconds"); }
TimeSpan TimeSpan::FromMilliseconds(double v) { return SpanFrom(v, TicksPerMillisecond, "FromMilliseconds"); }

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &r)) r = b.ticks_ > 0 ? kInt64Max : kInt64Min;
    return TimeSpan(r);
}
TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &r)) r = b.ticks_ < 0 ? kInt64Max : kInt64Min;
    return TimeSpan(r);
}
TimeSpan operator-(TimeSpan a) { return TimeSpan(a.ticks_ == kInt64Min ? kInt64Max : -a.ticks_); }

// --- DateTime: construction and fields ---

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {
    if (ticks != ticks_) Log::Error("DateTime ticks ", ticks, " are out of range; clamped");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    const std::optional<int64_t> ticks = TicksFromParts(year, month, day, hour, minute, second, millisecond);
    if (ticks) {
        ticks_ = *ticks;
    } else {
        Log::Error("invalid DateTime ", year, "-", month, "-", day, " ", hour, ":", minute, ":", second, ".",
                   millisecond, "; using MinValue");
    }
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

// --- DateTime: arithmetic ---

namespace {
DateTime AddUnits(DateTime t, double v, int64_t perUnit, const char* name) {
    int64_t ticks = 0;
    if (!UnitsToTicks(v, perUnit, ticks)) {
        Log::Error("DateTime::", name, "(", v, ") is out of range");
        if (ticks == 0) return t;
        return DateTime(ticks > 0 ? DateTime::MaxTicks : DateTime::MinTicks, t.Kind());
    }
    return t.AddTicks(ticks);
}

DateTime AddMonthsImpl(DateTime t, int64_t months) {
    const Civil c = CivilOf(t.Ticks());
    const int64_t total = int64_t{c.year} * 12 + (c.month - 1) + months;
    if (total < 12 || total >= 10000 * 12) {
        Log::Error("DateTime::AddMonths(", months, ") leaves the calendar range; clamped");
        return DateTime(total < 12 ? DateTime::MinTicks : DateTime::MaxTicks, t.Kind());
    }
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(c.day, DateTime::DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + t.TimeOfDay().Ticks(), t.Kind());
}
}  // namespace

DateTime DateTime::AddDays(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerDay, "AddDays"); }
DateTime DateTime::AddHours(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerHour, "AddHours"); }
DateTime DateTime::AddMinutes(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerMinute, "AddMinutes"); }
DateTime DateTime::AddSeconds(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerSecond, "AddSeconds"); }
DateTime DateTime::AddMilliseconds(double v) const {
    return AddUnits(*this, v, TimeSpan::TicksPerMillisecond, "AddMilliseconds");
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t r = 0;
    if (__builtin_add_overflow(ticks_, ticks, &r) || r < MinTicks || r > MaxTicks) {
        Log::Error("DateTime ", ToIso8601(), " + ", ticks, " ticks leaves the calendar range; clamped");
        return DateTime(ticks > 0 ? MaxTicks : MinTicks, kind_);
    }
    return DateTime(r, kind_);
}

DateTime DateTime::AddMonths(int months) const { return AddMonthsImpl(*this, months); }
DateTime DateTime::AddYears(int years) const { return AddMonthsImpl(*this, int64_t{years} * 12); }

DateTime operator-(DateTime a, TimeSpan b) {
    if (b.Ticks() == kInt64Min) return a.AddTicks(kInt64Max);  // cannot negate; clamps all the same
    return a.AddTicks(-b.Ticks());
}

// --- DateTime: zones and unix time ---

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const TimeSpan offset = Clock::LocalOffsetAt(DateTime(ticks_, DateTimeKind::Utc));
    return DateTime(ClampTicks(ticks_ + offset.Ticks()), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_ - OffsetOfLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms, DateTimeKind kind) {
    constexpr int64_t kMinMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMaxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (ms < kMinMs || ms > kMaxMs) {
        Log::Error("unix time ", ms, " ms is outside the calendar range; clamped");
        ms = std::clamp(ms, kMinMs, kMaxMs);
    }
    const DateTime utc(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
    if (kind == DateTimeKind::Local) return utc.ToLocalTime();
    return DateTime(utc.Ticks(), kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    constexpr int64_t kMinS = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMaxS = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < kMinS || seconds > kMaxS) {
        Log::Error("unix time ", seconds, " s is outside the calendar range; clamped");
        seconds = std::clamp(seconds, kMinS, kMaxS);
    }
    return FromUnixMilliseconds(seconds * 1000, kind);
}

int64_t DateTime::ToUnixSeconds() const {
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

// --- DateTime: text ---

std::string DateTime::ToString(std::string_view pattern) const {
    const Civil c = CivilOf(ticks_);
    const int hour = Hour();
    std::string out;
    out.reserve(pattern.size() + 8);
    for (size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
        switch (ch) {
            case 'y':
                if (run == 1) AppendNumber(out, c.year % 100, 1);
                else if (run == 2) AppendNumber(out, c.year % 100, 2);
                else AppendNumber(out, c.year, static_cast<int>(run));
                break;
            case 'M':
                if (run <= 2) AppendNumber(out, c.month, static_cast<int>(run));
                else if (run == 3) out.append(kMonthNames[c.month - 1], 3);
                else out += kMonthNames[c.month - 1];
                break;
            case 'd':
                if (run <= 2) AppendNumber(out, c.day, static_cast<int>(run));
                else if (run == 3) out.append(kDayNames[DayOfWeek()], 3);
                else out += kDayNames[DayOfWeek()];
                break;
            case 'H': AppendNumber(out, hour, std::min<int>(static_cast<int>(run), 2)); break;
            case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, std::min<int>(static_cast<int>(run), 2)); break;
            case 'm': AppendNumber(out, Minute(), std::min<int>(static_cast<int>(run), 2)); break;
            case 's': AppendNumber(out, Second(), std::min<int>(static_cast<int>(run), 2)); break;
            case 'f': {
                run = std::min<size_t>(run, 7);
                int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
                for (size_t k = run; k < 7; ++k) fraction /= 10;
                AppendNumber(out, fraction, static_cast<int>(run));
                break;
            }
            case 't':
                if (run == 1) out += hour < 12 ? 'A' : 'P';
                else out += hour < 12 ? "AM" : "PM";
                break;
            case '\'':
            case '"': {
                const size_t close = pattern.find(ch, i + 1);
                const size_t end = close == std::string_view::npos ? pattern.size() : close;
                out.append(pattern.substr(i + 1, end - i - 1));
                run = end == pattern.size() ? end - i : end - i + 1;
                break;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                run = 2;
                break;
            case '%': run = 1; break;  // "%d" is the single token d
            default:
                out.append(run, ch);
                break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToIso8601() const {
    std::string s = ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff");
    if (kind_ == DateTimeKind::Utc) return s + "Z";
    if (kind_ == DateTimeKind::Unspecified) return s;
    const int64_t minutes = OffsetOfLocal(ticks_).Ticks() / TimeSpan::TicksPerMinute;
    s += minutes < 0 ? '-' : '+';
    AppendNumber(s, std::llabs(minutes) / 60, 2);
    s += ':';
    AppendNumber(s, std::llabs(minutes) % 60, 2);
    return s;
}

Result<DateTime> DateTime::ParseIso8601(std::string_view text) { return ParseDateTime(text, false); }

Result<DateTime> DateTime::Parse(std::string_view text) { return ParseDateTime(text, true); }

}  // namespace eng
