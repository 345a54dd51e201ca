// Model enumeration values to the attribute tokens of DOCX markup and back: run typography (w14),
// text form fields, number styles, font families, border line styles (page border art included),
// style types, note separators, Office Math properties, absolute position tabs, and the file
// extension of an embedded object's content type.
//
// Conversions never fail: a null or unknown token reads as the vocabulary's fixed default and a
// value without a token writes its fixed text (often ""). Tokens compare exactly (case-sensitive)
// except the ligature words. Values cross as 32-bit integers of the model's enumerations.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}

namespace Quiren::Tarnel::WordML {

class DocxEnum {
public:
    DocxEnum() = delete;

    // w14 run typography.
    [[nodiscard]] static int32_t XmlToLigature(const String& token);
    [[nodiscard]] static String LigatureToXml(int32_t value);
    [[nodiscard]] static int32_t XmlToNumForm(const String& token);
    [[nodiscard]] static String NumFormToXml(int32_t value);
    [[nodiscard]] static int32_t XmlToNumSpacing(const String& token);
    [[nodiscard]] static String NumSpacingToXml(int32_t value);
    // One w14:styleSet id ("1"-"20") to its flag, and one flag back; anything else 0 / "0".
    [[nodiscard]] static int32_t XmlToStylisticSets(const String& token);
    [[nodiscard]] static String StylisticSetsToXml(int32_t value);

    [[nodiscard]] static int32_t DocxToTextFormFieldType(const String& token);
    [[nodiscard]] static String TextFormFieldTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToNumberStyle(const String& token);
    [[nodiscard]] static String NumberStyleToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToFontFamily(const String& token);
    [[nodiscard]] static String FontFamilyToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToLineStyle(const String& token);
    // Hairline writes as "single".
    [[nodiscard]] static String LineStyleToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToStyleType(const String& token);
    [[nodiscard]] static String StyleTypeToDocx(int32_t value);
    // -1 is an ordinary note ("normal"), also for unknown tokens.
    [[nodiscard]] static int32_t DocxToFootnoteSeparatorType(const String& token, bool isEndnote);
    [[nodiscard]] static String FootnoteSeparatorTypeToDocx(int32_t value, bool isEndnote);

    // Office Math.
    [[nodiscard]] static int32_t DocxToMathJustification(const String& token);
    [[nodiscard]] static String MathJustificationToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToMathScriptType(const String& token);
    [[nodiscard]] static String MathScriptTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToMathStyleType(const String& token);
    [[nodiscard]] static String MathStyleTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToMathPositionType(const String& token);
    [[nodiscard]] static String MathPositionTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToMathDelimiterShape(const String& token);
    [[nodiscard]] static String MathDelimiterShapeToDocx(int32_t value);
    // "bottom" (a transitional-only spelling) marks the record, when given; "bot" does not.
    [[nodiscard]] static int32_t DocxToMathBaseJustification(const String& token,
                                                             Saving::OoxmlComplianceInfo* compliance);
    [[nodiscard]] static String MathBaseJustificationToDocx(int32_t value, bool writeBottom);
    [[nodiscard]] static int32_t DocxToMathVerticalJustificationType(const String& token);
    [[nodiscard]] static String MathVerticalJustificationTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToMathFractionType(const String& token);
    [[nodiscard]] static String MathFractionTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToMathLimitLocation(const String& token);
    [[nodiscard]] static String MathLimitLocationToDocx(int32_t value);

    // Absolute position tabs.
    [[nodiscard]] static int32_t DocxToAbsolutePositionTabAlignment(const String& token);
    [[nodiscard]] static String AbsolutePositionTabAlignmentToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToAbsolutePositionTabPositioningBase(const String& token);
    [[nodiscard]] static String AbsolutePositionTabPositioningBaseToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToAbsolutePositionTabLeaderChar(const String& token);
    [[nodiscard]] static String AbsolutePositionTabLeaderCharToDocx(int32_t value);

    // ".bin" for null and unknown content types.
    [[nodiscard]] static String ContentTypeToExtension(const String& contentType);

    // Content controls, building blocks, web extensions and people (DocxEnumContentControls.cpp).
    // Building-block type `All` (7) has no token: it travels as the "all" attribute of w:types.
    [[nodiscard]] static int32_t DocxToDocPartBehavior(const String& token);
    [[nodiscard]] static String DocPartBehaviorToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToDocPartGallery(const String& token);
    [[nodiscard]] static String DocPartGalleryToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToDocPartType(const String& token);
    [[nodiscard]] static String DocPartTypeToDocx(int32_t value);
    // An unknown calendar reads as `None` (10), not as the enumeration's first member.
    [[nodiscard]] static int32_t DocxToCaledarType(const String& token);
    [[nodiscard]] static String CalendarTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToSdtLockType(const String& token);
    [[nodiscard]] static String SdtLockTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToSdtDateStorageFormat(const String& token);
    [[nodiscard]] static String SdtDateStorageFormatToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToSdtAppearance(const String& token);
    [[nodiscard]] static String SdtAppearanceToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToContactIdentityProvider(const String& token);
    [[nodiscard]] static String ContactIdentityProviderToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToTaskPaneDockState(const String& token);
    [[nodiscard]] static String TaskPaneDockStateToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToWebExtensionStoreType(const String& token);
    [[nodiscard]] static String WebExtensionStoreTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToWebExtensionBindingType(const String& token);
    [[nodiscard]] static String WebExtensionBindingTypeToDocx(int32_t value);
};

}  // namespace Quiren::Tarnel::WordML
