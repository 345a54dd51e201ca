#include "base/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "base/core/DateTimeOffset.h"
#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

// Pins the zone for the test and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (old)
            old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

template <typename F>
void ExpectOutOfRange(F&& f, const char16_t* paramName, const char16_t* message) {
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), paramName == nullptr ? String() : String(std::u16string_view(paramName)));
        EXPECT_EQ(e.Message(), std::u16string_view(message));
    }
}

TEST(DateTimeTest, PartsRoundTripAcrossTheCalendar) {
    struct Case {
        int y, m, d, h, mi, s, ms;
        DayOfWeek dow;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1600, 12, 31, 23, 59, 59, 999, DayOfWeek::Sunday, 366},
        {1900, 3, 1, 12, 0, 0, 0, DayOfWeek::Thursday, 60},
        {2000, 2, 29, 1, 2, 3, 4, DayOfWeek::Tuesday, 60},
        {2024, 12, 31, 0, 0, 0, 0, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        DateTime d(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.Hour(), c.h);
        EXPECT_EQ(d.Minute(), c.mi);
        EXPECT_EQ(d.Second(), c.s);
        EXPECT_EQ(d.Millisecond(), c.ms);
        EXPECT_EQ(d.DayOfWeek(), c.dow);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(d.Date(), DateTime(c.y, c.m, c.d));
    }
    EXPECT_EQ(DateTime(9999, 12, 31).Add(TimeSpan(DateTime::MaxTicks % TimeSpan::TicksPerDay)),
              DateTime::MaxValue());
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1601, 1, 1).Ticks(), DateTime::FileTimeOffset);
}

TEST(DateTimeTest, RejectsComponentsOutOfRange) {
    const char16_t* ymd = u"Year, Month, and Day parameters describe an un-representable DateTime.";
    const char16_t* hms = u"Hour, Minute, and Second parameters describe an un-representable DateTime.";
    ExpectOutOfRange([] { DateTime(2023, 2, 29); }, nullptr, ymd);
    ExpectOutOfRange([] { DateTime(2023, 13, 1); }, nullptr, ymd);
    ExpectOutOfRange([] { DateTime(0, 1, 1); }, nullptr, ymd);
    ExpectOutOfRange([] { DateTime(10000, 1, 1); }, nullptr, ymd);
    ExpectOutOfRange([] { DateTime(2023, 1, 1, 24, 0, 0); }, nullptr, hms);
    ExpectOutOfRange([] { DateTime(2023, 1, 1, 0, -1, 0); }, nullptr, hms);
    ExpectOutOfRange([] { DateTime(2023, 1, 1, 0, 0, 0, 1000); }, u"millisecond",
                     u"Valid values are between 0 and 999, inclusive.");
    ExpectOutOfRange([] { DateTime(DateTime::MaxTicks + 1); }, u"ticks",
                     u"Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    EXPECT_THROW(DateTime(0, static_cast<DateTimeKind>(3)), ArgumentException);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    ExpectOutOfRange([] { (void)DateTime::DaysInMonth(2024, 0); }, u"month",
                     u"Month must be between one and twelve.");
}

TEST(DateTimeTest, ArithmeticKeepsKindAndChecksRange) {
    DateTime d(2024, 1, 31, 10, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(d.AddMonths(1), DateTime(2024, 2, 29, 10, 30, 0));
    EXPECT_EQ(d.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(d.AddMonths(-13), DateTime(2022, 12, 31, 10, 30, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 2, 1, 22, 30, 0));
    EXPECT_EQ(d.AddHours(-0.5), DateTime(2024, 1, 31, 10, 0, 0));
    EXPECT_EQ(d.AddMilliseconds(0.00005).Ticks(), d.Ticks());  // half a tick truncates away
    EXPECT_EQ(d - DateTime(2024, 1, 30, 10, 30, 0), TimeSpan::FromDays(1));
    const char16_t* arithmetic = u"The added or subtracted value results in an un-representable DateTime.";
    ExpectOutOfRange([] { (void)DateTime::MaxValue().AddTicks(1); }, u"value", arithmetic);
    ExpectOutOfRange([] { (void)DateTime::MinValue().Subtract(TimeSpan(1)); }, u"value", arithmetic);
    ExpectOutOfRange([] { (void)DateTime(9999, 12, 1).AddMonths(1); }, u"months", arithmetic);
    ExpectOutOfRange([] { (void)DateTime::MinValue().AddMonths(120001); }, u"months",
                     u"Months value must be between +/-120000.");
    ExpectOutOfRange([] { (void)DateTime::MinValue().AddDays(1e300); }, u"value",
                     u"Value to add was out of range.");
    ExpectOutOfRange([] { (void)DateTime::MinValue().AddDays(std::nan("")); }, u"value",
                     u"Value to add was out of range.");
}

TEST(DateTimeTest, EqualityAndOrderIgnoreKind) {
    DateTime utc(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_EQ(utc.GetHashCode(), local.GetHashCode());
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_EQ(DateTime::Compare(utc.AddTicks(1), utc), 1);
}

TEST(DateTimeTest, FileTimeConversion) {
    DateTime epoch = DateTime::FromFileTimeUtc(0);
    EXPECT_EQ(epoch, DateTime(1601, 1, 1));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(epoch.ToFileTimeUtc(), 0);
    ExpectOutOfRange([] { (void)DateTime::FromFileTimeUtc(-1); }, u"fileTime",
                     u"Not a valid Win32 FileTime.");
    ExpectOutOfRange([] { (void)DateTime(1600, 12, 31).ToFileTimeUtc(); }, nullptr,
                     u"Not a valid Win32 FileTime.");
}

TEST(DateTimeTest, LocalTimeFollowsTheZoneData) {
    ScopedTimeZone zone("Europe/Berlin");
    DateTime winterUtc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    DateTime summerUtc(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winterUtc.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
    EXPECT_EQ(winterUtc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
    // An unspecified value counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime wall(2024, 7, 15, 14, 0, 0);
    EXPECT_EQ(wall.ToUniversalTime(), summerUtc);
    EXPECT_EQ(wall.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(wall.ToLocalTime(), DateTime(2024, 7, 15, 16, 0, 0));
    EXPECT_EQ(summerUtc.ToUniversalTime(), summerUtc);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());  // clamped, not thrown
    DateTime localFileEpoch(1601, 1, 1, DateTimeKind::Local);
    DateTime localOne = localFileEpoch.AddHours(1);
    EXPECT_EQ(localOne.ToFileTimeUtc(),
              TimeSpan::TicksPerHour - DateTime::GetLocalUtcOffset(localOne).Ticks());
    DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GT(now.Year(), 2020);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, OffsetsNameOneInstant) {
    ScopedTimeZone zone("America/New_York");
    DateTimeOffset a(DateTime(2024, 7, 1, 8, 0, 0), TimeSpan(-4, 0, 0));
    DateTimeOffset b(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.EqualsExact(b));
    EXPECT_EQ(a.UtcDateTime(), b.DateTime());
    EXPECT_EQ(a.ToOffset(TimeSpan(2, 0, 0)).DateTime(), DateTime(2024, 7, 1, 14, 0, 0));
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 1, 1, 9, 0, 0, DateTimeKind::Local)).Offset(),
              TimeSpan(-5, 0, 0));
    EXPECT_EQ(b.LocalDateTime(), DateTime(2024, 7, 1, 8, 0, 0));
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), TimeSpan(0, 0, 30)), ArgumentException);
    ExpectOutOfRange([] { DateTimeOffset(DateTime(2024, 1, 1), TimeSpan(15, 0, 0)); }, u"offset",
                     u"Offset must be within plus or minus 14 hours.");
    ExpectOutOfRange(
        [] { DateTimeOffset(DateTime::MinValue(), TimeSpan(1, 0, 0)); }, u"offset",
        u"The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan(1, 0, 0)),
                 ArgumentException);
}

TEST(TimeSpanTest, FactoriesPartsAndTotals) {
    TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_EQ((-t).Hours(), -2);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.00000005).Ticks(), -10000000);  // truncation toward zero
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15000);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    EXPECT_THROW((void)TimeSpan::MinValue().Negate(), OverflowException);
    EXPECT_THROW(TimeSpan(2147483647, 0, 0, 0, 0), ArgumentOutOfRangeException);
    EXPECT_EQ(TimeSpan(-3, 0, 0).Duration(), TimeSpan(3, 0, 0));
}

TEST(DateTimeTest, OutputNowFollowsSourceDateEpoch) {
    struct Case {
        const char* value;
        bool pinned;
    };
    for (const Case& c : {Case{"1700000000", true}, Case{"0", true}, Case{"", false}, Case{"17e8", false},
                          Case{"-5", false}, Case{"99999999999999999999", false}}) {
        SCOPED_TRACE(c.value);
        setenv("SOURCE_DATE_EPOCH", c.value, 1);
        const DateTime before = DateTime::UtcNow();
        const DateTime now = DateTime::OutputNow();
        unsetenv("SOURCE_DATE_EPOCH");
        if (c.pinned) {
            EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
            EXPECT_EQ(now.Ticks(), DateTime::UnixEpochTicks +
                                       std::strtoll(c.value, nullptr, 10) * TimeSpan::TicksPerSecond);
        } else {
            EXPECT_GE(now.ToUniversalTime(), before - TimeSpan(0, 0, 1));
        }
    }
}

}  // namespace
}  // namespace Quiren
