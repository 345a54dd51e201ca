#include "formats/vml/VmlColor.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel::Vml {
namespace {

using Quiren::Drawing::DrColor;

TEST(VmlColorTest, WritesPaletteReferencesAndHexadecimalForms) {
    const struct {
        uint32_t argb;
        bool allowShort;
        bool upperCase;
        const char16_t* expected;  // null: no VML form
    } cases[] = {
        {0x00000000u, true, false, u"this"},
        {0xEF110000u, true, false, u"window"},
        {0xEF120000u, true, false, nullptr},
        {0xEFF00140u, true, false, u"fill darken(64)"},
        {0xEFF10250u, true, false, u"lineOrFill lighten(80)"},
        {0xEFF2030Au, true, false, u"line add(10)"},
        {0xEFF30101u, true, false, u"shadow darken(1)"},
        {0xEFF40101u, true, false, nullptr},
        {0xEFF00401u, true, false, nullptr},
        {0xEFF00001u, true, false, nullptr},
        {0xFFFF0000u, true, false, u"red"},
        {0x00FFFFFFu, true, false, u"none"},
        {0xFEFF0000u, true, false, u"#ff0000"},
        {0xFF112233u, true, false, u"#123"},
        {0xFF112233u, false, false, u"#112233"},
        {0x80112233u, true, false, u"#112233"},
        {0xFF123456u, true, false, u"#123456"},
        {0xFFABCDEFu, false, true, u"#ABCDEF"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.argb);
        const String text =
            VmlColor::ColorToVml(DrColor(static_cast<int32_t>(row.argb)), row.allowShort, row.upperCase);
        if (row.expected)
            EXPECT_EQ(text, String(std::u16string_view(row.expected)));
        else
            EXPECT_TRUE(text.IsNull()) << text.ToUtf8();
    }
    EXPECT_EQ(VmlColor::ColorToVml(DrColor(static_cast<int32_t>(0xFFAABBCCu))), String(u"#abc"));
}

}  // namespace
}  // namespace Quiren::Tarnel::Vml
