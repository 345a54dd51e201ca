// Model enumeration values to the attribute tokens of WordprocessingML 2003 markup and back: font
// families ("Swiss"), number styles, border line styles (page border art included), style types
// and note separators, in that format's hyphenated spellings.
//
// Conversions never fail: a null or unknown token reads as the vocabulary's fixed default and a
// value without a token writes its fixed text. Tokens compare exactly (case-sensitive).
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::WordML {

class WmlEnum {
public:
    WmlEnum() = delete;

    [[nodiscard]] static int32_t WmlToFontFamily(const String& token);
    [[nodiscard]] static String FontFamilyToWml(int32_t value);
    [[nodiscard]] static int32_t WmlToNumberStyle(const String& token);
    [[nodiscard]] static String NumberStyleToWml(int32_t value);
    [[nodiscard]] static int32_t WmlToLineStyle(const String& token);
    // Hairline writes as "single".
    [[nodiscard]] static String LineStyleToWml(int32_t value);
    [[nodiscard]] static int32_t WmlToStyleType(const String& token);
    [[nodiscard]] static String StyleTypeToWml(int32_t value);
    // -1 is an ordinary note ("normal"), also for unknown tokens.
    [[nodiscard]] static int32_t WmlToFootnoteSeparatorType(const String& token, bool isEndnote);
    [[nodiscard]] static String FootnoteSeparatorTypeToWml(int32_t value, bool isEndnote);
};

}  // namespace Quiren::Tarnel::WordML
