// Document-setting values to the tokens of the DOCX settings and web-settings markup and back:
// protection, character spacing control, zoom, document type, browser target, style pane sorting,
// proof state, view, the Office Math break settings, editor groups and the displaced-by marker.
//
// Conversions never fail: a null or unknown token reads as the vocabulary's fixed default and a
// value without a token writes its fixed text, where "" means the caller writes nothing. Tokens
// compare exactly (case-sensitive). Values cross as 32-bit integers of the model's enumerations.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}

namespace Quiren::Tarnel::WordML {

class DocxDopEnum {
public:
    DocxDopEnum() = delete;

    // "edit" of the document protection; unknown reads as NoProtection (-1), writes "none".
    [[nodiscard]] static int32_t DocxToProtectionType(const String& token);
    [[nodiscard]] static String ProtectionTypeToDocx(int32_t value);
    // Character spacing control; unknown reads as Expand (0).
    [[nodiscard]] static int32_t DocxToKinsokuJustification(const String& token);
    [[nodiscard]] static String KinsokuJustificationToDocx(int32_t value);
    // Unknown reads as 0 and writes "none".
    [[nodiscard]] static int32_t DocxToZoomType(const String& token);
    [[nodiscard]] static String ZoomTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToAutoFormatDocumentType(const String& token);
    [[nodiscard]] static String AutoFormatDocumentTypeToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToWebTarget(const String& token);
    [[nodiscard]] static String WebTargetToDocx(int32_t value);

    // The words, or the older numbered form (a first character that is a digit): 0 → 0, 2 → 3,
    // 3 → 4, 4 → 5, any other number → 2. A word is a spelling only the transitional schema
    // allows, so it marks `compliance` (when given). A null or empty value gives 2 and marks
    // nothing.
    [[nodiscard]] static int32_t DocxToStylePaneSortMethod(const String& token,
                                                           Saving::OoxmlComplianceInfo* compliance);
    [[nodiscard]] static String StylePaneSortMethodToDocx(int32_t value);

    // "clean" is 1, anything else 0; 1 writes "clean", anything else "".
    [[nodiscard]] static int32_t DocxToProofState(const String& token);
    [[nodiscard]] static String ProofStateToDocx(int32_t value);
    // "outline" and "masterPages" both read as Outline, which writes "masterPages"; PageLayout and
    // unknown views write "".
    [[nodiscard]] static int32_t DocxToViewType(const String& token);
    [[nodiscard]] static String ViewTypeToDocx(int32_t value);

    // Office Math line breaking.
    [[nodiscard]] static int32_t DocxToMathBreakOnBinary(const String& token);
    [[nodiscard]] static String MathBreakOnBynaryToDocx(int32_t value);
    [[nodiscard]] static int32_t DocxToMathBreakOnBinarySubtraction(const String& token);
    [[nodiscard]] static String MathBreakOnBinarySubtractionToDocx(int32_t value);

    // "edGrp" of editable ranges; unknown reads as Unspecified (0), which writes "".
    [[nodiscard]] static int32_t DocxToEditorType(const String& token);
    [[nodiscard]] static String EditorTypeToDocx(int32_t value);
    // "displacedByCustomXml"; unknown reads as 2 (none), which writes "".
    [[nodiscard]] static int32_t DocxToDisplacedByType(const String& token);
    [[nodiscard]] static String DisplacedByTypeToDocx(int32_t value);
};

}  // namespace Quiren::Tarnel::WordML
