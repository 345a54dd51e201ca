#include "formats/wordml/DocxEnum.h"

#include <array>
#include <string_view>

#include "base/collections/StringToIntBidirectionalMap.h"
#include "base/platform/FormatterPal.h"
#include "formats/wordml/TokenInternal.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Map = Collections::StringToIntBidirectionalMap;
using Row = Map::Row;
using Detail::IsToken;

constexpr Row kNumberStyles[] = {
#include "formats/wordml/tables/DocxNumberStyle.inc"
};
constexpr Row kFontFamilies[] = {
#include "formats/wordml/tables/DocxFontFamily.inc"
};
constexpr Row kLineStyles[] = {
#include "formats/wordml/tables/DocxLineStyle.inc"
};
constexpr Row kStyleTypes[] = {
#include "formats/wordml/tables/DocxStyleType.inc"
};
constexpr Row kFootnoteSeparators[] = {
#include "formats/wordml/tables/DocxFootnoteSeparator.inc"
};
constexpr Row kEndnoteSeparators[] = {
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
static_assert(std::size(kNumberStyles) == 61 && std::size(kLineStyles) == 198);

struct DocxTables {
    Ref<Map> numberStyles = Map::CreateImmortal(kNumberStyles);
    Ref<Map> fontFamilies = Map::CreateImmortal(kFontFamilies);
    Ref<Map> lineStyles = Map::CreateImmortal(kLineStyles);
    Ref<Map> styleTypes = Map::CreateImmortal(kStyleTypes);
    Ref<Map> footnoteSeparators = Map::CreateImmortal(kFootnoteSeparators);
    Ref<Map> endnoteSeparators = Map::CreateImmortal(kEndnoteSeparators);
    Ref<Map> mathJustifications = Map::CreateImmortal(kMathJustifications);
    Ref<Map> mathScripts = Map::CreateImmortal(kMathScripts);
    Ref<Map> mathStyles = Map::CreateImmortal(kMathStyles);
    Ref<Map> mathPositions = Map::CreateImmortal(kMathPositions);
    Ref<Map> mathDelimiterShapes = Map::CreateImmortal(kMathDelimiterShapes);
    Ref<Map> mathVerticalJustifications = Map::CreateImmortal(kMathVerticalJustifications);
    Ref<Map> mathFractionTypes = Map::CreateImmortal(kMathFractionTypes);
    Ref<Map> mathLimitLocations = Map::CreateImmortal(kMathLimitLocations);
    Ref<Map> tabAlignments = Map::CreateImmortal(kTabAlignments);
    Ref<Map> tabPositioningBases = Map::CreateImmortal(kTabPositioningBases);
    Ref<Map> tabLeaders = Map::CreateImmortal(kTabLeaders);
};

// Built on the first use from any thread; read-only afterwards.
const DocxTables& GetTables() {
    static const DocxTables tables;
    return tables;
}

int32_t Read(Ref<Map> DocxTables::*table, const String& token, int32_t fallback) {
    return (GetTables().*table)->GetValue(token, fallback);
}

String Write(Ref<Map> DocxTables::*table, int32_t value, const String& fallback) {
    return (GetTables().*table)->GetValue(value, fallback);
}

// Ligature flags with their words, in the order they are written.
struct LigatureWord {
    int32_t flag;
    std::u16string_view word;
};
constexpr LigatureWord kLigatureWords[] = {
    {1, u"Standard"}, {2, u"Contextual"}, {4, u"Historical"}, {8, u"Discretional"}};
constexpr int32_t kAllLigatures = 15;
constexpr int32_t kLineStyleHairline = 5;
constexpr int32_t kStylisticSetCount = 20;

constexpr std::array<std::u16string_view, 6> kTextFormFieldTypes = {
    u"regular", u"number", u"date", u"currentDate", u"currentTime", u"calculated"};

struct ContentTypeRow {
    std::u16string_view contentType;
    std::u16string_view extension;
};
constexpr ContentTypeRow kContentTypes[] = {
    {u"application/msword", u".doc"},
    {u"application/vnd.ms-excel", u".xls"},
    {u"application/vnd.ms-powerpoint", u".ppt"},
    {u"application/vnd.visio", u".vsd"},
    {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document", u".docx"},
    {u"application/vnd.openxmlformats-officedocument.wordprocessingml.template", u".dotx"},
    {u"application/vnd.ms-word.document.macroEnabled.12", u".docm"},
    {u"application/vnd.ms-word.template.macroEnabled.12", u".dotm"},
    {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", u".xlsx"},
    {u"application/vnd.ms-excel.sheet.macroEnabled.12", u".xlsm"},
    {u"application/vnd.ms-excel.sheet.binary.macroEnabled.12", u".xlsb"},
    {u"application/vnd.openxmlformats-officedocument.presentationml.presentation", u".pptx"},
    {u"application/vnd.ms-powerpoint.presentation.macroEnabled.12", u".pptm"},
    {u"application/vnd.openxmlformats-officedocument.presentationml.slideshow", u".ppsx"},
    {u"application/vnd.ms-powerpoint.slideshow.macroEnabled.12", u".ppsm"},
    {u"application/vnd.openxmlformats-officedocument.presentationml.slide", u".sldx"},
    {u"application/vnd.ms-powerpoint.slide.macroEnabled.12", u".sldm"},
    {u"application/vnd.ms-visio.drawing", u".vsdx"},
};

}  // namespace

// Run typography.

int32_t DocxEnum::XmlToLigature(const String& token) {
    if (token.IsNull() || IsToken(token, u"none"))
        return 0;
    if (IsToken(token, u"all"))
        return kAllLigatures;
    String lower = token.ToLowerInvariant();
    int32_t flags = 0;
    for (const LigatureWord& entry : kLigatureWords) {
        if (lower.Contains(String(entry.word).ToLowerInvariant().View()))
            flags |= entry.flag;
    }
    return flags;
}

String DocxEnum::LigatureToXml(int32_t value) {
    if (value == 0)
        return u"none";
    if (value == kAllLigatures)
        return u"all";
    std::u16string text;
    for (const LigatureWord& entry : kLigatureWords) {
        if ((value & entry.flag) != 0)
            text.append(entry.word);
    }
    if (!text.empty())
        text[0] = static_cast<char16_t>(text[0] - u'A' + u'a');
    return String(text);
}

int32_t DocxEnum::XmlToNumForm(const String& token) {
    if (IsToken(token, u"lining"))
        return 1;
    if (IsToken(token, u"oldStyle"))
        return 2;
    return 0;
}

String DocxEnum::NumFormToXml(int32_t value) {
    switch (value) {
        case 0:
            return u"default";
        case 1:
            return u"lining";
        case 2:
            return u"oldStyle";
        default:
            return u"";
    }
}

int32_t DocxEnum::XmlToNumSpacing(const String& token) {
    if (IsToken(token, u"proportional"))
        return 1;
    if (IsToken(token, u"tabular"))
        return 2;
    return 0;
}

String DocxEnum::NumSpacingToXml(int32_t value) {
    switch (value) {
        case 0:
            return u"default";
        case 1:
            return u"proportional";
        case 2:
            return u"tabular";
        default:
            return u"";
    }
}

int32_t DocxEnum::XmlToStylisticSets(const String& token) {
    for (int32_t set = 1; set <= kStylisticSetCount; ++set) {
        if (!token.IsNull() && token == Common::FormatterPal::IntToStr(set))
            return 1 << (set - 1);
    }
    return 0;
}

String DocxEnum::StylisticSetsToXml(int32_t value) {
    for (int32_t set = 1; set <= kStylisticSetCount; ++set) {
        if (value == 1 << (set - 1))
            return Common::FormatterPal::IntToStr(set);
    }
    return u"0";
}

// Vocabularies of text, numbering, borders, styles and notes.

int32_t DocxEnum::DocxToTextFormFieldType(const String& token) {
    for (size_t i = 0; i < kTextFormFieldTypes.size(); ++i) {
        if (IsToken(token, kTextFormFieldTypes[i]))
            return static_cast<int32_t>(i);
    }
    return 0;
}

String DocxEnum::TextFormFieldTypeToDocx(int32_t value) {
    // "regular" is the attribute's default and is never written.
    if (value < 1 || value >= static_cast<int32_t>(kTextFormFieldTypes.size()))
        return u"";
    return String(kTextFormFieldTypes[static_cast<size_t>(value)]);
}

int32_t DocxEnum::DocxToNumberStyle(const String& token) {
    return Read(&DocxTables::numberStyles, token, 0);
}

String DocxEnum::NumberStyleToDocx(int32_t value) {
    return Write(&DocxTables::numberStyles, value, u"");
}

int32_t DocxEnum::DocxToFontFamily(const String& token) {
    return Read(&DocxTables::fontFamilies, token, 0);
}

String DocxEnum::FontFamilyToDocx(int32_t value) {
    return Write(&DocxTables::fontFamilies, value, u"");
}

int32_t DocxEnum::DocxToLineStyle(const String& token) {
    return Read(&DocxTables::lineStyles, token, 0);
}

String DocxEnum::LineStyleToDocx(int32_t value) {
    if (value == kLineStyleHairline)
        return u"single";
    return Write(&DocxTables::lineStyles, value, u"none");
}

int32_t DocxEnum::DocxToStyleType(const String& token) {
    return Read(&DocxTables::styleTypes, token, 1);
}

String DocxEnum::StyleTypeToDocx(int32_t value) {
    return Write(&DocxTables::styleTypes, value, u"paragraph");
}

int32_t DocxEnum::DocxToFootnoteSeparatorType(const String& token, bool isEndnote) {
    return Read(isEndnote ? &DocxTables::endnoteSeparators : &DocxTables::footnoteSeparators, token, -1);
}

String DocxEnum::FootnoteSeparatorTypeToDocx(int32_t value, bool isEndnote) {
    return Write(isEndnote ? &DocxTables::endnoteSeparators : &DocxTables::footnoteSeparators, value, u"");
}

// Office Math.

int32_t DocxEnum::DocxToMathJustification(const String& token) {
    return Read(&DocxTables::mathJustifications, token, 1);
}

String DocxEnum::MathJustificationToDocx(int32_t value) {
    return Write(&DocxTables::mathJustifications, value, u"");
}

int32_t DocxEnum::DocxToMathScriptType(const String& token) {
    return Read(&DocxTables::mathScripts, token, 0);
}

String DocxEnum::MathScriptTypeToDocx(int32_t value) {
    return Write(&DocxTables::mathScripts, value, u"");
}

int32_t DocxEnum::DocxToMathStyleType(const String& token) {
    return Read(&DocxTables::mathStyles, token, 2);
}

String DocxEnum::MathStyleTypeToDocx(int32_t value) {
    return Write(&DocxTables::mathStyles, value, u"");
}

int32_t DocxEnum::DocxToMathPositionType(const String& token) {
    return Read(&DocxTables::mathPositions, token, 1);
}

String DocxEnum::MathPositionTypeToDocx(int32_t value) {
    return Write(&DocxTables::mathPositions, value, u"");
}

int32_t DocxEnum::DocxToMathDelimiterShape(const String& token) {
    return Read(&DocxTables::mathDelimiterShapes, token, 0);
}

String DocxEnum::MathDelimiterShapeToDocx(int32_t value) {
    return Write(&DocxTables::mathDelimiterShapes, value, u"");
}

int32_t DocxEnum::DocxToMathBaseJustification(const String& token, Saving::OoxmlComplianceInfo* compliance) {
    constexpr int32_t kTop = 0;
    constexpr int32_t kBottom = 1;
    constexpr int32_t kCenter = 2;
    if (IsToken(token, u"top"))
        return kTop;
    if (IsToken(token, u"bottom")) {
        if (compliance != nullptr)
            compliance->MarkAsIsoTransitional();
        return kBottom;
    }
    return IsToken(token, u"bot") ? kBottom : kCenter;
}

String DocxEnum::MathBaseJustificationToDocx(int32_t value, bool writeBottom) {
    if (value == 0)
        return u"top";
    if (value == 1)
        return writeBottom ? String(u"bottom") : String(u"bot");
    return u"center";
}

int32_t DocxEnum::DocxToMathVerticalJustificationType(const String& token) {
    return Read(&DocxTables::mathVerticalJustifications, token, 1);
}

String DocxEnum::MathVerticalJustificationTypeToDocx(int32_t value) {
    return Write(&DocxTables::mathVerticalJustifications, value, u"");
}

int32_t DocxEnum::DocxToMathFractionType(const String& token) {
    return Read(&DocxTables::mathFractionTypes, token, 0);
}

String DocxEnum::MathFractionTypeToDocx(int32_t value) {
    return Write(&DocxTables::mathFractionTypes, value, u"");
}

int32_t DocxEnum::DocxToMathLimitLocation(const String& token) {
    return Read(&DocxTables::mathLimitLocations, token, 1);
}

String DocxEnum::MathLimitLocationToDocx(int32_t value) {
    return Write(&DocxTables::mathLimitLocations, value, u"");
}

// Absolute position tabs.

int32_t DocxEnum::DocxToAbsolutePositionTabAlignment(const String& token) {
    return Read(&DocxTables::tabAlignments, token, 0);
}

String DocxEnum::AbsolutePositionTabAlignmentToDocx(int32_t value) {
    return Write(&DocxTables::tabAlignments, value, u"");
}

int32_t DocxEnum::DocxToAbsolutePositionTabPositioningBase(const String& token) {
    return Read(&DocxTables::tabPositioningBases, token, 0);
}

String DocxEnum::AbsolutePositionTabPositioningBaseToDocx(int32_t value) {
    return Write(&DocxTables::tabPositioningBases, value, u"");
}

int32_t DocxEnum::DocxToAbsolutePositionTabLeaderChar(const String& token) {
    return Read(&DocxTables::tabLeaders, token, 3);
}

String DocxEnum::AbsolutePositionTabLeaderCharToDocx(int32_t value) {
    return Write(&DocxTables::tabLeaders, value, u"");
}

String DocxEnum::ContentTypeToExtension(const String& contentType) {
    for (const ContentTypeRow& row : kContentTypes) {
        if (IsToken(contentType, row.contentType))
            return String(row.extension);
    }
    return u".bin";
}

}  // namespace Quiren::Tarnel::WordML
