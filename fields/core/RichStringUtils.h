// Case and width conversions of rich strings; converted characters keep their RunPr.
#pragma once

#include "base/util/StringUtil.h"
#include "fields/core/RichString.h"

namespace Quiren::Tarnel::Fields {

class RichStringUtils {
public:
    RichStringUtils() = delete;

    // `None` returns the string itself; a value outside the enumeration raises
    // InvalidOperationException "Unknown char case specified.".
    [[nodiscard]] static Ref<RichString> FormatCharCase(const RichString* s, CharCase charCase);
    // Title case: the first letter or digit of each word upper-cased, the rest of the word
    // lower-cased; words end at characters that are neither. Null raises ArgumentNullException ("s").
    [[nodiscard]] static Ref<RichString> CapitalizeWords(const RichString* s);
    // The first letter or digit upper-cased; null raises ArgumentNullException ("s").
    [[nodiscard]] static Ref<RichString> CapitalizeString(const RichString* s);
    // U+0021..U+007E to U+FF01..U+FF5E and space to U+3000; null or empty gives Empty.
    [[nodiscard]] static Ref<RichString> ToFullWidth(const RichString* s);
};

}  // namespace Quiren::Tarnel::Fields
