/*
 * Checks DateTime and TimeSpan arithmetic, formatting and parsing, mostly with tables of inputs
 * and worked results. Both types count ticks of 100 ns, and a DateTime also carries a kind (UTC,
 * local or unspecified) that equality ignores, so tests that care about the kind check it
 * separately. Conversions involving local time read the offset from the shared Clock, so those
 * tests fix it first and the fixture resets it afterwards. Calendar sums that leave the range, and
 * invalid components, give a limit value and a logged error, while the parsers return a Result
 * that may hold an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

constexpr int64_t kDay = TimeSpan::TicksPerDay;

class DateTimeTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Reset(); }
};

// The rows sit around leap days, year ends and the ends of the calendar. Ticks count from
// 0001-01-01, so 0001-12-31 is 364 days of 864,000,000,000 ticks. Days of the week start at 0 for
// Sunday, days of the year at 1.
TEST_F(DateTimeTest, CivilDatesMatchTicksBothWays) {
    struct Row {
        int y, m, d;
        int64_t ticks;
        int dayOfWeek, dayOfYear;
    };
    const std::vector<Row> rows = {
        {1, 1, 1, 0, 1, 1},
        {1, 12, 31, 314496000000000, 1, 365},
        {1900, 2, 28, 599316192000000000, 3, 59},  // 1900 is not a leap year
        {1900, 3, 1, 599317056000000000, 4, 60},
        {1970, 1, 1, 621355968000000000, 4, 1},
        {2000, 2, 29, 630873792000000000, 2, 60},  // 2000 is
        {2000, 12, 31, 631138176000000000, 0, 366},
        {2023, 12, 31, 638395776000000000, 0, 365},
        {2024, 2, 29, 638447616000000000, 4, 60},
        {2024, 12, 31, 638712000000000000, 2, 366},
        {9999, 12, 31, 3155378112000000000, 5, 365},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.y) + "-" + std::to_string(r.m) + "-" + std::to_string(r.d));
        EXPECT_EQ(DateTime(r.y, r.m, r.d).Ticks(), r.ticks);
        // Reading the fields from the last tick of the day catches any rounding up into the next
        // day.
        const DateTime t(r.ticks + kDay - 1);  // the last tick of that day
        EXPECT_EQ(t.Year(), r.y);
        EXPECT_EQ(t.Month(), r.m);
        EXPECT_EQ(t.Day(), r.d);
        EXPECT_EQ(t.DayOfWeek(), r.dayOfWeek);
        EXPECT_EQ(t.DayOfYear(), r.dayOfYear);
        EXPECT_EQ(t.Date().Ticks(), r.ticks);
    }

    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(max.Millisecond(), 999);
    // MinValue is tick 0, so the difference is the largest tick count itself.
    EXPECT_EQ(max - DateTime::MinValue(), TimeSpan(DateTime::MaxTicks));

    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    // A month that does not exist has 0 days.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST_F(DateTimeTest, TimeFieldsAndKind) {
    // The extra 4567 ticks are less than a millisecond, so Millisecond stays at 123 and they show
    // up in the tick count alone.
    const DateTime t = DateTime(2026, 12, 26, 7, 52, 4, 123, DateTimeKind::Utc).AddTicks(4567);
    EXPECT_EQ(t.Hour(), 7);
    EXPECT_EQ(t.Minute(), 52);
    EXPECT_EQ(t.Second(), 4);
    EXPECT_EQ(t.Millisecond(), 123);
    // The last term is the seconds and the fraction together: 4 s is 40,000,000 ticks, 123 ms is
    // 1,230,000, plus 4,567.
    EXPECT_EQ(t.TimeOfDay().Ticks(), 7 * TimeSpan::TicksPerHour + 52 * TimeSpan::TicksPerMinute + 41234567);
    EXPECT_EQ(t.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    // Comparisons look at ticks only.
    EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Utc), DateTime(2026, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1).AddTicks(1));
}

TEST_F(DateTimeTest, InvalidComponentsGiveMinValueAndAnError) {
    struct Row {
        int y, m, d, h, min, s, ms;
    };
    // Each row breaks a single rule: a day the month lacks, a month above 12, a year outside 1 to
    // 9999, or a time field one past its largest value.
    for (const Row& r : std::vector<Row>{{2023, 2, 29, 0, 0, 0, 0},
                                         {2024, 13, 1, 0, 0, 0, 0},
                                         {0, 1, 1, 0, 0, 0, 0},
                                         {10000, 1, 1, 0, 0, 0, 0},
                                         {2024, 4, 31, 0, 0, 0, 0},
                                         {2024, 1, 1, 24, 0, 0, 0},
                                         {2024, 1, 1, 0, 60, 0, 0},
                                         {2024, 1, 1, 0, 0, 0, 1000}}) {
        // A new capture per row, so the count of one belongs to that row.
        LogCapture log;
        EXPECT_EQ(DateTime(r.y, r.m, r.d, r.h, r.min, r.s, r.ms), DateTime::MinValue()) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_EQ(log.errors(), 1);
    }
}

TEST_F(DateTimeTest, UnixTimeRoundTrips) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1798271524), DateTime(2026, 12, 26, 7, 52, 4));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
    // The next two values are the first and the last whole second of the calendar.
    EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
    for (int64_t s : {int64_t{0}, int64_t{-1}, int64_t{1798271524}, int64_t{-62135596800}, int64_t{253402300799}}) {
        EXPECT_EQ(DateTime::FromUnixSeconds(s).ToUnixSeconds(), s);
    }
    // The negative values lie before 1970; -1500 is a second and a half before it, so its fraction
    // has to survive the trip.
    for (int64_t ms : {int64_t{0}, int64_t{-1}, int64_t{1798271524123}, int64_t{-1500}}) {
        EXPECT_EQ(DateTime::FromUnixMilliseconds(ms).ToUnixMilliseconds(), ms);
    }
    // Before 1970 the fraction rounds down, not toward zero.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);

    // The unix time is of the UTC instant, whatever the kind.
    Clock::SetLocalOffset(TimeSpan::FromHours(8));
    // At +8 the epoch reads 08:00 local time. Going back takes the offset off again, so the result
    // is 0 and not 28800.
    const DateTime local = DateTime::FromUnixSeconds(0, DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUnixSeconds(), 0);
}

TEST_F(DateTimeTest, AddMonthsClampsToTheMonthEnd) {
    struct Row {
        DateTime from;
        int months;
        DateTime to;
    };
    // The day is kept if the target month has it and otherwise becomes that month's last day; the
    // time of day stays. From 2024-02-29, 12 months lead to 2025-02-28, while -48 months land in
    // another leap year and keep the 29th.
    const std::vector<Row> rows = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 12, 15, 6, 30, 0), 1, DateTime(2025, 1, 15, 6, 30, 0)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29), -48, DateTime(2020, 2, 29)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.from.AddMonths(r.months), r.to) << r.from.ToString() << " + " << r.months;
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31, DateTimeKind::Local).AddMonths(1).Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, FractionalAddsAndRangeEnds) {
    const DateTime t(2024, 1, 1);
    EXPECT_EQ(t.AddHours(1.5), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(t.AddDays(-0.5), DateTime(2023, 12, 31, 12, 0, 0));
    // 0.3 has no exact binary form, yet the result must be exactly 3,000,000 ticks.
    EXPECT_EQ(t.AddSeconds(0.3).Ticks() - t.Ticks(), 3'000'000);
    // 0.0001 ms is a single tick, the smallest step there is.
    EXPECT_EQ(t.AddMilliseconds(0.0001).Ticks() - t.Ticks(), 1);
    EXPECT_EQ(t + TimeSpan::FromMinutes(90) - t, TimeSpan::FromHours(1.5));

    // Leaving the calendar clamps to its ends and reports it; nothing wraps around.
    LogCapture log;
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddMonths(-1), DateTime::MinValue());
    // The result is the very last tick, not the same date in the last valid year.
    EXPECT_EQ(DateTime(9999, 6, 1).AddYears(1), DateTime::MaxValue());
    // This many days does not fit in a 64-bit tick count, and converting such a double to an
    // integer is undefined in C++, so the limit has to apply before the conversion.
    EXPECT_EQ(t.AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(log.errors(), 5);
}

// Spans don't depend on the clock, so this needs no fixture.
TEST(TimeSpanTest, ComponentsOfNegativeSpansTruncateTowardZero) {
    struct Row {
        TimeSpan span;
        int days, hours, minutes, seconds, ms;
        double totalHours;
    };
    // 90,061,001 ms is one each of day, hour, minute, second and millisecond. Negative spans carry
    // the sign in each non-zero part: -2 days plus 1 minute is -47 h 59 min, which reads as -1
    // day, -23 hours and -59 minutes, not as -2 days and +1 minute.
    const std::vector<Row> rows = {
        {TimeSpan::FromMilliseconds(90061001), 1, 1, 1, 1, 1, 25.016944722222224},
        {TimeSpan::FromMilliseconds(-90061001), -1, -1, -1, -1, -1, -25.016944722222224},
        {TimeSpan::FromHours(-1.5), 0, -1, -30, 0, 0, -1.5},
        {TimeSpan::FromSeconds(-0.25), 0, 0, 0, 0, -250, -0.25 / 3600},
        {TimeSpan::FromDays(-2) + TimeSpan::FromMinutes(1), -1, -23, -59, 0, 0, -47.983333333333334},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.span.Ticks()));
        EXPECT_EQ(r.span.Days(), r.days);
        EXPECT_EQ(r.span.Hours(), r.hours);
        EXPECT_EQ(r.span.Minutes(), r.minutes);
        EXPECT_EQ(r.span.Seconds(), r.seconds);
        EXPECT_EQ(r.span.Milliseconds(), r.ms);
        // The totals express the whole span in one unit with its fraction, unlike the parts above.
        EXPECT_DOUBLE_EQ(r.span.TotalHours(), r.totalHours);
        EXPECT_DOUBLE_EQ(r.span.TotalMinutes(), r.totalHours * 60);
    }
    EXPECT_EQ(-TimeSpan::FromHours(2), TimeSpan::FromHours(-2));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.25).TotalDays(), 1.25);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2.5).TotalMilliseconds(), 2500);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(3).TotalSeconds(), 180);
}

TEST_F(DateTimeTest, FormatTokens) {
    const DateTime a = DateTime(2026, 12, 26, 7, 52, 4, 123).AddTicks(4567);
    const DateTime b(2005, 3, 7, 19, 5, 9, 45);
    struct Row {
        DateTime t;
        const char* pattern;
        const char* expected;
    };
    // Fractions are cut, not rounded: .1234567 with four digits gives 1234, where rounding would
    // give 1235. On the 12-hour clock both 00:30 and 12:00 show hour 12, told apart by AM and PM.
    // Text in single or double quotes, and a character after a backslash, is copied as it stands.
    // A leading % marks a lone letter as a custom token, so "%d" prints the day.
    const std::vector<Row> rows = {
        {a, "yyyy/MM/dd HH:mm:ss", "2026/12/26 07:52:04"},
        {a, "yy-M-d H:m:s", "26-12-26 7:52:4"},
        {a, "yyyy-MM-ddTHH:mm", "2026-12-26T07:52"},
        {a, "fffffff|ffff|fff|ff|f", "1234567|1234|123|12|1"},
        {a, "'day' d, \"of\" yyyy", "day 26, of 2026"},
        {a, "\\h h", "h 7"},
        {a, "ddd dddd MMM MMMM", "Sat Saturday Dec December"},
        {b, "yyyy-MM-dd", "2005-03-07"},
        {b, "y/M/d yy", "5/3/7 05"},
        {b, "hh:mm tt|h t|H:m:s", "07:05 PM|7 P|19:5:9"},
        {b, "fff ff f", "045 04 0"},
        {DateTime(2024, 1, 1, 0, 30, 0), "h:mm tt", "12:30 AM"},
        {DateTime(2024, 1, 1, 12, 0, 0), "hh tt", "12 PM"},
        {DateTime(1, 1, 1), "yyyy yy y", "0001 01 1"},
        {b, "%d", "7"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.t.ToString(r.pattern), r.expected) << r.pattern;
    // The default pattern leaves the fraction out.
    EXPECT_EQ(a.ToString(), "2026/12/26 07:52:04");
}

TEST_F(DateTimeTest, Iso8601RoundTrips) {
    Clock::SetLocalOffset(TimeSpan::FromHours(8));
    // A fraction that uses all seven digits shows any loss of precision in the round trip.
    const int64_t ticks = DateTime(2026, 12, 26, 7, 52, 4).Ticks() + 1234567;
    struct Row {
        DateTimeKind kind;
        const char* text;
    };
    // The suffix carries the kind: an offset for local, Z for UTC and nothing for unspecified. The
    // local row depends on the +8 set above, both for writing and for reading.
    for (const Row& r : std::vector<Row>{{DateTimeKind::Local, "2026-12-26T07:52:04.1234567+08:00"},
                                         {DateTimeKind::Utc, "2026-12-26T07:52:04.1234567Z"},
                                         {DateTimeKind::Unspecified, "2026-12-26T07:52:04.1234567"}}) {
        const DateTime t(ticks, r.kind);
        EXPECT_EQ(t.ToIso8601(), r.text);
        const Result<DateTime> back = DateTime::ParseIso8601(r.text);
        ASSERT_TRUE(back.ok()) << back.error();
        // Ticks and kind are compared one by one, as equality would let a wrong kind through.
        EXPECT_EQ(back->Ticks(), ticks);
        EXPECT_EQ(back->Kind(), r.kind);
    }
    // The ends of the calendar must survive as well; the last tick needs all seven digits.
    for (const DateTime& t : {DateTime::MinValue(), DateTime(DateTime::MaxTicks, DateTimeKind::Utc)}) {
        const Result<DateTime> back = DateTime::ParseIso8601(t.ToIso8601());
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, t);
    }

    // 210 minutes is 3 h 30 min, so a negative offset with a part of an hour gets its sign once,
    // in front.
    Clock::SetLocalOffset(-TimeSpan::FromMinutes(210));
    EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Local).ToIso8601(), "2026-01-01T00:00:00.0000000-03:30");

    // An offset names an instant, read back as this zone's local time; short fractions scale.
    struct Parsed {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // 07:52:04 at +08:00 is 23:52:04 UTC on the 25th, and at -03:30 that is 20:22:04 on the same
    // day. Fraction digits count by place: .5 is 500 ms and .05 is 50 ms.
    const std::vector<Parsed> parsed = {
        {"2026-12-26T07:52:04+08:00", DateTime(2026, 12, 25, 20, 22, 4), DateTimeKind::Local},
        {"2026-12-26T07:52:04+0800", DateTime(2026, 12, 25, 20, 22, 4), DateTimeKind::Local},
        {"2026-12-26T07:52:04.5Z", DateTime(2026, 12, 26, 7, 52, 4, 500), DateTimeKind::Utc},
        {"2026-12-26T07:52:04.05", DateTime(2026, 12, 26, 7, 52, 4, 50), DateTimeKind::Unspecified},
    };
    for (const Parsed& p : parsed) {
        const Result<DateTime> r = DateTime::ParseIso8601(p.text);
        ASSERT_TRUE(r.ok()) << p.text << ": " << r.error();
        EXPECT_EQ(*r, p.expected) << p.text;
        EXPECT_EQ(r->Kind(), p.kind) << p.text;
    }
}

TEST_F(DateTimeTest, ParseCommonForms) {
    Clock::SetLocalOffset(TimeSpan::FromHours(8));
    struct Row {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // Parse is looser than ParseIso8601: it takes slashes, one-digit fields, spaces around the
    // text, and a missing time or missing seconds. It also turns a Z time into local time,
    // 07:52:04 to 15:52:04 at +8, where the strict reader keeps it as UTC. The +09:00 row is
    // 22:52:04 UTC on the 25th, so 06:52:04 local on the 26th.
    const std::vector<Row> rows = {
        {"2026/12/26 07:52:04", DateTime(2026, 12, 26, 7, 52, 4), DateTimeKind::Unspecified},
        {"2026-12-26 07:52:04", DateTime(2026, 12, 26, 7, 52, 4), DateTimeKind::Unspecified},
        {"2026-12-26", DateTime(2026, 12, 26), DateTimeKind::Unspecified},
        {"2026/1/5 7:2:4", DateTime(2026, 1, 5, 7, 2, 4), DateTimeKind::Unspecified},
        {"  2026-12-26 07:52 ", DateTime(2026, 12, 26, 7, 52, 0), DateTimeKind::Unspecified},
        {"2026-12-26T07:52:04.25", DateTime(2026, 12, 26, 7, 52, 4, 250), DateTimeKind::Unspecified},
        {"2026-12-26T07:52:04Z", DateTime(2026, 12, 26, 15, 52, 4), DateTimeKind::Local},
        {"2026-12-26T07:52:04+09:00", DateTime(2026, 12, 26, 6, 52, 4), DateTimeKind::Local},
    };
    for (const Row& r : rows) {
        const Result<DateTime> t = DateTime::Parse(r.text);
        ASSERT_TRUE(t.ok()) << r.text << ": " << t.error();
        EXPECT_EQ(*t, r.expected) << r.text;
        EXPECT_EQ(t->Kind(), r.kind) << r.text;
    }
}

TEST_F(DateTimeTest, ParseRejectsEverythingElse) {
    // Near misses of the accepted forms: a two-digit year, mixed separators, an hour without
    // minutes, a dot with no digits or with eight, an offset of 15 hours or with 60 minutes, and a
    // Z without a time. The row at the start of year 1 is well formed, but taking off its offset
    // leads to before tick 0.
    const std::vector<const char*> bad = {
        "", "   ", "hello", "26-12-26", "2026-13-01", "2023-02-29", "0000-01-01", "2026-12-26x",
        "2026-12/26", "2026-12-26 24:00:00", "2026-12-26 10:60", "2026-12-26 10:00:60",
        "2026-12-26 10", "2026-12-26T10:00:00.", "2026-12-26T10:00:00.12345678",
        "2026-12-26T10:00:00+15:00", "2026-12-26T10:00:00+08:60", "2026-12-26Z",
        "0001-01-01T00:00:00+01:00",  // before the first instant
        "2026-12-26 10:00:00 PM",
    };
    for (const char* text : bad) {
        const Result<DateTime> r = DateTime::Parse(text);
        // The streamed message is evaluated just when the check fails, which is when a value
        // exists to be read.
        EXPECT_FALSE(r.ok()) << '"' << text << "\" parsed as " << r->ToIso8601();
        // The error is read just when there is one; a text that parsed has already failed above.
        if (!r.ok()) {
            EXPECT_NE(r.error().find("not a date and time"), std::string::npos);
        }
    }
    // The strict reader wants the full ISO form.
    for (const char* text : {"2026-12-26", "2026/12/26 07:52:04", "2026-12-26 07:52:04", "2026-12-26T07:52",
                             "2026-1-26T07:52:04", " 2026-12-26T07:52:04", "2026-12-26T07:52:04z"}) {
        // Several of these are fine for Parse, such as the bare date and the leading space. The
        // strict reader also insists on the T, the seconds, two-digit fields and a capital Z.
        EXPECT_FALSE(DateTime::ParseIso8601(text).ok()) << text;
    }
}

}  // namespace
}  // namespace eng
