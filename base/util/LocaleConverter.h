// Translates Windows language identifiers to and from the language tags of the DOCX family
// ("en-US") and of WordprocessingML 2003 ("EN-US", "GEO/KAT", "0845").
//
// Two fixed answers matter to callers: a tag that no table knows reads as 127 (the invariant
// culture), and an identifier without a tag writes as "". Tags compare ordinally ignoring case; a
// returned tag is spelt as in its table. The tables are built once and then only read, so any
// thread may call these at any time.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {

class LocaleConverter {
public:
    LocaleConverter() = delete;

    // 127 when no table holds the tag. A null tag raises the argument-null error naming "key".
    static int32_t DocxTagToLocale(const String& tag);
    static int32_t WmlTagToLocale(const String& tag);
    // "" (never null) when the identifier has no tag.
    static String LocaleToDocxTag(int32_t locale);
    static String LocaleToWmlTag(int32_t locale);
};

// Whether two identifiers name the same language whatever their variant (the low 8 bits).
class LanguageOnly {
public:
    LanguageOnly() = delete;
    static constexpr int32_t ToLanguageOnly(int32_t locale) noexcept { return locale & 0xFF; }
    static constexpr bool Compare(int32_t a, int32_t b) noexcept {
        return ToLanguageOnly(a) == ToLanguageOnly(b);
    }
};

}  // namespace Quiren
