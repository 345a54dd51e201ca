#include "base/platform/StandardNumberFormat.h"

#include <gtest/gtest.h>

#include "base/platform/RandomText.h"

#include <string>

namespace Quiren {
namespace {

const NumberFormatInfo& Inv() {
    return CultureInfo::InvariantCulture()->NumberFormat();
}

TEST(StandardNumberFormatTest, PicturesAndLetters) {
    struct Case {
        const char16_t* format;
        double value;
        const char16_t* expected;
    } cases[] = {
        {u"0.", 2.5, u"3"},
        {u"0.#", 1.25, u"1.3"},
        {u"0.#", -1.25, u"-1.3"},
        {u"#", 0, u""},
        {u"#.##", 0.5, u".5"},
        {u"00.00", 3.14159, u"03.14"},
        {u"#,##0", -1234567, u"-1,234,567"},
        {u"#,##0,", 1234567, u"1,235"},
        {u"0,,", 1234567890, u"1235"},
        {u"0%", 0.256, u"26%"},
        {u"0\u2030", 0.0256, u"26\u2030"},
        {u"0.#E+0", 12345, u"1.2E+4"},
        {u"0.#E+0", 0.00015, u"1.5E-4"},
        {u"0.0e00", 0.00015, u"1.5e-04"},
        {u"###########e0", 1.5, u"15000000000e-10"},
        {u"0;(0);'zero'", 0, u"zero"},
        {u"0.0;(0.0);zero", -0.01, u"zero"},
        {u"0.0;(0.0)", -0.01, u"-0.0"},
        {u"0;(0)", -7, u"(7)"},
        {u"\\#0 'kg'", 7, u"#7 kg"},
        {u"G15", 0.1 + 0.2, u"0.3"},
        {u"G17", 0.1 + 0.2, u"0.30000000000000004"},
        {u"R", 1e16, u"10000000000000000"},
        {u"F2", -1.004, u"-1.00"},
        {u"N1", 1234.56, u"1,234.6"},
        {u"c", 1234.5, u"\u00A41,234.50"},
        {u"c0", -1234.5, u"(\u00A41,235)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.format)).ToUtf8() + " on " + std::to_string(c.value));
        EXPECT_EQ(StandardNumberFormat::Format(c.value, c.format, Inv()), std::u16string_view(c.expected));
    }
}

TEST(StandardNumberFormatTest, GeneralAndRoundTripLayouts) {
    EXPECT_EQ(StandardNumberFormat::General(1.5e-5, 15, Inv()), u"1.5E-05");
    EXPECT_EQ(StandardNumberFormat::General(0.0001, 15, Inv()), u"0.0001");
    EXPECT_EQ(StandardNumberFormat::General(-0.0, 15, Inv()), u"-0");
    EXPECT_EQ(StandardNumberFormat::RoundTrip(1e16, false, Inv()), u"10000000000000000");
    EXPECT_EQ(StandardNumberFormat::RoundTrip(1e17, false, Inv()), u"1E+17");
    EXPECT_EQ(StandardNumberFormat::RoundTrip(123456789012345678.0, false, Inv()), u"1.2345678901234568E+17");
}

// A precision beyond 63 digits overran the digit buffer (found by fuzzing with the picture "G80").
// The digits are exact to the last one a double has; a larger precision adds nothing.
TEST(StandardNumberFormatTest, GeneralWithALargePrecisionGivesEveryExactDigit) {
    EXPECT_EQ(StandardNumberFormat::Format(0.1, u"G80", Inv()),
              u"0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(StandardNumberFormat::Format(-1.8e222, u"G99", Inv()).size(), 106u);
    double smallest = 4.9406564584124654e-324;  // its expansion has 751 significant digits
    std::u16string exact = StandardNumberFormat::General(smallest, 767, Inv());
    EXPECT_EQ(exact.size(), 751u + 6);  // "d." and "E-324"
    EXPECT_EQ(StandardNumberFormat::General(smallest, 100000, Inv()), exact);
}

}  // namespace
}  // namespace Quiren

namespace Quiren {
namespace {

// Hostile pictures formats without a crash: exponents, sections, quotes and escapes in any order.
TEST(StandardNumberFormatTest, SurvivesArbitraryPictures) {
    constexpr std::u16string_view kAlphabet = u"#0.,;%\u2030+-'\"\\Ee ";
    const double values[] = {0, -0.0, 1234.5678, -0.004, 1e300, -1e-300, 0.5};
    uint32_t seed = 777;
    for (int round = 0; round < 3000; ++round) {
        std::u16string picture = Testing::RandomText(seed, kAlphabet, 24);
        std::u16string text =
            StandardNumberFormat::Picture(values[round % std::size(values)], picture, Inv());
        EXPECT_LE(text.size(), 1000u) << String(picture).ToUtf8();
    }
}

}  // namespace
}  // namespace Quiren
