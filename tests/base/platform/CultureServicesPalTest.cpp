#include "base/platform/CultureServicesPal.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/platform/SystemPal.h"
#include "base/util/ArgumentUtil.h"
#include "base/util/StringUtil.h"
#include "base/util/StringUtilPal.h"

namespace Quiren::Common {
namespace {

String RangeMessage(double value, double min, double max) {
    try {
        ArgumentUtil::CheckRangeInclusive(value, min, max, u"x");
    } catch (const ArgumentOutOfRangeException& e) {
        return e.Message();
    }
    return u"(no error)";
}

TEST(CultureServicesPalTest, RangeNumbersFollowTheCurrentCulture) {
    CultureServicesPal::RegisterCultureServices();  // a second call changes nothing
    {
        CultureScope scope(u"de-DE");
        EXPECT_EQ(RangeMessage(2.5, 0.5, 1.5), u"Expected a value between 0,5 and 1,5.");
        EXPECT_EQ(RangeMessage(1e22, -0.1, 1e21), u"Expected a value between -0,1 and 1E+21.");
        try {
            ArgumentUtil::CheckRangeInclusive(7, -1000, 5, u"n");
            FAIL();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), u"Expected a value between -1000 and 5.");
        }
    }
    CultureScope scope(u"");
    EXPECT_EQ(RangeMessage(2.5, 0.5, 1.5), u"Expected a value between 0.5 and 1.5.");
}

TEST(CultureServicesPalTest, CaseMappingFollowsTheCurrentCulture) {
    {
        CultureScope scope(u"tr-TR");
        EXPECT_EQ(StringUtil::CapitalizeString(u"istanbul"), u"\u0130stanbul");
        EXPECT_EQ(StringUtil::FormatCharCase(u"istanbul", CharCase::Upper), u"\u0130STANBUL");
        EXPECT_EQ(StringUtil::FormatCharCase(u"IRMAK", CharCase::Lower), u"\u0131rmak");
        // A mapping that would change the length keeps one unit per unit.
        EXPECT_EQ(StringUtil::FormatCharCase(u"stra\u00DFe", CharCase::Upper), u"STRA\u00DFE");
    }
    CultureScope scope(u"");
    EXPECT_EQ(StringUtil::CapitalizeString(u"istanbul"), u"Istanbul");
    EXPECT_EQ(StringUtil::FormatCharCase(u"IRMAK", CharCase::Lower), u"irmak");
}

TEST(CultureServicesPalTest, CollationFollowsTheCurrentCulture) {
    {
        CultureScope scope(u"de-DE");
        EXPECT_LT(StringUtilPal::CompareStringSort(u"\u00E4", u"z"), 0);
    }
    {
        CultureScope scope(u"sv-SE");
        EXPECT_GT(StringUtilPal::CompareStringSort(u"\u00E4", u"z"), 0);
    }
    CultureScope scope(u"");
    EXPECT_LT(StringUtilPal::CompareStringSort(u"\u00E4", u"z"), 0);
}

}  // namespace
}  // namespace Quiren::Common
