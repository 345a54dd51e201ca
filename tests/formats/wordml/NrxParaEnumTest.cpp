#include "formats/wordml/NrxParaEnum.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Saving::OoxmlComplianceInfo;

// Each map's answer to a token it does not know and to a null token: the fallbacks differ
// between maps that look alike, which is what these rows pin.
TEST(NrxParaEnumTest, UnknownAndNullTokensReadAsEachMapsOwnFallback) {
    struct Row {
        const char* map;
        std::function<int32_t(const String&)> read;
        int32_t fallback;
    };
    const Row rows[] = {
        {"paragraph alignment",
         [](const String& t) {
             return static_cast<int32_t>(NrxParaEnum::XmlToParagraphAlignment(t, nullptr));
         },
         static_cast<int32_t>(ParagraphAlignment::Left)},
        {"baseline alignment",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToBaselineAlignment(t)); },
         static_cast<int32_t>(BaselineAlignment::Auto)},
        {"text box tight wrap",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToTextboxTightWrap(t)); },
         static_cast<int32_t>(TextboxTightWrap::None)},
        {"drop cap",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToDropCapPosition(t)); },
         static_cast<int32_t>(DropCapPosition::None)},
        {"frame horizontal alignment",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToHorizontalAlignment(t)); },
         static_cast<int32_t>(Drawing::HorizontalAlignment::None)},
        {"frame vertical alignment",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToVerticalAlignment(t)); },
         static_cast<int32_t>(Drawing::VerticalAlignment::None)},
        {"frame horizontal anchor",
         [](const String& t) {
             return static_cast<int32_t>(NrxParaEnum::XmlToRelativeHorizontalPosition(t));
         },
         static_cast<int32_t>(Drawing::RelativeHorizontalPosition::Column)},
        {"frame vertical anchor",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToRelativeVerticalPosition(t)); },
         static_cast<int32_t>(Drawing::RelativeVerticalPosition::Margin)},
        {"frame wrap",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToTextFrameWrapType(t)); },
         static_cast<int32_t>(Drawing::WrapType::None)},
        {"height rule", [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToHeightRule(t)); },
         static_cast<int32_t>(HeightRule::Auto)},
        {"line spacing rule",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToLineSpacingRule(t)); },
         static_cast<int32_t>(LineSpacingRule::AtLeast)},
        {"tab alignment",
         [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToTabAlignment(t, nullptr)); },
         static_cast<int32_t>(TabAlignment::Clear)},
        {"tab leader", [](const String& t) { return static_cast<int32_t>(NrxParaEnum::XmlToTabLeader(t)); },
         static_cast<int32_t>(TabLeader::None)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.map);
        EXPECT_EQ(row.read(String(u"justify")), row.fallback);
        EXPECT_EQ(row.read(String()), row.fallback);
        // Tokens compare case-sensitively.
        EXPECT_EQ(row.read(String(u"Exact")), row.fallback);
    }
}

TEST(NrxParaEnumTest, ShortAndHyphenatedFormsRead) {
    EXPECT_EQ(TabAlignment::Left, NrxParaEnum::XmlToTabAlignment(u"l", nullptr));
    EXPECT_EQ(TabAlignment::Right, NrxParaEnum::XmlToTabAlignment(u"r", nullptr));
    EXPECT_EQ(TabAlignment::Center, NrxParaEnum::XmlToTabAlignment(u"ctr", nullptr));
    EXPECT_EQ(TabAlignment::Decimal, NrxParaEnum::XmlToTabAlignment(u"dec", nullptr));
    EXPECT_EQ(TabAlignment::List, NrxParaEnum::XmlToTabAlignment(u"num", nullptr));
    EXPECT_EQ(TabAlignment::List, NrxParaEnum::XmlToTabAlignment(u"list", nullptr));
    EXPECT_EQ(TabAlignment::Clear, NrxParaEnum::XmlToTabAlignment(u"clear", nullptr));
    EXPECT_EQ(TabLeader::MiddleDot, NrxParaEnum::XmlToTabLeader(u"middle-dot"));
    EXPECT_EQ(HeightRule::AtLeast, NrxParaEnum::XmlToHeightRule(u"at-least"));
    EXPECT_EQ(HeightRule::Exactly, NrxParaEnum::XmlToHeightRule(u"exact"));
    EXPECT_EQ(LineSpacingRule::Multiple, NrxParaEnum::XmlToLineSpacingRule(u"auto"));
    EXPECT_EQ(Drawing::WrapType::Inline, NrxParaEnum::XmlToTextFrameWrapType(u"auto"));
    EXPECT_EQ(Drawing::WrapType::TopBottom, NrxParaEnum::XmlToTextFrameWrapType(u"not-beside"));
    EXPECT_EQ(Drawing::RelativeHorizontalPosition::Column,
              NrxParaEnum::XmlToRelativeHorizontalPosition(u"text"));
    EXPECT_EQ(Drawing::RelativeVerticalPosition::Paragraph,
              NrxParaEnum::XmlToRelativeVerticalPosition(u"text"));
    EXPECT_EQ(Drawing::RelativeVerticalPosition::Page, NrxParaEnum::XmlToRelativeVerticalPosition(u"page"));
    EXPECT_EQ(Drawing::VerticalAlignment::Inline, NrxParaEnum::XmlToVerticalAlignment(u"inline"));
    EXPECT_EQ(DropCapPosition::Normal, NrxParaEnum::XmlToDropCapPosition(u"drop"));
    EXPECT_EQ(ParagraphAlignment::Justify, NrxParaEnum::XmlToParagraphAlignment(u"both", nullptr));
    EXPECT_EQ(ParagraphAlignment::ThaiDistributed,
              NrxParaEnum::XmlToParagraphAlignment(u"thai-distribute", nullptr));
    EXPECT_EQ(TextboxTightWrap::FirstLineOnly, NrxParaEnum::XmlToTextboxTightWrap(u"firstLineOnly"));
}

TEST(NrxParaEnumTest, StartAndEndReadAsLeftAndRightAndMarkTheRecordTransitional) {
    auto record = MakeRef<OoxmlComplianceInfo>();
    EXPECT_EQ(ParagraphAlignment::Left, NrxParaEnum::XmlToParagraphAlignment(u"left", record.Get()));
    EXPECT_EQ(OoxmlCompliance::Ecma376_2006, record->Compliance());
    EXPECT_EQ(ParagraphAlignment::Left, NrxParaEnum::XmlToParagraphAlignment(u"start", record.Get()));
    EXPECT_EQ(OoxmlCompliance::Iso29500_2008_Transitional, record->Compliance());

    auto tabs = MakeRef<OoxmlComplianceInfo>();
    EXPECT_EQ(TabAlignment::Right, NrxParaEnum::XmlToTabAlignment(u"end", tabs.Get()));
    EXPECT_EQ(OoxmlCompliance::Iso29500_2008_Transitional, tabs->Compliance());
    // Without a record nothing is marked and nothing fails.
    EXPECT_EQ(ParagraphAlignment::Right, NrxParaEnum::XmlToParagraphAlignment(u"end", nullptr));
}

TEST(NrxParaEnumTest, WritersChooseTheSpellingOfTheTarget) {
    const auto strict = OoxmlCompliance::Iso29500_2008_Strict;
    const auto transitional = OoxmlCompliance::Iso29500_2008_Transitional;
    EXPECT_EQ(String(u"left"),
              NrxParaEnum::ParagraphAlignmentToXml(ParagraphAlignment::Left, true, transitional));
    EXPECT_EQ(String(u"start"), NrxParaEnum::ParagraphAlignmentToXml(ParagraphAlignment::Left, true, strict));
    EXPECT_EQ(String(u"end"), NrxParaEnum::ParagraphAlignmentToXml(ParagraphAlignment::Right, true, strict));
    EXPECT_EQ(String(u"right"),
              NrxParaEnum::ParagraphAlignmentToXml(ParagraphAlignment::Right, false, strict));
    EXPECT_EQ(String(u"center"),
              NrxParaEnum::ParagraphAlignmentToXml(ParagraphAlignment::Center, true, strict));
    EXPECT_EQ(String(u"high-kashida"), NrxParaEnum::ParagraphAlignmentToXml(
                                           ParagraphAlignment::ArabicHighKashida, false, transitional));
    EXPECT_EQ(String(u""),
              NrxParaEnum::ParagraphAlignmentToXml(static_cast<ParagraphAlignment>(6), true, transitional));
    EXPECT_EQ(String(u""), NrxParaEnum::ParagraphAlignmentToXml(ParagraphAlignment::MathElementCenterAsGroup,
                                                                true, transitional));

    EXPECT_EQ(String(u"num"), NrxParaEnum::TabAlignmentToXml(TabAlignment::List, true, false));
    EXPECT_EQ(String(u"list"), NrxParaEnum::TabAlignmentToXml(TabAlignment::List, false, false));
    EXPECT_EQ(String(u"start"), NrxParaEnum::TabAlignmentToXml(TabAlignment::Left, true, true));
    EXPECT_EQ(String(u"left"), NrxParaEnum::TabAlignmentToXml(TabAlignment::Left, false, true));
    EXPECT_EQ(String(u"left"), NrxParaEnum::TabAlignmentToXml(TabAlignment::Left, true, false));
    EXPECT_EQ(String(u""), NrxParaEnum::TabAlignmentToXml(static_cast<TabAlignment>(5), true, false));

    EXPECT_EQ(String(u"atLeast"), NrxParaEnum::HeightRuleToXml(HeightRule::AtLeast, true));
    EXPECT_EQ(String(u"at-least"), NrxParaEnum::LineSpacingRuleToXml(LineSpacingRule::AtLeast, false));
    EXPECT_EQ(String(u"auto"), NrxParaEnum::LineSpacingRuleToXml(LineSpacingRule::Multiple, true));
    EXPECT_EQ(String(u"not-beside"),
              NrxParaEnum::TextFrameWrapTypeToXml(Drawing::WrapType::TopBottom, false));
    EXPECT_EQ(String(u"text"),
              NrxParaEnum::RelativeVerticalPositionToXml(Drawing::RelativeVerticalPosition::Paragraph));
    EXPECT_EQ(String(u""), NrxParaEnum::HorizontalAlignmentToXml(Drawing::HorizontalAlignment::None));
    EXPECT_EQ(String(u""), NrxParaEnum::VerticalAlignmentToXml(Drawing::VerticalAlignment::None));
    EXPECT_EQ(String(u"inline"), NrxParaEnum::VerticalAlignmentToXml(Drawing::VerticalAlignment::Inline));
    EXPECT_EQ(String(u"none"), NrxParaEnum::TabLeaderToXml(TabLeader::None, true));
    EXPECT_EQ(String(u"middle-dot"), NrxParaEnum::TabLeaderToXml(TabLeader::MiddleDot, false));
}

// Every written token reads back as the value it came from, in both dialects.
TEST(NrxParaEnumTest, WrittenTokensReadBack) {
    for (bool isDocx : {true, false}) {
        SCOPED_TRACE(isDocx ? "DOCX" : "WordprocessingML 2003");
        for (int32_t v : {0, 1, 2, 3, 4, 5, 7, 8, 9}) {
            const auto value = static_cast<ParagraphAlignment>(v);
            EXPECT_EQ(value, NrxParaEnum::XmlToParagraphAlignment(
                                 NrxParaEnum::ParagraphAlignmentToXml(value, isDocx,
                                                                      OoxmlCompliance::Iso29500_2008_Strict),
                                 nullptr));
        }
        for (int32_t v : {0, 1, 2, 3, 4, 6, 7}) {
            const auto value = static_cast<TabAlignment>(v);
            EXPECT_EQ(value, NrxParaEnum::XmlToTabAlignment(
                                 NrxParaEnum::TabAlignmentToXml(value, isDocx, true), nullptr));
        }
        for (int32_t v = 0; v <= 5; ++v) {
            const auto leader = static_cast<TabLeader>(v);
            EXPECT_EQ(leader, NrxParaEnum::XmlToTabLeader(NrxParaEnum::TabLeaderToXml(leader, isDocx)));
            const auto wrap = static_cast<Drawing::WrapType>(v);
            EXPECT_EQ(wrap,
                      NrxParaEnum::XmlToTextFrameWrapType(NrxParaEnum::TextFrameWrapTypeToXml(wrap, isDocx)));
        }
        for (int32_t v = 0; v <= 2; ++v) {
            const auto height = static_cast<HeightRule>(v);
            EXPECT_EQ(height, NrxParaEnum::XmlToHeightRule(NrxParaEnum::HeightRuleToXml(height, isDocx)));
            const auto line = static_cast<LineSpacingRule>(v);
            EXPECT_EQ(line,
                      NrxParaEnum::XmlToLineSpacingRule(NrxParaEnum::LineSpacingRuleToXml(line, isDocx)));
        }
    }
    for (int32_t v = 0; v <= 4; ++v) {
        EXPECT_EQ(static_cast<BaselineAlignment>(v),
                  NrxParaEnum::XmlToBaselineAlignment(
                      NrxParaEnum::BaselineAlignmentToXml(static_cast<BaselineAlignment>(v))));
        EXPECT_EQ(static_cast<TextboxTightWrap>(v),
                  NrxParaEnum::XmlToTextboxTightWrap(
                      NrxParaEnum::TextboxTightWrapToXml(static_cast<TextboxTightWrap>(v))));
    }
    for (int32_t v = -1; v <= 5; ++v) {
        if (v == 0)
            continue;
        const auto vertical = static_cast<Drawing::VerticalAlignment>(v);
        EXPECT_EQ(vertical,
                  NrxParaEnum::XmlToVerticalAlignment(NrxParaEnum::VerticalAlignmentToXml(vertical)));
        if (v < 1)
            continue;
        const auto horizontal = static_cast<Drawing::HorizontalAlignment>(v);
        EXPECT_EQ(horizontal,
                  NrxParaEnum::XmlToHorizontalAlignment(NrxParaEnum::HorizontalAlignmentToXml(horizontal)));
    }
    for (int32_t v = 0; v <= 2; ++v) {
        EXPECT_EQ(static_cast<DropCapPosition>(v),
                  NrxParaEnum::XmlToDropCapPosition(
                      NrxParaEnum::DropCapPositionToXml(static_cast<DropCapPosition>(v))));
        const auto h = static_cast<Drawing::RelativeHorizontalPosition>(v);
        EXPECT_EQ(
            h, NrxParaEnum::XmlToRelativeHorizontalPosition(NrxParaEnum::RelativeHorizontalPositionToXml(h)));
        const auto r = static_cast<Drawing::RelativeVerticalPosition>(v);
        EXPECT_EQ(r,
                  NrxParaEnum::XmlToRelativeVerticalPosition(NrxParaEnum::RelativeVerticalPositionToXml(r)));
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
