#include "base/platform/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/platform/CustomDateTimeFormat.h"
#include "base/platform/SystemPal.h"

namespace Quiren::Common {
namespace {

TEST(CalendarTest, HebrewAndHijriArithmetic) {
    struct Case {
        DateTime date;
        CalendarKind kind;
        int32_t year, month, day;
    } cases[] = {
        {DateTime(2024, 3, 24), CalendarKind::Hebrew, 5784, 7, 14},  // Adar II of a leap year
        {DateTime(2024, 2, 24), CalendarKind::Hebrew, 5784, 6, 15},  // Adar I
        {DateTime(2023, 3, 7), CalendarKind::Hebrew, 5783, 6, 14},   // Adar of a common year
        {DateTime(2023, 4, 6), CalendarKind::Hebrew, 5783, 7, 15},   // Nisan of a common year
        {DateTime(2023, 9, 16), CalendarKind::Hebrew, 5784, 1, 1},   // Rosh Hashanah
        {DateTime(2024, 3, 24), CalendarKind::Hijri, 1445, 9, 14},
        {DateTime(2024, 3, 24), CalendarKind::Gregorian, 2024, 3, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Calendar(c.kind).IcuName());
        Calendar calendar(c.kind);
        EXPECT_EQ(calendar.GetYear(c.date), c.year);
        EXPECT_EQ(calendar.GetMonth(c.date), c.month);
        EXPECT_EQ(calendar.GetDayOfMonth(c.date), c.day);
        EXPECT_EQ(calendar.GetDayOfWeek(c.date), c.date.DayOfWeek());
    }
    EXPECT_TRUE(Calendar(CalendarKind::Hebrew).IsLeapYear(5784));
    EXPECT_FALSE(Calendar(CalendarKind::Hebrew).IsLeapYear(5783));
    EXPECT_TRUE(Calendar(CalendarKind::Hijri).IsLeapYear(1445));  // (14 + 11y) mod 30 < 11
    EXPECT_FALSE(Calendar(CalendarKind::Hijri).IsLeapYear(1444));
    EXPECT_TRUE(Calendar(CalendarKind::Gregorian).IsLeapYear(2024));
    EXPECT_STREQ(Calendar(CalendarKind::Hijri).IcuName(), "islamic-civil");
    EXPECT_STREQ(Calendar(CalendarKind::Hebrew).IcuName(), "hebrew");
}

TEST(CalendarTest, OptionalCalendarsOfCultures) {
    auto offers = [](const char16_t* name, CalendarKind kind) {
        const std::vector<CalendarKind>& list =
            SystemPal::GetCulture(String(std::u16string_view(name)))->OptionalCalendars();
        return std::find(list.begin(), list.end(), kind) != list.end();
    };
    EXPECT_TRUE(offers(u"he-IL", CalendarKind::Hebrew));
    EXPECT_TRUE(offers(u"he-IL", CalendarKind::Gregorian));
    EXPECT_TRUE(offers(u"ar-SA", CalendarKind::Hijri));
    EXPECT_TRUE(offers(u"ar-SA", CalendarKind::UmAlQura));
    EXPECT_FALSE(offers(u"en-US", CalendarKind::Hebrew));
    EXPECT_FALSE(offers(u"en-US", CalendarKind::Hijri));
    EXPECT_EQ(CultureInfo::InvariantCulture()->OptionalCalendars(),
              std::vector<CalendarKind>{CalendarKind::Gregorian});
}

TEST(CalendarTest, CustomPatterns) {
    const DateTimeFormatInfo& us = SystemPal::GetCulture(u"en-US")->DateTimeFormat();
    const DateTimeFormatInfo& pl = SystemPal::GetCulture(u"pl-PL")->DateTimeFormat();
    DateTime date(2024, 3, 1, 13, 4, 5, 250);
    struct Case {
        const DateTimeFormatInfo* data;
        const char16_t* pattern;
        const char16_t* expected;
    } cases[] = {
        {&us, u"%der", u"1er"},
        {&us, u"%d", u"1"},
        {&us, u"dd/MM/yyyy HH:mm:ss", u"01/03/2024 13:04:05"},
        {&us, u"'d' \"M\" \\y y yyy", u"d M y 24 2024"},
        {&us, u"h tt t", u"1 PM P"},
        {&us, u"fff FFFF", u"250 25"},
        {&us, u"dddd ddd MMM", u"Friday Fri Mar"},
        {&pl, u"MMMM", u"marzec"},
        {&pl, u"d MMMM", u"1 marca"},
        {&pl, u"MMMMdd", u"marca01"},
        {&pl, u"dddd MMMM", u"pi\u0105tek marzec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.pattern)).ToUtf8());
        EXPECT_EQ(CustomDateTimeFormat::Format(date, c.pattern, *c.data),
                  String(std::u16string_view(c.expected)));
    }
    // The Hebrew calendar through a culture's data.
    DateTimeFormatInfo hebrew = us.WithCalendar(CalendarKind::Hebrew);
    EXPECT_EQ(CustomDateTimeFormat::Format(DateTime(2024, 3, 24), u"d M yyyy", hebrew), u"14 7 5784");
    EXPECT_EQ(CustomDateTimeFormat::Format(DateTime(2024, 3, 24), u"MMMM", hebrew), u"Adar II");
    EXPECT_EQ(pl.MonthGenitiveNames.at(2), u"marca");
    EXPECT_EQ(pl.MonthNames.at(2), u"marzec");
}

}  // namespace
}  // namespace Quiren::Common
