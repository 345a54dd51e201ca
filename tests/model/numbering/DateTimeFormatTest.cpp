#include "model/numbering/DateTimeFormat.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/platform/SystemPal.h"
#include "model/numbering/JapaneseDateTimeFormat.h"

namespace Quiren::Numbering {
namespace {

using Tarnel::CalendarType;

String S(const char16_t* text) {
    return String(std::u16string_view(text));
}

struct Case {
    const char16_t* picture;
    const char16_t* expected;
};

void Check(DateTime date, int32_t lcid, CalendarType calendar, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.picture).ToUtf8());
        EXPECT_EQ(DateTimeFormat::FormatDateTime(S(c.picture), date, lcid, calendar), S(c.expected));
    }
}

TEST(DateTimeFormatTest, EnglishPictures) {
    Common::CultureScope scope(u"en-US");
    Check(DateTime(2024, 3, 5, 14, 7, 9), 1033, CalendarType::Gregorian,
          {
              {u"'Date:' d", u"Date: 5"},
              {u"''", u""},
              {u"dddd'x", u"Tuesdayx"},
              {u"'unclosed d", u"unclosed d"},
              {u"D", u"5"},
              {u"DD", u"05"},
              {u"ddd", u"Tue"},
              {u"MMMMM", u"March3"},
              {u"MMM", u"Mar"},
              {u"yy", u"24"},
              {u"YYYY", u"2024"},
              {u"yyyyy", u"202424"},
              {u"ee", u"2024"},
              {u"h:mm am/pm", u"2:07 PM"},
              {u"H:mm:SS", u"14:07:09"},
              {u"hh A/P", u"02 PM"},
              {u"tt", u"PM"},
              {u"A", u"\u4E94"},
              {u"AA", u"\u4E94\u4E94"},
              {u"O I C", u"\u4E09 \u4E03 \u4E5D"},
              {u"JAM/JPM", u"\u4E0B\u5348"},
              {u"rr", u"\u4E0B\u5348\u4E8C"},
              {u"R", u"\u5341\u56DB"},
              {u"RR", u"\u4E0B\u53482"},
              {u"E", u"\u4E8C\u3007\u4E8C\u56DB"},
              {u"EEEE", u"\u4E8C\u3007\u4E8C\u56DB"},
              {u"W w aa", u"\u4E8C w aa"},
              {u"ge", u"R2024"},
              {u"n", u"6"},
              {u"x#", u"x#"},
          });
    Check(DateTime(5, 1, 2), 1033, CalendarType::Gregorian, {{u"ee", u"05"}, {u"e", u"5"}});
    Check(DateTime(2024, 3, 24), 1033, CalendarType::Gregorian, {{u"W", u"\u65E5"}});
    Check(DateTime(2024, 3, 25), 1033, CalendarType::Gregorian, {{u"W", u"\u4E00"}});
    Check(DateTime(1867, 12, 31), 1033, CalendarType::Gregorian, {{u"gg", u""}, {u"n", u""}});
}

TEST(DateTimeFormatTest, CalendarTypes) {
    Common::CultureScope scope(u"en-US");
    DateTime date(2024, 3, 5);
    for (CalendarType type : {CalendarType::SakaEra, CalendarType::UmAlQura})
        EXPECT_EQ(DateTimeFormat::FormatDateTime(S(u"d MMMM yyyy"), date, 1033, type), u"5 March 2024");
    for (int32_t bad : {5, -1}) {
        try {
            DateTimeFormat::FormatDateTime(S(u"d"), date, 1033, static_cast<CalendarType>(bad));
            FAIL();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"calendarType");
        }
    }
    EXPECT_EQ(DateTimeFormat::FormatDateTime(String(), date, 1033, CalendarType::Gregorian), u"");
}

TEST(DateTimeFormatTest, DesignatorsOfTheCurrentCulture) {
    Common::CultureScope scope(u"en-US");
    DateTime morning(2024, 3, 5, 9, 0, 0);
    Check(morning, 1033, CalendarType::Gregorian,
          {{u"A/P", u"AM"}, {u"a/p", u"AM"}, {u"AMPM", u"\u4E0A\u5348"}, {u"P/A", u"AM"}});
    Check(morning, 1041, CalendarType::Gregorian, {{u"JAM/JPM", u"\u5348\u524D"}});
    Check(DateTime(2024, 3, 5, 15, 0, 0), 1041, CalendarType::Gregorian, {{u"jpm/jam", u"\u5348\u5F8C"}});
}

TEST(DateTimeFormatTest, FrenchFirstOfTheMonth) {
    Common::CultureScope scope(u"fr-FR");
    Check(DateTime(2024, 3, 1), 1036, CalendarType::Gregorian,
          {{u"d MMMM", u"1er mars"}, {u"dd MMMM", u"01 mars"}, {u"D MMMM", u"1er mars"}, {u"d", u"1"}});
    Check(DateTime(2024, 3, 2), 1036, CalendarType::Gregorian, {{u"d MMMM", u"2 mars"}});
}

TEST(DateTimeFormatTest, GenitiveMonthAfterADay) {
    Common::CultureScope scope(u"pl-PL");
    Check(DateTime(2024, 3, 5), 1045, CalendarType::Gregorian,
          {{u"d MMMM", u"5 marca"}, {u"MMMM", u"marzec"}, {u"MMMM d", u"marzec 5"}});
}

TEST(DateTimeFormatTest, JapaneseEras) {
    Common::CultureScope scope(u"ja-JP");
    Check(DateTime(2019, 5, 1), 1041, CalendarType::Gregorian,
          {
              {u"ggge'\u5E74'", u"\u4EE4\u548C\u5143\u5E74"},
              {u"ggge", u"\u4EE4\u548C1"},
              {u"gge", u"\u4EE41"},
              {u"ge", u"R1"},
              {u"Ge", u"\u4EE41"},
              {u"GGee", u"\u4EE4\u548C01"},
          });
    Check(DateTime(2019, 4, 30), 1041, CalendarType::Gregorian, {{u"ggge", u"\u5E73\u621031"}});
    Check(DateTime(2024, 3, 24), 1041, CalendarType::Hebrew,
          {{u"E", u"\u516D"}, {u"EE", u"\u4E8C\u3007\u4E8C\u56DB"}, {u"W w aaa", u"\u65E5 \u65E5 \u65E5"}});
    Check(DateTime(2024, 3, 24), 1033, CalendarType::Gregorian, {{u"E", u"\u4E8C\u3007\u4E8C\u56DB"}});
    Check(DateTime(1867, 12, 31), 1041, CalendarType::Gregorian, {{u"E", u""}, {u"e", u""}});
    try {
        JapaneseDateTimeFormat::GetJapaneseEraYear(DateTime(1867, 12, 31));
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Japanese Era is not defined for the given date.");
        EXPECT_EQ(e.ParamName(), u"date");
    }
    EXPECT_EQ(JapaneseDateTimeFormat::GetJapaneseEraYear(DateTime(2024, 1, 1)), 6);
}

TEST(DateTimeFormatTest, HebrewAndHijriOutsideTheirCultures) {
    Common::CultureScope scope(u"en-US");
    // 2024-03-24 is 14 Adar II 5784 (a leap year) and 14 Ramadan 1445, a Sunday.
    DateTime date(2024, 3, 24, 16, 5, 0);
    Check(date, 1033, CalendarType::Hebrew,
          {{u"MMMM", u"Adar Beit"},
           {u"M", u"Adar Beit"},
           {u"dddd", u"Yom Rishon"},
           {u"d", u"14"},
           {u"yyyy", u"5784"},
           {u"h:mm:ss", u"4:05:00"}});
    Check(DateTime(2023, 3, 24), 1033, CalendarType::Hebrew, {{u"MMMM", u"Nissan"}});
    Check(DateTime(2024, 2, 24), 1033, CalendarType::Hebrew, {{u"MMMM", u"Adar Alef"}});
    Check(DateTime(2023, 2, 24), 1033, CalendarType::Hebrew, {{u"MMMM", u"Adar"}});
    Check(date, 1033, CalendarType::Hijri,
          {{u"MMMM", u"Ramadan"}, {u"dddd", u"AlAhad"}, {u"d/M/yyyy", u"14/9/1445"}});
}

TEST(DateTimeFormatTest, CulturesThatOfferTheCalendar) {
    Common::CultureScope scope(u"he-IL");
    String text =
        DateTimeFormat::FormatDateTime(S(u"d yyyy"), DateTime(2024, 3, 24), 1037, CalendarType::Hebrew);
    EXPECT_EQ(text, u"14 5784");
    // The culture's own month name in the Hebrew calendar.
    EXPECT_FALSE(DateTimeFormat::FormatDateTime(S(u"MMMM"), DateTime(2024, 3, 24), 1037, CalendarType::Hebrew)
                     .Contains(u'A'));
}

}  // namespace
}  // namespace Quiren::Numbering
