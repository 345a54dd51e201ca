#include "model/styles/StyleConvertUtil.h"

#include <gtest/gtest.h>

#include <set>

#include "base/core/Exceptions.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel {
namespace {

using Drawing::HorizontalAlignment;
using Drawing::RelativeHorizontalPosition;
using Drawing::RelativeHorizontalSize;
using Drawing::RelativeVerticalPosition;
using Drawing::RelativeVerticalSize;
using Drawing::VerticalAlignment;
using Saving::OoxmlCompliance;
using Saving::OoxmlComplianceInfo;
using U = StyleConvertUtil;

// The identifier of an English name, as the style model looks it up.
StyleIdentifier IdentifierOfEnglishName(const String& name) {
    return U::XmlToStyleIdentifier(U::StyleNameToXml(name));
}

String EnglishName(StyleIdentifier sti) {
    return U::XmlToStyleName(U::StyleIdentifierToXml(sti, u""));
}

TEST(StyleConvertUtilTest, WrittenNamesMatchExactly) {
    struct Case {
        String name;
        StyleIdentifier expected;
    };
    const Case cases[] = {
        {u"heading 1", StyleIdentifier::Heading1},
        {u"Heading 1", StyleIdentifier::User},
        {u"HEADING 1", StyleIdentifier::User},
        {u"", StyleIdentifier::User},
        {String(), StyleIdentifier::User},
        {u"Note Heading", StyleIdentifier::NoteHeading},
        {u"FollowedHyperlink", StyleIdentifier::FollowedHyperlink},
        {u"Followed Hyperlink", StyleIdentifier::User},
        {u"Normal Table", StyleIdentifier::TableNormal},
        {u"Unresolved Mention", StyleIdentifier::UnresolvedMention},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.IsNull() ? "(null)" : c.name.ToUtf8());
        EXPECT_EQ(U::XmlToStyleIdentifier(c.name), c.expected);
    }
    EXPECT_EQ(static_cast<int32_t>(StyleIdentifier::NoteHeading), 79);
    EXPECT_EQ(static_cast<int32_t>(StyleIdentifier::FollowedHyperlink), 86);
}

TEST(StyleConvertUtilTest, IdentifierWithoutWrittenNameGivesFallback) {
    for (int32_t v : {4094, 12287, 376, -1}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(U::StyleIdentifierToXml(static_cast<StyleIdentifier>(v), u"mine"), String(u"mine"));
    }
    EXPECT_EQ(U::StyleIdentifierToXml(StyleIdentifier::TableGrid, u"mine"), String(u"Table Grid"));
    EXPECT_EQ(U::StyleIdentifierToXml(StyleIdentifier::TableGridLight, u"mine"), String(u"Grid Table Light"));
    EXPECT_THROW((void)U::StyleIdentifierToXml(StyleIdentifier::User, String()), InvalidOperationException);
}

TEST(StyleConvertUtilTest, NameTableTranslatesBothWaysAndPassesOthers) {
    EXPECT_EQ(U::XmlToStyleName(u"toc 3"), String(u"TOC 3"));
    EXPECT_EQ(U::XmlToStyleName(u"TOC 3"), String(u"TOC 3"));
    EXPECT_EQ(U::XmlToStyleName(u"Normal"), String(u"Normal"));
    EXPECT_EQ(U::StyleNameToXml(u"Table Normal"), String(u"Normal Table"));
    EXPECT_EQ(U::StyleNameToXml(u"Normal Table"), String(u"Normal Table"));
    EXPECT_THROW((void)U::XmlToStyleName(String()), InvalidOperationException);
    EXPECT_THROW((void)U::StyleNameToXml(String()), InvalidOperationException);
}

TEST(StyleConvertUtilTest, EnglishNamesOfBuiltInStyles) {
    EXPECT_EQ(EnglishName(StyleIdentifier::Heading1), String(u"Heading 1"));
    EXPECT_EQ(EnglishName(StyleIdentifier::Macro), String(u"Macro Text"));
    EXPECT_EQ(EnglishName(StyleIdentifier::TableNormal), String(u"Table Normal"));
    EXPECT_EQ(EnglishName(StyleIdentifier::Normal), String(u"Normal"));
    struct Case {
        String name;
        int32_t expected;
    };
    const Case cases[] = {
        {u"Macro Text", 45},     {u"Article / Section", 110}, {u"Comment Text", 30},
        {u"comment text", 4094}, {u"Comment Reference", 39},  {u"Heading 1", 1},
        {u"heading 1", 1},       {u"Normal Table", 105},      {u"Note Heading", 79},
        {u"Body", 4094},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.ToUtf8());
        EXPECT_EQ(static_cast<int32_t>(IdentifierOfEnglishName(c.name)), c.expected);
    }
}

// Every built-in style's English name leads back to it, and no two share one; the enumeration
// names each of them once.
TEST(StyleConvertUtilTest, EveryBuiltInStyleRoundTripsThroughItsEnglishName) {
    std::set<std::u16string> names;
    for (int32_t v = 0; v <= 375; ++v) {
        auto sti = static_cast<StyleIdentifier>(v);
        String name = EnglishName(sti);
        ASSERT_FALSE(name.View().empty()) << v;
        EXPECT_EQ(IdentifierOfEnglishName(name), sti) << name.ToUtf8();
        EXPECT_TRUE(names.insert(name.ToU16String()).second) << name.ToUtf8();
        EXPECT_FALSE(Enum::GetName(sti).IsNull()) << v;
    }
    EXPECT_EQ(Enum::Members<StyleIdentifier>().size(), 378u);
}

TEST(StyleConvertUtilTest, PositionAndSizeTokens) {
    EXPECT_EQ(U::XmlToRelativeHorizontalPosition(u"text"), RelativeHorizontalPosition::Column);
    EXPECT_EQ(U::XmlToRelativeHorizontalPosition(u""), RelativeHorizontalPosition::Column);
    EXPECT_EQ(U::XmlToRelativeHorizontalPosition(String()), RelativeHorizontalPosition::Column);
    EXPECT_EQ(U::XmlToTableRelativeHorizontalPosition(u"column"), RelativeHorizontalPosition::Page);
    EXPECT_EQ(U::XmlToTableRelativeHorizontalPosition(u"text"), RelativeHorizontalPosition::Column);
    EXPECT_EQ(U::XmlToTableRelativeHorizontalPosition(u"margin"), RelativeHorizontalPosition::Margin);
    EXPECT_EQ(U::RelativeHorizontalPositionToXml(RelativeHorizontalPosition::Character), String(u"char"));
    EXPECT_EQ(U::RelativeHorizontalPositionToXml(static_cast<RelativeHorizontalPosition>(8)), String(u""));

    EXPECT_EQ(U::XmlToRelativeVerticalPosition(u"Margin", RelativeVerticalPosition::Paragraph),
              RelativeVerticalPosition::Paragraph);
    EXPECT_EQ(U::XmlToRelativeVerticalPosition(u"bogus"), RelativeVerticalPosition::Margin);
    EXPECT_EQ(U::XmlToRelativeVerticalPosition(u"line"), RelativeVerticalPosition::Line);
    EXPECT_EQ(U::RelativeVerticalPositionToXml(RelativeVerticalPosition::Paragraph), String(u"text"));
    EXPECT_EQ(U::RelativeVerticalPositionToXml(RelativeVerticalPosition::Line), String(u"line"));

    EXPECT_EQ(U::XmlToRelativeWidth(u"top-margin-area"), RelativeHorizontalSize::Page);
    EXPECT_EQ(U::XmlToRelativeWidth(u"outer-margin-area"), RelativeHorizontalSize::OuterMargin);
    EXPECT_EQ(U::XmlToRelativeHeight(u"left-margin-area"), RelativeVerticalSize::Page);
    EXPECT_EQ(U::RelativeHeightToXml(RelativeVerticalSize::BottomMargin), String(u"bottom-margin-area"));
    EXPECT_EQ(U::RelativeWidthToXml(static_cast<RelativeHorizontalSize>(6)), String(u""));

    EXPECT_EQ(U::HorizontalAlignmentToXml(HorizontalAlignment::None), String(u"absolute"));
    EXPECT_EQ(U::XmlToHorizontalAlignment(u"outside"), HorizontalAlignment::Outside);
    EXPECT_EQ(U::XmlToHorizontalAlignment(u"Left"), HorizontalAlignment::None);
    EXPECT_EQ(U::VerticalAlignmentToXml(VerticalAlignment::Inline), String(u""));
    EXPECT_EQ(U::VerticalAlignmentToXml(VerticalAlignment::None), String(u"absolute"));
    EXPECT_EQ(U::XmlToVerticalAlignment(u"bottom"), VerticalAlignment::Bottom);
}

TEST(StyleConvertUtilTest, ScreenLengthAndFramesetTokens) {
    EXPECT_EQ(U::XmlToScreenSize(u"800X600"), 3);
    EXPECT_EQ(U::XmlToScreenSize(u"544x376"), 0);
    EXPECT_EQ(U::XmlToScreenSize(u"1920x1200"), 10);
    EXPECT_EQ(U::ScreenSizeToXml(11), String(u""));
    EXPECT_EQ(U::ScreenSizeToXml(4), String(u"1024x768"));

    struct Case {
        String token;
        int32_t expected;
    };
    const Case lengths[] = {{u"DXA", 3},  {u"dxa", 3},   {u"Pct", 2},  {u"nil", 0},
                            {u"auto", 1}, {u"twips", 1}, {String(), 1}};
    for (const Case& c : lengths) {
        SCOPED_TRACE(c.token.IsNull() ? "(null)" : c.token.ToUtf8());
        EXPECT_EQ(U::XmlToLengthType(c.token), c.expected);
    }
    EXPECT_EQ(U::LengthTypeToXml(0), String(u""));
    EXPECT_EQ(U::LengthTypeToXml(3), String(u"dxa"));

    EXPECT_EQ(U::NrxToFramesetBorderType(u"noBorder"), 0);
    EXPECT_EQ(U::NrxToFramesetBorderType(u"flatBorders"), 1);
    EXPECT_EQ(U::NrxToFramesetBorderType(u"none"), 2);
    EXPECT_EQ(U::FramesetBorderTypeToNrx(2), String(u""));
    EXPECT_EQ(U::NrxToFrameLayoutType(u"Rows"), -1);
    EXPECT_EQ(U::NrxToFrameLayoutType(u"cols"), 1);
    EXPECT_EQ(U::FrameLayoutTypeToNrx(0), String(u"rows"));
}

TEST(StyleConvertUtilTest, TextureTokens) {
    struct ReadCase {
        String token;
        int32_t expected;
    };
    const ReadCase reads[] = {
        {u"pct12", 37}, {u"pct-12", 37}, {u"nil", 65535},          {u"Solid", 0},
        {u"pct2", 0},   {String(), 0},   {u"thin-diag-cross", 25}, {u"horzStripe", 14},
    };
    for (const ReadCase& c : reads) {
        SCOPED_TRACE(c.token.IsNull() ? "(null)" : c.token.ToUtf8());
        EXPECT_EQ(static_cast<int32_t>(U::XmlToTextureIndex(c.token)), c.expected);
    }
    struct WriteCase {
        int32_t value;
        bool docx;
        std::u16string_view expected;
    };
    const WriteCase writes[] = {
        {42, true, u"pct35"},   {43, true, u"pct35"},  {42, false, u"pct-35"},
        {43, false, u"pct-35"}, {30, true, u"nil"},    {62, true, u"nil"},
        {-1, false, u"nil"},    {65535, true, u"nil"}, {0, true, u"clear"},
        {0, false, u"clear"},   {55, true, u"pct80"},  {54, true, u"pct70"},
        {35, false, u"pct-5"},  {61, true, u"pct95"},  {22, false, u"thin-reverse-diag-stripe"},
    };
    for (const WriteCase& c : writes) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(U::TextureIndexToXml(static_cast<TextureIndex>(c.value), c.docx), String(c.expected));
    }
}

TEST(StyleConvertUtilTest, TextDirectionTokensAndCompliance) {
    for (String token : {String(u"btLr"), String(u"bt-lr"), String(u"lr")})
        EXPECT_EQ(U::XmlToTextOrientation(token, nullptr), TextOrientation::Upward);
    EXPECT_EQ(U::XmlToTextOrientation(u"TB", nullptr), TextOrientation::Horizontal);

    auto record = MakeRef<OoxmlComplianceInfo>();
    EXPECT_EQ(U::XmlToTextOrientation(u"tbRlV", record.Get()), TextOrientation::VerticalFarEast);
    EXPECT_EQ(record->Compliance(), OoxmlCompliance::Ecma376_2006);
    EXPECT_EQ(U::XmlToTextOrientation(u"lr", record.Get()), TextOrientation::Upward);
    EXPECT_EQ(record->Compliance(), OoxmlCompliance::Iso29500_2008_Transitional);
    record->MarkAsIsoStrict();
    EXPECT_EQ(U::XmlToTextOrientation(u"rlV", record.Get()), TextOrientation::VerticalFarEast);
    EXPECT_EQ(record->Compliance(), OoxmlCompliance::Iso29500_2008_Strict);

    const auto v = TextOrientation::VerticalFarEast;
    for (auto c : {OoxmlCompliance::Ecma376_2006, OoxmlCompliance::Iso29500_2008_Strict})
        EXPECT_EQ(U::TextOrientationToXml(v, false, c), String(u"tb-rl-v"));
    EXPECT_EQ(U::TextOrientationToXml(v, true, OoxmlCompliance::Ecma376_2006), String(u"tbRlV"));
    EXPECT_EQ(U::TextOrientationToXml(v, true, OoxmlCompliance::Iso29500_2008_Transitional),
              String(u"tbRlV"));
    EXPECT_EQ(U::TextOrientationToXml(v, true, OoxmlCompliance::Iso29500_2008_Strict), String(u"rlV"));
    EXPECT_EQ(U::TextOrientationToXml(static_cast<TextOrientation>(2), true, OoxmlCompliance::Ecma376_2006),
              String(u""));
}

TEST(StyleConvertUtilTest, TableRegionPitchAndSortTokens) {
    EXPECT_EQ(U::TableStyleOverrideTypeToXml(TableStyleOverrideType::None), String(u"wholeTable"));
    EXPECT_EQ(U::TableStyleOverrideTypeToXml(TableStyleOverrideType::TopRightCell), String(u"neCell"));
    EXPECT_EQ(U::XmlToTableStyleOverrideType(u"WholeTable"), TableStyleOverrideType::None);
    EXPECT_EQ(U::XmlToTableStyleOverrideType(u"band3Horz"), TableStyleOverrideType::None);
    EXPECT_EQ(U::XmlToTableStyleOverrideType(u"band2Horz"), TableStyleOverrideType::EvenRowBanding);

    EXPECT_EQ(U::FontPitchToXml(static_cast<Fonts::FontPitch>(3)), String(u""));
    EXPECT_EQ(U::FontPitchToXml(Fonts::FontPitch::Variable), String(u"variable"));
    EXPECT_EQ(U::XmlToFontPitch(u"Fixed"), Fonts::FontPitch::Default);
    EXPECT_EQ(U::XmlToFontPitch(u"fixed"), Fonts::FontPitch::Fixed);

    const int32_t reads[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {-1, 2}};
    for (const auto& r : reads)
        EXPECT_EQ(U::IntToStylePaneSortMethod(r[0]), r[1]) << r[0];
    const int32_t writes[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {9, 1}};
    for (const auto& w : writes)
        EXPECT_EQ(U::StylePaneSortMethodToInt(w[0]), w[1]) << w[0];
}

}  // namespace
}  // namespace Quiren::Tarnel
