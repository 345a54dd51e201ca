#include "base/platform/FormatterPal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/core/Exceptions.h"
#include "base/platform/NumberFormattingOptions.h"
#include "base/platform/SystemPal.h"

namespace Quiren::Common {
namespace {

using F = FormatterPal;
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

struct TextCase {
    const char* label;
    String actual;
    const char16_t* expected;
};

void Check(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.actual, std::u16string_view(c.expected));
    }
}

TEST(FormatterPalTest, IntegersAndHexadecimal) {
    Check({
        {"IntToStr", F::IntToStr(-42), u"-42"},
        {"width", F::IntToStr(5, 3), u"005"},
        {"negative width", F::IntToStr(-5, 3), u"-005"},
        {"D2", F::IntToStrD2(7), u"07"},
        {"D10", F::IntToStrD10(123), u"0000000123"},
        {"NoZero", F::IntToStrNoZero(0), u""},
        {"long", F::IntToStr(std::numeric_limits<int64_t>::min()), u"-9223372036854775808"},
        {"X of -1", F::IntToStrX(-1), u"FFFFFFFF"},
        {"X2 of 10", F::IntToStrX2(10), u"0A"},
        {"X2Lower", F::IntToStrX2Lower(255), u"ff"},
        {"X8", F::IntToStrX8(0xABC), u"00000ABC"},
        {"Int64X", F::Int64ToStrX(-1), u"FFFFFFFFFFFFFFFF"},
    });
}

TEST(FormatterPalTest, DoublesInTheInvariantCulture) {
    Check({
        {"G15 of -0", F::DoubleToStr(-0.0), u"0"},
        {"G15 of 0.1+0.2", F::DoubleToStr(0.1 + 0.2), u"0.3"},
        {"G15 of 1e-5", F::DoubleToStr(1e-5), u"1E-05"},
        {"G15 of 1/3", F::DoubleToStr(1.0 / 3), u"0.333333333333333"},
        {"G15 of 1e15", F::DoubleToStr(1e15), u"1E+15"},
        {"round trip 0.1+0.2", F::DoubleToStrRoundtrip(0.1 + 0.2), u"0.30000000000000004"},
        {"round trip 0.1", F::DoubleToStrRoundtrip(0.1), u"0.1"},
        {"round trip -0", F::DoubleToStrRoundtrip(-0.0), u"-0"},
        // The double nearest 2.345 lies just above it, the one nearest 2.675 just below.
        {"2 decimals 2.345", F::DoubleToStr2Decimals(2.345), u"2.35"},
        {"2 decimals 2.675", F::DoubleToStr2Decimals(2.675), u"2.67"},
        {"2 decimals 0.125 ties to even", F::DoubleToStr2Decimals(0.125), u"0.12"},
        {"2 decimals 1.0", F::DoubleToStr2Decimals(1.0), u"1"},
        {"2 decimals -0.001", F::DoubleToStr2Decimals(-0.001), u"0"},
        {"0 decimals", F::DoubleToStrNDecimals(2.5, 0), u"2"},
        {"exponential 12345", F::DoubleToExponential(12345), u"1.2E+4"},
        {"exponential 0.00015", F::DoubleToExponential(0.00015), u"1.5E-4"},
        {"11 hashes", F::DoubleToStr11HashesEZero(1.5), u"15000000000e-10"},
        {"picture 0.", F::DoubleToStr(2.5, u"0.", CultureInfo::InvariantCulture()), u"3"},
        {"picture 0.#", F::DoubleToStr(1.25, u"0.#", CultureInfo::InvariantCulture()), u"1.3"},
        {"picture sections", F::DoubleToStr(-3, u"0;(0)", CultureInfo::InvariantCulture()), u"(3)"},
        {"picture group", F::DoubleToStr(1234567, u"#,##0", CultureInfo::InvariantCulture()), u"1,234,567"},
        {"float", F::FloatToStr(0.1f), u"0.1"},
        {"float 1e9", F::FloatToStr(1e9f), u"1E+09"},
        {"float 1e8", F::FloatToStr(1e8f), u"100000000"},
        {"float 8 decimals", F::FloatToStr8Decimals(0.1f), u"0.1"},
        {"float as double", F::FloatAsDoubleToStr9Decimals(0.1f), u"0.100000001"},
        {"remove zero sign", F::RemoveZeroSign(u"-0E+00"), u"0E+00"},
        {"keep sign", F::RemoveZeroSign(u"-0.01"), u"-0.01"},
        {"infinity sign", F::RemoveZeroSign(u"-Infinity"), u"Infinity"},
    });
    EXPECT_THROW(F::DoubleToStrNDecimals(1, 10), IndexOutOfRangeException);
}

TEST(FormatterPalTest, ShortestTextInTheCurrentCulture) {
    CultureScope scope(u"de-DE");
    EXPECT_EQ(F::DoubleToStrCurrentCulture(1.5), u"1,5");
    EXPECT_EQ(F::DoubleToStrCurrentCulture(1e16), u"10000000000000000");
    EXPECT_EQ(F::DoubleToStrCurrentCulture(1e17), u"1E+17");
    EXPECT_EQ(F::IntToStrCurrentCulture(-1234), u"-1234");
}

TEST(FormatterPalTest, ParsingFollowsTheStyles) {
    EXPECT_EQ(F::ParseDouble(u"1,5"), 0);
    EXPECT_EQ(F::ParseDouble(u"NaN"), 0);
    EXPECT_EQ(F::TryParseDoubleInvariant(u"1,500", true), 1500);
    EXPECT_EQ(F::TryParseDoubleInvariant(u" -1.5e3 "), -1500);
    EXPECT_TRUE(std::isnan(F::TryParseDoubleInvariant(u"1e999")));
    EXPECT_TRUE(std::isnan(F::TryParseDoubleInvariant(String())));
    EXPECT_EQ(F::TryParseIntPortion(u"12px"), 12);
    EXPECT_EQ(F::TryParseIntPortion(u"px"), kIntMin);
    EXPECT_EQ(F::TryParseInt(u" 7 "), 7);
    EXPECT_EQ(F::TryParseInt(u"2147483648"), kIntMin);
    EXPECT_EQ(F::TryParseLong(u"-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(F::XmlToInt(u"3.9"), 3);
    EXPECT_EQ(F::XmlToInt(u"-3.9"), -3);
    EXPECT_EQ(F::XmlToInt(u"abc"), 0);
    EXPECT_EQ(F::XmlToIntAsUnsigned(u"-1"), 65535);
    EXPECT_EQ(F::XmlToShortInt(u"2.5"), 2);
    EXPECT_EQ(F::XmlToShortInt(u"3.5"), 4);
    EXPECT_EQ(F::ParseHex(u" FFFFFFFF "), -1);
    EXPECT_EQ(F::TryParseHex(u"0x1"), kIntMin);
    EXPECT_EQ(F::TryParseHex(u"100000000"), kIntMin);
    EXPECT_TRUE(F::IsPositiveIntegerOrZero(u"0042"));
    EXPECT_FALSE(F::IsPositiveIntegerOrZero(u"+1"));
    EXPECT_TRUE(F::IsInteger(u" -12 "));
    EXPECT_FALSE(F::IsInteger(u"1.0"));
    EXPECT_FALSE(F::ParseNullableInt(u"x").HasValue());
    EXPECT_THROW(F::ParseInt(u"12x"), FormatException);
    EXPECT_THROW(F::ParseInt(u"99999999999"), OverflowException);
    EXPECT_TRUE(F::ParseBoolTrueFalse(u" tRUE "));
    EXPECT_THROW(F::ParseBoolTrueFalse(u"yes"), FormatException);
    EXPECT_FALSE(F::IsBoolTrueFalse(u"1"));
}

TEST(FormatterPalTest, WordPicturesTranslateLocalisedSeparators) {
    {
        CultureScope scope(u"de-DE");
        EXPECT_EQ(F::NumberToStrMSWord(1234.5, u"#.##0,00", 0), u"1.234,50");
        EXPECT_EQ(F::GetDecimalSeparatorCurrent(), u',');
        EXPECT_EQ(F::GetListSeparatorCurrent(), u';');
    }
    CultureScope scope(u"en-US");
    EXPECT_EQ(F::NumberToStrMSWord(0.5, u"0%", 0), u"1%");
    EXPECT_EQ(F::NumberToStrMSWord(0.5, u"0%", NumberFormattingOptions::MultiplyPercent), u"50%");
    EXPECT_EQ(F::NumberToStrMSWord(1234.5, u"0\\.0", NumberFormattingOptions::FormatIsInInvariantCulture),
              u"1234\\.5");
    EXPECT_EQ(F::NumberToStrMSWord(1234, u",##0", NumberFormattingOptions::LegacyNumberFormat), u"1,234");
    EXPECT_EQ(F::EnsureDigitPlaceholderBeforeGroupSeparator(1234, u",##0;,0"), u"#,##0;#,0");
    EXPECT_EQ(F::EnsureDigitPlaceholderBeforeGroupSeparator(12, u",##0"), u",##0");
}

TEST(FormatterPalTest, NoFormatResultsOfFormulas) {
    CultureScope scope(u"en-US");
    EXPECT_EQ(F::NumberToStrMSWordWithNoFormat(1234.5, false, true, 2, false), u"1,234.5");
    EXPECT_EQ(F::NumberToStrMSWordWithNoFormat(0.5, false, false, 2, false), u"0.5");
    EXPECT_EQ(F::NumberToStrMSWordWithNoFormat(0, false, false, 2, false), u"0.0");
    EXPECT_EQ(F::NumberToStrMSWordWithNoFormat(-1234.5, true, true, 2, true), u"($1,234.50)");
    EXPECT_EQ(F::NormalizeCurrencySymbols(u"SFr. 5"), u"SFr. 5");
}

}  // namespace
}  // namespace Quiren::Common
