#include "drawing/dml/styles/ThemeColorConverter.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "drawing/dml/format/DmlNullEffect.h"
#include "drawing/dml/styles/ThemeFontConverter.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {
namespace {

using Tarnel::Themes::ThemeColor;
using Tarnel::Themes::ThemeFontCore;

TEST(ThemeColorConverterTest, TokensBothWays) {
    struct Row {
        const char16_t* text;
        ThemeColor color;
    } rows[] = {{u"dk1", ThemeColor::Dark1},       {u"light1", ThemeColor::Light1},
                {u"accent6", ThemeColor::Accent6}, {u"folHlink", ThemeColor::FollowedHyperlink},
                {u"text2", ThemeColor::Text2},     {u"bg2", ThemeColor::Background2},
                {u"", ThemeColor::None},           {u"Accent1", ThemeColor::Dark1},
                {u"nonsense", ThemeColor::Dark1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(String(std::u16string_view(row.text)).ToUtf8());
        EXPECT_EQ(ThemeColorConverter::FromString(String(std::u16string_view(row.text))), row.color);
    }
    EXPECT_EQ(ThemeColorConverter::FromString(String()), ThemeColor::None);
    EXPECT_EQ(ThemeColorConverter::ToString(ThemeColor::Hyperlink), u"hlink");
    EXPECT_EQ(ThemeColorConverter::ToString(ThemeColor::None), u"");
    EXPECT_EQ(ThemeColorConverter::ThemeReferenceToString(ThemeColor::Background1), u"background1");
    EXPECT_THROW(ThemeColorConverter::ThemeReferenceToString(ThemeColor::None), ArgumentOutOfRangeException);
    EXPECT_THROW(ThemeColorConverter::ToString(static_cast<ThemeColor>(16)), ArgumentOutOfRangeException);
}

TEST(ThemeColorConverterTest, ThemeFontNamesAndTheSharedNullEffect) {
    EXPECT_EQ(ThemeFontConverter::ToString(ThemeFontCore::MajorEastAsia), u"MajorEastAsia");
    EXPECT_EQ(ThemeFontConverter::ToString(ThemeFontCore::GroupMask), u"GroupMask");
    EXPECT_THROW(ThemeFontConverter::ToString(static_cast<ThemeFontCore>(5)), ArgumentOutOfRangeException);
    EXPECT_EQ(&DmlNullEffect::Instance(), &DmlNullEffect::Instance());
    EXPECT_TRUE(DmlNullEffect::Instance().IsImmortal());
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing::Core::Dml
