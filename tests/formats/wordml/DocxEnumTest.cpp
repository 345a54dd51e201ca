#include "formats/wordml/DocxEnum.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string_view>

#include "base/collections/StringToIntBidirectionalMap.h"
#include "formats/wordml/WmlEnum.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Row = Collections::StringToIntBidirectionalMap::Row;
using Reader = std::function<int32_t(const String&)>;
using Writer = std::function<String(int32_t)>;

constexpr Row kDocxNumberStyles[] = {
#include "formats/wordml/tables/DocxNumberStyle.inc"
};
constexpr Row kDocxFontFamilies[] = {
#include "formats/wordml/tables/DocxFontFamily.inc"
};
constexpr Row kDocxLineStyles[] = {
#include "formats/wordml/tables/DocxLineStyle.inc"
};
constexpr Row kDocxStyleTypes[] = {
#include "formats/wordml/tables/DocxStyleType.inc"
};
constexpr Row kDocxFootnoteSeparators[] = {
#include "formats/wordml/tables/DocxFootnoteSeparator.inc"
};
constexpr Row kDocxEndnoteSeparators[] = {
#include "formats/wordml/tables/DocxEndnoteSeparator.inc"
};
constexpr Row kMathJustifications[] = {
#include "formats/wordml/tables/DocxMathJustification.inc"
};
constexpr Row kMathScripts[] = {
#include "formats/wordml/tables/DocxMathScript.inc"
};
constexpr Row kMathStyles[] = {
#include "formats/wordml/tables/DocxMathStyle.inc"
};
constexpr Row kMathPositions[] = {
#include "formats/wordml/tables/DocxMathPosition.inc"
};
constexpr Row kMathDelimiterShapes[] = {
#include "formats/wordml/tables/DocxMathDelimiterShape.inc"
};
constexpr Row kMathVerticalJustifications[] = {
#include "formats/wordml/tables/DocxMathVerticalJustification.inc"
};
constexpr Row kMathFractionTypes[] = {
#include "formats/wordml/tables/DocxMathFractionType.inc"
};
constexpr Row kMathLimitLocations[] = {
#include "formats/wordml/tables/DocxMathLimitLocation.inc"
};
constexpr Row kTabAlignments[] = {
#include "formats/wordml/tables/DocxAbsolutePositionTabAlignment.inc"
};
constexpr Row kTabPositioningBases[] = {
#include "formats/wordml/tables/DocxAbsolutePositionTabPositioningBase.inc"
};
constexpr Row kTabLeaders[] = {
#include "formats/wordml/tables/DocxAbsolutePositionTabLeaderChar.inc"
};
constexpr Row kWmlFontFamilies[] = {
#include "formats/wordml/tables/WmlFontFamily.inc"
};
constexpr Row kWmlNumberStyles[] = {
#include "formats/wordml/tables/WmlNumberStyle.inc"
};
constexpr Row kWmlLineStyles[] = {
#include "formats/wordml/tables/WmlLineStyle.inc"
};
constexpr Row kWmlStyleTypes[] = {
#include "formats/wordml/tables/WmlStyleType.inc"
};
constexpr Row kWmlFootnoteSeparators[] = {
#include "formats/wordml/tables/WmlFootnoteSeparator.inc"
};
constexpr Row kWmlEndnoteSeparators[] = {
#include "formats/wordml/tables/WmlEndnoteSeparator.inc"
};

struct Vocabulary {
    const char* name;
    std::span<const Row> rows;
    Reader read;
    Writer write;
    int32_t readDefault;
    std::u16string_view writeDefault;
    int32_t valueWithoutToken;
};

// Every row both ways, and both defaults: a token outside the table (and null) and a value
// without a token.
TEST(DocxEnumTest, EveryRowBothWaysAndEveryDefault) {
    const Vocabulary vocabularies[] = {
        {"number style", kDocxNumberStyles, DocxEnum::DocxToNumberStyle, DocxEnum::NumberStyleToDocx, 0, u"",
         40},
        {"font family", kDocxFontFamilies, DocxEnum::DocxToFontFamily, DocxEnum::FontFamilyToDocx, 0, u"", 6},
        {"line style", kDocxLineStyles, DocxEnum::DocxToLineStyle, DocxEnum::LineStyleToDocx, 0, u"none", 28},
        {"style type", kDocxStyleTypes, DocxEnum::DocxToStyleType, DocxEnum::StyleTypeToDocx, 1, u"paragraph",
         9},
        {"footnote separator", kDocxFootnoteSeparators,
         [](const String& t) { return DocxEnum::DocxToFootnoteSeparatorType(t, false); },
         [](int32_t v) { return DocxEnum::FootnoteSeparatorTypeToDocx(v, false); }, -1, u"", 3},
        {"endnote separator", kDocxEndnoteSeparators,
         [](const String& t) { return DocxEnum::DocxToFootnoteSeparatorType(t, true); },
         [](int32_t v) { return DocxEnum::FootnoteSeparatorTypeToDocx(v, true); }, -1, u"", 0},
        {"math justification", kMathJustifications, DocxEnum::DocxToMathJustification,
         DocxEnum::MathJustificationToDocx, 1, u"", 7},
        {"math script", kMathScripts, DocxEnum::DocxToMathScriptType, DocxEnum::MathScriptTypeToDocx, 0, u"",
         6},
        {"math style", kMathStyles, DocxEnum::DocxToMathStyleType, DocxEnum::MathStyleTypeToDocx, 2, u"", 4},
        {"math position", kMathPositions, DocxEnum::DocxToMathPositionType, DocxEnum::MathPositionTypeToDocx,
         1, u"", 2},
        {"math delimiter shape", kMathDelimiterShapes, DocxEnum::DocxToMathDelimiterShape,
         DocxEnum::MathDelimiterShapeToDocx, 0, u"", 2},
        {"math vertical justification", kMathVerticalJustifications,
         DocxEnum::DocxToMathVerticalJustificationType, DocxEnum::MathVerticalJustificationTypeToDocx, 1, u"",
         2},
        {"math fraction type", kMathFractionTypes, DocxEnum::DocxToMathFractionType,
         DocxEnum::MathFractionTypeToDocx, 0, u"", 4},
        {"math limit location", kMathLimitLocations, DocxEnum::DocxToMathLimitLocation,
         DocxEnum::MathLimitLocationToDocx, 1, u"", -1},
        {"tab alignment", kTabAlignments, DocxEnum::DocxToAbsolutePositionTabAlignment,
         DocxEnum::AbsolutePositionTabAlignmentToDocx, 0, u"", 3},
        {"tab positioning base", kTabPositioningBases, DocxEnum::DocxToAbsolutePositionTabPositioningBase,
         DocxEnum::AbsolutePositionTabPositioningBaseToDocx, 0, u"", 2},
        {"tab leader", kTabLeaders, DocxEnum::DocxToAbsolutePositionTabLeaderChar,
         DocxEnum::AbsolutePositionTabLeaderCharToDocx, 3, u"", 5},
        {"wml font family", kWmlFontFamilies, WmlEnum::WmlToFontFamily, WmlEnum::FontFamilyToWml, 0, u"", 6},
        {"wml number style", kWmlNumberStyles, WmlEnum::WmlToNumberStyle, WmlEnum::NumberStyleToWml, 0, u"",
         65280},
        {"wml line style", kWmlLineStyles, WmlEnum::WmlToLineStyle, WmlEnum::LineStyleToWml, 0, u"none", 228},
        {"wml style type", kWmlStyleTypes, WmlEnum::WmlToStyleType, WmlEnum::StyleTypeToWml, 1, u"paragraph",
         0},
        {"wml footnote separator", kWmlFootnoteSeparators,
         [](const String& t) { return WmlEnum::WmlToFootnoteSeparatorType(t, false); },
         [](int32_t v) { return WmlEnum::FootnoteSeparatorTypeToWml(v, false); }, -1, u"", 3},
        {"wml endnote separator", kWmlEndnoteSeparators,
         [](const String& t) { return WmlEnum::WmlToFootnoteSeparatorType(t, true); },
         [](int32_t v) { return WmlEnum::FootnoteSeparatorTypeToWml(v, true); }, -1, u"", 2},
    };
    for (const Vocabulary& vocabulary : vocabularies) {
        SCOPED_TRACE(vocabulary.name);
        for (const Row& row : vocabulary.rows) {
            EXPECT_EQ(row.value, vocabulary.read(String(row.key))) << String(row.key).ToUtf8();
            EXPECT_EQ(String(row.key), vocabulary.write(row.value)) << row.value;
        }
        EXPECT_EQ(vocabulary.readDefault, vocabulary.read(u"no such token"));
        EXPECT_EQ(vocabulary.readDefault, vocabulary.read(String()));
        EXPECT_EQ(String(vocabulary.writeDefault), vocabulary.write(vocabulary.valueWithoutToken));
    }
}

TEST(DocxEnumTest, LineStylesAndArtBorders) {
    EXPECT_EQ(String(u"single"), DocxEnum::LineStyleToDocx(5));
    EXPECT_EQ(178, DocxEnum::DocxToLineStyle(u"pushPinNote1"));
    EXPECT_EQ(String(u"pushPinNote1"), DocxEnum::LineStyleToDocx(178));
    EXPECT_EQ(235, DocxEnum::DocxToLineStyle(u"custom"));
    EXPECT_EQ(String(u"custom"), DocxEnum::LineStyleToDocx(235));
    EXPECT_EQ(0, DocxEnum::DocxToLineStyle(u"Single"));
    EXPECT_EQ(178, WmlEnum::WmlToLineStyle(u"push-pin-note-1"));
    EXPECT_EQ(177, WmlEnum::WmlToLineStyle(u"push-pin-note-2"));
    EXPECT_EQ(String(u"single"), WmlEnum::LineStyleToWml(5));
    EXPECT_EQ(0, WmlEnum::WmlToLineStyle(u"single "));
    EXPECT_EQ(0, WmlEnum::WmlToFontFamily(u"swiss"));
    EXPECT_EQ(2, WmlEnum::WmlToFontFamily(u"Swiss"));
    EXPECT_EQ(3, WmlEnum::WmlToFootnoteSeparatorType(u"separator", true));
}

TEST(DocxEnumTest, RunTypography) {
    EXPECT_EQ(5, DocxEnum::XmlToLigature(u"StandardHistorical"));
    EXPECT_EQ(14, DocxEnum::XmlToLigature(u"contextualHistoricalDiscretional"));
    EXPECT_EQ(0, DocxEnum::XmlToLigature(u"ALL"));
    EXPECT_EQ(15, DocxEnum::XmlToLigature(u"all"));
    EXPECT_EQ(0, DocxEnum::XmlToLigature(String()));
    EXPECT_EQ(String(u"standardDiscretional"), DocxEnum::LigatureToXml(9));
    EXPECT_EQ(String(u"none"), DocxEnum::LigatureToXml(0));
    EXPECT_EQ(String(u"all"), DocxEnum::LigatureToXml(15));
    EXPECT_EQ(String(u""), DocxEnum::LigatureToXml(16));

    EXPECT_EQ(2, DocxEnum::XmlToNumForm(u"oldStyle"));
    EXPECT_EQ(String(u""), DocxEnum::NumFormToXml(3));
    EXPECT_EQ(String(u"tabular"), DocxEnum::NumSpacingToXml(2));
    EXPECT_EQ(1 << 19, DocxEnum::XmlToStylisticSets(u"20"));
    EXPECT_EQ(0, DocxEnum::XmlToStylisticSets(u"01"));
    EXPECT_EQ(0, DocxEnum::XmlToStylisticSets(u"21"));
    EXPECT_EQ(String(u"3"), DocxEnum::StylisticSetsToXml(4));
    EXPECT_EQ(String(u"0"), DocxEnum::StylisticSetsToXml(5));

    EXPECT_EQ(5, DocxEnum::DocxToTextFormFieldType(u"calculated"));
    EXPECT_EQ(String(u""), DocxEnum::TextFormFieldTypeToDocx(0));
    EXPECT_EQ(String(u"currentDate"), DocxEnum::TextFormFieldTypeToDocx(3));
}

TEST(DocxEnumTest, MathBaseJustificationAndContentTypes) {
    Saving::OoxmlComplianceInfo compliance;
    EXPECT_EQ(1, DocxEnum::DocxToMathBaseJustification(u"bot", &compliance));
    EXPECT_EQ(Saving::OoxmlCompliance::Ecma376_2006, compliance.Compliance());
    EXPECT_EQ(1, DocxEnum::DocxToMathBaseJustification(u"bottom", &compliance));
    EXPECT_EQ(Saving::OoxmlCompliance::Iso29500_2008_Transitional, compliance.Compliance());
    compliance.MarkAsIsoStrict();
    (void)DocxEnum::DocxToMathBaseJustification(u"bottom", &compliance);
    EXPECT_TRUE(compliance.IsIsoStrict());
    EXPECT_EQ(2, DocxEnum::DocxToMathBaseJustification(String(), nullptr));
    EXPECT_EQ(String(u"bottom"), DocxEnum::MathBaseJustificationToDocx(1, true));
    EXPECT_EQ(String(u"bot"), DocxEnum::MathBaseJustificationToDocx(1, false));
    EXPECT_EQ(String(u"center"), DocxEnum::MathBaseJustificationToDocx(5, false));
    EXPECT_EQ(1, DocxEnum::DocxToMathPositionType(u"Top"));

    // The tab tokens read into the node's own enumeration values.
    EXPECT_EQ(static_cast<int32_t>(AbsolutePositionTabPositioningBase::Margin),
              DocxEnum::DocxToAbsolutePositionTabPositioningBase(u"margin"));
    EXPECT_EQ(static_cast<int32_t>(AbsolutePositionTabPositioningBase::Indent),
              DocxEnum::DocxToAbsolutePositionTabPositioningBase(u"indent"));

    EXPECT_EQ(String(u".bin"), DocxEnum::ContentTypeToExtension(String()));
    EXPECT_EQ(String(u".vsdx"), DocxEnum::ContentTypeToExtension(u"application/vnd.ms-visio.drawing"));
    EXPECT_EQ(String(u".vsd"), DocxEnum::ContentTypeToExtension(u"application/vnd.visio"));
    EXPECT_EQ(String(u".bin"), DocxEnum::ContentTypeToExtension(u"application/MSWORD"));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
