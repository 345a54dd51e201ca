#include "model/formatting/OfficeColor.h"

#include <gtest/gtest.h>

#include "model/formatting/FitText.h"
#include "model/themes/FakeTheme.h"

namespace Quiren::Tarnel {
namespace {

using Quiren::Drawing::DrColor;
using Testing::FakeTheme;
using Themes::ThemeColor;

TEST(OfficeColorTest, ResolvesSchemeColoursWithTintOrShade) {
    FakeTheme theme;
    theme.SetColor(ThemeColor::Accent1, DrColor(0x4F, 0x81, 0xBD));
    theme.SetColor(ThemeColor::Dark1, DrColor(0, 0, 0));
    EXPECT_EQ(OfficeColor::Resolve(u"accent1", u"", u"", &theme), DrColor(0x4F, 0x81, 0xBD));
    // Text1 reads the Dark1 slot; a tint of 0x80 lifts black half way to white.
    EXPECT_EQ(OfficeColor::Resolve(u"text1", u"80", u"", &theme), DrColor(127, 127, 127));
    EXPECT_EQ(OfficeColor::Resolve(u"accent1", u"", u"00", &theme), DrColor(0, 0, 0));
    struct Row {
        const char* label;
        const char16_t* name;
        const char16_t* tint;
        const char16_t* shade;
        bool withTheme;
    } nothing[] = {{"no theme", u"accent1", u"", u"", false},
                   {"tint and shade", u"accent1", u"BF", u"BF", true},
                   {"no name", u"", u"", u"", true},
                   {"empty slot", u"accent2", u"", u"", true}};
    for (const Row& row : nothing) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(
            OfficeColor::Resolve(String(std::u16string_view(row.name)), String(std::u16string_view(row.tint)),
                                 String(std::u16string_view(row.shade)), row.withTheme ? &theme : nullptr),
            std::nullopt);
    }
}

TEST(OfficeColorTest, TintAndShadeMoveLuminance) {
    DrColor red(255, 0, 0);
    EXPECT_EQ(OfficeColor::Tint(red, 255), red);
    EXPECT_EQ(OfficeColor::Tint(red, 0), DrColor(255, 255, 255));
    EXPECT_EQ(OfficeColor::Shade(red, 255), red);
    EXPECT_EQ(OfficeColor::Shade(red, 0), DrColor(0, 0, 0));
}

TEST(FitTextTest, SameValueIgnoresTheRegionId) {
    FitText a(1440, 1);
    FitText b(1440, 2);
    EXPECT_TRUE(a.HasSameValue(&b));
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_TRUE(a.Equals(a.DeepCloneComplexAttr().Get()));
    EXPECT_FALSE(a.HasSameValue(MakeRef<FitText>(720, 1).Get()));
    EXPECT_EQ(a.GetHashCode(), 1440 ^ 1);
}

}  // namespace
}  // namespace Quiren::Tarnel
