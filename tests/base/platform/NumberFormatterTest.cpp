#include "base/platform/NumberFormatter.h"

#include <gtest/gtest.h>

#include "base/platform/RandomText.h"

#include <cmath>
#include <limits>

#include "base/platform/NumberFormattingOptions.h"
#include "base/platform/SystemStringAdapter.h"
#include "base/platform/SystemStringBehaviour.h"

namespace Quiren {
namespace {

using Common::SystemStringAdapter;
using Common::SystemStringBehaviour;

String Fmt(std::u16string_view picture, double value, int32_t options = 0,
           const CultureInfo* culture = CultureInfo::InvariantCulture()) {
    Ref<SystemStringAdapter> p = SystemStringAdapter::Create(String(picture));
    return NumberFormatter::NumberToString(p.Get(), value, culture, options,
                                           SystemStringBehaviour::Instance())
        ->ToSystemString();
}

struct Case {
    const char16_t* picture;
    double value;
    const char16_t* expected;
};

void Check(std::initializer_list<Case> cases, int32_t options = 0) {
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.picture)).ToUtf8() + " on " + std::to_string(c.value));
        EXPECT_EQ(Fmt(c.picture, c.value, options), std::u16string_view(c.expected));
    }
}

TEST(NumberFormatterTest, GeneralFormatKeepsFifteenDigits) {
    Check({
        {u"", 1234.5, u"1234.5"},
        {u"", -0.25, u"-0.25"},
        {u"", 123456789012345, u"123456789012345"},
        {u"", 1e15, u"1E+15"},
        {u"", 0.00001, u"1E-05"},
        {u"", 0.0001, u"0.0001"},
        {u"", 1.0 / 3, u"0.333333333333333"},
        {u"", 123456789.123456789, u"123456789.123457"},
        {u"", 999999999999999, u"999999999999999"},
        {u"", 0.1 + 0.2, u"0.3"},
        {u"", 1.5e300, u"1.5E+300"},
        {u"", 4.9406564584124654e-324, u"4.94065645841247E-324"},
        {u"", -0.0, u"0"},
        {u"", 1200, u"1200"},
    });
}

TEST(NumberFormatterTest, NaNAndInfinitiesIgnoreThePicture) {
    Check({
        {u"0.00", std::numeric_limits<double>::quiet_NaN(), u"NaN"},
        {u"", std::numeric_limits<double>::infinity(), u"Infinity"},
        {u"#,##0", -std::numeric_limits<double>::infinity(), u"-Infinity"},
    });
}

TEST(NumberFormatterTest, RoundsHalfUpOnTheDecimalDigits) {
    Check({
        {u"0.00", 2.675, u"2.68"},
        {u"0.00", 9.995, u"10.00"},
        {u"0", 0.5, u"1"},
        {u"0", 1.5, u"2"},
        {u"0", 2.5, u"3"},
        {u"0.00", -0.004, u"0.00"},
        {u"0.00", -0.005, u"-0.01"},
        {u"0", -0.0, u"0"},
    });
}

TEST(NumberFormatterTest, CustomPicturesLayOutSectionsPlaceholdersAndLiterals) {
    Check({
        {u"#,##0.00", 1234567.891, u"1,234,567.89"},
        {u"#,##0.00", -1234567.891, u"-1,234,567.89"},
        {u"#,##0", 123, u" 123"},
        {u"###0", -5, u"-   5"},
        {u"00000", 42, u"00042"},
        {u"0.###", 1.5, u"1.5  "},
        {u"0.###", 1, u"1.   "},
        {u"#.##", 0, u" .0 "},
        {u"0.0#", 0, u"0.0 "},
        {u"0%", 0.256, u"26%"},
        {u"#,##0,", 1234567, u"1,235"},
        {u"0.00;(0.00)", -12.5, u"(12.50)"},
        {u"0;-0;'zero'", 0, u"zero"},
        {u"0;-0;'zero'", 0.001, u"0"},
        {u"+0", 5, u"+5"},
        {u"+0", -5, u"-5"},
        {u"+0", 0, u" 0"},
        {u"-0", 5, u" 5"},
        {u"-0", -5, u"-5"},
        {u".00", 12.5, u".50"},
        {u",##0", 1234, u"1,234"},
        {u"$#,##0.00", 1234.5, u"$1,234.50"},
        {u"x##", 111053, u"053"},
        {u"'Total: '0", -5, u"Total: -5"},
        {u".00", -12.5, u".50"},
        {u"0.##", 1.5, u"1.5 "},
        {u"0.0,0", 1234.5, u"1,234.50"},
        {u"0,,", 1234567, u"1"},
        {u"0.00;(0.00)", -0.001, u"(0.00)"},
        {u"0.00E+00", 1.2345, u"1.23E+45"},
        {u"N2", 5, u"N2"},
        {u"N2", -5, u"N2"},
        {u"0;", -5, u"-5"},
        {u";", -5, u"-"},
        {u"0;0;", 0, u""},
        {u"\\#0", 7, u"#7"},
        {u"0\\", 7, u"7"},
        {u"'unterminated 0", 7, u"unterminated 0"},
    });
}

TEST(NumberFormatterTest, IgnoreUnmatchedPlaceholderWritesNoSpace) {
    Check({{u"###0", -5, u"-5"}, {u"#,##0", 123, u"123"}},
          NumberFormattingOptions::IgnoreUnmatchedDigitPlaceholder);
}

TEST(NumberFormatterTest, XPlaceholderDropsLeadingDigits) {
    Check({
        {u"x##", 111053, u"053"},
        {u"x#.##", 1234.56, u"34.56"},
        {u"x#.##", -1234.56, u"34.56"},
        {u"-x##", -5123, u"-123"},
        {u"#x#", 1234, u"1234"},
        {u"0x", 1234, u"1234"},
        {u".x", 0.25, u".3"},
        {u"'x'0", 5, u"x5"},
        // More characters are kept than the picture has: all of them, nothing is cut.
        {u"x,##", 1234567, u",,567"},
    });
}

TEST(NumberFormatterTest, HonoursTheCultureGroupSizes) {
    auto culture = [](std::vector<int32_t> sizes) {
        NumberFormatInfo number;
        number.NumberGroupSizes = std::move(sizes);
        return MakeRef<CultureInfo>(String(u"test"), 0, String(u"te"), number, DateTimeFormatInfo(),
                                    String(u","));
    };
    EXPECT_EQ(Fmt(u"#,##0", 1234567890, 0, culture({3, 2}).Get()), u"1,23,45,67,890");
    EXPECT_EQ(Fmt(u"#,##0", 1234567890, 0, culture({3, 0}).Get()), u"1234567,890");
    EXPECT_EQ(Fmt(u"#,##0", 1234567890, 0, culture({}).Get()), u"1234567890");
    EXPECT_EQ(Fmt(u"#,##0", 1234567890, 0, culture({0}).Get()), u"1234567890");
}

}  // namespace
}  // namespace Quiren

namespace Quiren {
namespace {

// Hostile pictures: any mix of the special characters formats without a crash or an endless loop,
// under either section choice and every option.
TEST(NumberFormatterTest, SurvivesArbitraryPictures) {
    constexpr std::u16string_view kAlphabet = u"#0x.,;%\u2030+-'\"\\E a";
    const double values[] = {0, -0.0, 1234.5678, -0.004, 1e300, -1e-300, 0.5};
    uint32_t seed = 12345;
    for (int round = 0; round < 3000; ++round) {
        std::u16string picture = Testing::RandomText(seed, kAlphabet, 24);
        double value = values[round % std::size(values)];
        String text = Fmt(picture, value, round % 16);
        EXPECT_LE(text.Length(), 700) << String(picture).ToUtf8();
    }
}

}  // namespace
}  // namespace Quiren
