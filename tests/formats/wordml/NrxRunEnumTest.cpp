#include "formats/wordml/NrxRunEnum.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel::WordML {
namespace {

using Quiren::Drawing::DrColor;

TEST(NrxRunEnumTest, BothSpellingsReadAndTheFlagChoosesTheWrittenOne) {
    EXPECT_EQ(EmphasisMark::UnderSolidCircle, NrxRunEnum::XmlToEmphasisMark(u"under-dot"));
    EXPECT_EQ(EmphasisMark::UnderSolidCircle, NrxRunEnum::XmlToEmphasisMark(u"underDot"));
    EXPECT_EQ(String(u"underDot"), NrxRunEnum::EmphasisMarkToXml(EmphasisMark::UnderSolidCircle, true));
    EXPECT_EQ(String(u"under-dot"), NrxRunEnum::EmphasisMarkToXml(EmphasisMark::UnderSolidCircle, false));
    EXPECT_EQ(String(u"dot"), NrxRunEnum::EmphasisMarkToXml(EmphasisMark::OverSolidCircle, false));
    EXPECT_EQ(EmphasisMark::None, NrxRunEnum::XmlToEmphasisMark(u"none"));

    EXPECT_EQ(Underline::DotDotDashHeavy, NrxRunEnum::XmlToUnderline(u"dash-dot-dot-heavy"));
    EXPECT_EQ(String(u"dashDotDotHeavy"), NrxRunEnum::UnderlineToXml(Underline::DotDotDashHeavy, true));
    EXPECT_EQ(TextEffect::MarchingRedAnts, NrxRunEnum::XmlToTextEffect(u"antsRed"));
    EXPECT_EQ(String(u"ants-red"), NrxRunEnum::TextEffectToXml(TextEffect::MarchingRedAnts, false));
    EXPECT_EQ(1, NrxRunEnum::XmlToHint(u"fareast"));
    EXPECT_EQ(String(u"fareast"), NrxRunEnum::HintToXml(1, false));
    EXPECT_EQ(u'\v', NrxRunEnum::XmlToBreak(u"text-wrapping"));
}

TEST(NrxRunEnumTest, DefaultsBothWays) {
    EXPECT_EQ(String(u""), NrxRunEnum::EmphasisMarkToXml(EmphasisMark::None, true));
    EXPECT_EQ(String(u"none"), NrxRunEnum::UnderlineToXml(Underline::None, true));
    EXPECT_EQ(String(u"none"), NrxRunEnum::TextEffectToXml(TextEffect::None, false));
    EXPECT_EQ(u' ', NrxRunEnum::XmlToBreak(u"Page"));
    EXPECT_EQ(u' ', NrxRunEnum::XmlToBreak(u"none"));
    EXPECT_EQ(u' ', NrxRunEnum::XmlToBreak(String()));
    EXPECT_EQ(u'\f', NrxRunEnum::XmlToBreak(u"page"));
    EXPECT_EQ(String(u""), NrxRunEnum::BreakToXml(u'x', true));
    EXPECT_EQ(String(u"default"), NrxRunEnum::HintToXml(0, true));
    EXPECT_EQ(0, NrxRunEnum::XmlToHint(u"default"));
    EXPECT_EQ(Themes::ThemeFontCore::None, NrxRunEnum::XmlToThemeFont(u"MinorHAnsi"));
    EXPECT_EQ(Themes::ThemeFontCore::MinorHAnsi, NrxRunEnum::XmlToThemeFont(u"minorHAnsi"));
    EXPECT_EQ(String(u""), NrxRunEnum::ThemeFontToXml(Themes::ThemeFontCore::None));
    EXPECT_EQ(String(u"baseline"),
              NrxRunEnum::RunVerticalAlignmentToXml(static_cast<RunVerticalAlignment>(9)));
    EXPECT_EQ(HyphenRule::DeleteAndChange, NrxRunEnum::XmlToHyphenRule(u"delete-and-change"));
    EXPECT_EQ(String(u"center"), NrxRunEnum::RubyAlignmentToXml(6));
    EXPECT_EQ(5, NrxRunEnum::XmlToRubyAlignment(u"rightVertical"));
    EXPECT_EQ(LineBreakClear::All, NrxRunEnum::XmlToLineBreakClear(u"all"));
    EXPECT_EQ(String(u""), NrxRunEnum::LineBreakClearToXml(static_cast<LineBreakClear>(4)));
    EXPECT_EQ(String(u""), NrxRunEnum::CombineBracketsToXml(0));
    EXPECT_EQ(4, NrxRunEnum::XmlToCombineBrackets(u"curly"));
}

// Highlights go through the nearest Word 97 colour: only the automatic colour writes "none".
TEST(NrxRunEnumTest, HighlightsByNearestWord97Colour) {
    EXPECT_EQ(0xFF800000u, static_cast<uint32_t>(NrxRunEnum::XmlToHighlight(u"dark-red").ToArgb()));
    EXPECT_TRUE(NrxRunEnum::XmlToHighlight(u"purple").IsEmpty());
    EXPECT_EQ(String(u"darkRed"), NrxRunEnum::HighlightToXml(DrColor::FromArgb(130, 2, 0), true));
    EXPECT_EQ(String(u"dark-gray"), NrxRunEnum::HighlightToXml(DrColor::FromArgb(128, 128, 128), false));
    EXPECT_EQ(String(u"none"), NrxRunEnum::HighlightToXml(DrColor::Empty(), true));
    EXPECT_EQ(String(u"black"), NrxRunEnum::HighlightToXml(DrColor::FromArgb(1, 1, 1), true));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
