// Conversions between document-setting values and their DOCX tokens.
//
// FIXME: only the editor-group and displaced-by maps that the annotation readers need are here;
// the settings maps (protection, spacing control, zoom, view, ...) come with the settings reader.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::WordML {

class DocxDopEnum {
public:
    DocxDopEnum() = delete;

    // "edGrp" of a permission start: "administrators" 1 ... "owners" 7; an unknown or missing
    // token reads as 0 (unspecified), which writes as "" (no attribute).
    [[nodiscard]] static int32_t DocxToEditorType(const String& token);
    [[nodiscard]] static String EditorTypeToDocx(int32_t value);
    // "displacedByCustomXml": "next" 0, "prev" 1; anything else reads as 2 (not displaced), which
    // writes as "".
    [[nodiscard]] static int32_t DocxToDisplacedByType(const String& token);
    [[nodiscard]] static String DisplacedByTypeToDocx(int32_t value);
};

}  // namespace Quiren::Tarnel::WordML
