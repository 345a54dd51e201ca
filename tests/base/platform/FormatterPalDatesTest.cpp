#include <gtest/gtest.h>

#include "base/platform/RandomText.h"

#include <cstdlib>
#include <ctime>

#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"

namespace Quiren::Common {
namespace {

using F = FormatterPal;

// Pins the local zone to one with a +01:00 offset in March.
class FormatterPalDatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        savedTz_ = old ? old : "";
        hadTz_ = old != nullptr;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_) {
            setenv("TZ", savedTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string savedTz_;
    bool hadTz_ = false;
};

const DateTime kExample(2024, 3, 5, 14, 7, 9, DateTimeKind::Local);

TEST_F(FormatterPalDatesTest, WritesTheFixedForms) {
    EXPECT_EQ(F::DateTimeToXmlExplicitTimezone(kExample), u"2024-03-05T14:07:09+01:00");
    EXPECT_EQ(String(u"D:") + F::DateTimeToStrPdfExplicitTimezone(kExample), u"D:20240305140709+01'00'");
    EXPECT_EQ(F::DateTimeToStrRfc2822(kExample), u"Tue, 5 Mar 2024 14:07:09 +0100");
    EXPECT_EQ(F::DateTimeToXmlUtc(kExample), u"2024-03-05T14:07:09Z");
    EXPECT_EQ(F::DateTimeToXmlNoTimezone(kExample), u"2024-03-05T14:07:09");
    EXPECT_EQ(F::DateTimeToStr_yyyyMMddHHmmssZ(kExample), u"20240305140709Z");
    DateTime utc(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
    EXPECT_EQ(F::DateTimeToXmlExplicitTimezone(utc), u"2024-03-05T14:07:09+00:00");
    EXPECT_EQ(F::DateTimeToStrPdfExplicitTimezone(DateTime(2024, 7, 1, 0, 0, 0, DateTimeKind::Local)),
              u"20240701000000+02'00'");
}

TEST_F(FormatterPalDatesTest, ReadsTheXmlForms) {
    struct Case {
        const char16_t* text;
        DateTime expected;
    } cases[] = {
        {u"2024-03-05", DateTime(2024, 3, 4, 23, 0, 0)},
        {u"2024-03-05T14:07:09.5Z", DateTime(2024, 3, 5, 14, 7, 9).AddMilliseconds(500)},
        {u"2024-03-05T14:07:09+01:00", DateTime(2024, 3, 5, 13, 7, 9)},
        {u"2024-03-05T14:07:09.1234567-05:00", DateTime(2024, 3, 5, 19, 7, 9).AddTicks(1234567)},
        {u"2024-03-05T14:07", DateTime::MinValue()},
        {u"2024-02-30", DateTime::MinValue()},
        {u"2024-03-05T14:07:09.12345678Z", DateTime::MinValue()},
        {u"", DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.text)).ToUtf8());
        DateTime actual = F::XmlToDateTimeExact(String(std::u16string_view(c.text)));
        EXPECT_EQ(actual.Ticks(), c.expected.Ticks());
    }
    EXPECT_EQ(F::XmlToDateTimeExact(u"2024-03-05").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(F::XmlToDateTimeIgnoreTimeZone(u"2024-03-05T23:30:00-05:00"), DateTime(2024, 3, 5, 23, 30, 0));
    EXPECT_EQ(F::XmlToDateTime(u"2024-03-05T23:30:00Z"), DateTime(2024, 3, 5, 23, 30, 0));
    EXPECT_EQ(F::XmlToDateTime(u"not a date"), DateTime::MinValue());
}

TEST_F(FormatterPalDatesTest, LenientReadingUsesTwoDigitYearsAndFallsBackToEnglish) {
    struct Case {
        const char16_t* culture;
        const char16_t* text;
        DateTime expected;
    } cases[] = {
        {u"en-US", u"3/5/29", DateTime(2029, 3, 5)},
        {u"en-US", u"3/5/30", DateTime(1930, 3, 5)},
        {u"de-DE", u"05.03.2024", DateTime(2024, 3, 5)},
        {u"de-DE", u"12/31/2024", DateTime(2024, 12, 31)},
        {u"en-GB", u"31/12/2024 2:07 PM", DateTime(2024, 12, 31, 14, 7, 0)},
        {u"en-US", u"March 5, 2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {u"en-US", u"Tue, 5 Mar 2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {u"en-US", u"13/13/2024", DateTime::MinValue()},
        {u"en-US", u"hello", DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.text)).ToUtf8());
        CultureScope scope{String(std::u16string_view(c.culture))};
        EXPECT_EQ(F::TryParseDateTimeInvariant(String(std::u16string_view(c.text))), c.expected);
    }
    CultureScope scope(u"en-US");
    EXPECT_EQ(F::TryParseDateTimeCurrent(u"3/5/45"), DateTime(2045, 3, 5)) << "the calendar's own window";
    EXPECT_EQ(F::TryParseDateTimeInvariant(u"3/5/45"), DateTime(1945, 3, 5));
    DateTime kept =
        F::TryParseDateTime(u"Tue, 5 Mar 2024 14:07:09 +0100", SystemPal::GetCurrentCulture(), true);
    EXPECT_EQ(kept, DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(kept.Kind(), DateTimeKind::Local);
    EXPECT_EQ(F::TryParseDateTime(u"2024-03-05T14:07:09Z", SystemPal::GetCurrentCulture(), true).Kind(),
              DateTimeKind::Utc);
}

// Hostile text reads as a date or as nothing, never a crash.
TEST_F(FormatterPalDatesTest, LenientReadingSurvivesArbitraryText) {
    constexpr std::u16string_view kAlphabet = u"0123456789/:.-+, TZamp";
    CultureScope scope(u"en-US");
    uint32_t seed = 99;
    for (int round = 0; round < 3000; ++round) {
        std::u16string text = Testing::RandomText(seed, kAlphabet, 30);
        DateTime value = F::TryParseDateTimeInvariant(String(text), round % 2 == 0);
        EXPECT_LE(value.Ticks(), DateTime::MaxTicks);
        (void)F::XmlToDateTimeExact(String(text));
        (void)F::XmlToDateTimeIgnoreTimeZone(String(text));
    }
}

TEST_F(FormatterPalDatesTest, CulturePatterns) {
    CultureScope scope(u"en-US");
    EXPECT_EQ(F::GetShortDatePatternCurrent(), u"M/d/yyyy");
    EXPECT_EQ(F::GetShortTimePatternCurrent(), u"h:mm am/pm");
    EXPECT_EQ(F::GetTimeSeparatorForCulture(SystemPal::GetCulture(u"de-DE")), u":");
    EXPECT_EQ(F::GetLongTimePatternForCulture(nullptr), u"h:mm:ss tt");
    EXPECT_EQ(F::ApplyMsWordTwoDigitYearMax(F::GetCurrentDateTimeFormatInfo()).ToFourDigitYear(29), 2029);
    EXPECT_EQ(F::GetCurrentDateTimeFormatInfo().TwoDigitYearMax, 2049);
}

}  // namespace
}  // namespace Quiren::Common
