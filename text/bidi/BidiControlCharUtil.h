// `BidiControlCharUtil`: the explicit embedding codes (U+202A-U+202E) and their names in markup,
// for the readers and writers that turn direction and override elements into codes and back.
#pragma once

#include "base/core/String.h"

namespace Quiren {

class BidiControlCharUtil {
public:
    BidiControlCharUtil() = delete;

    // Kind "dir" gives an embedding (LRE for direction "ltr", else RLE); any other kind an
    // override (LRO for "ltr", else RLO). Exact, case-sensitive comparisons.
    static char16_t ToBidiChar(const String& kind, const String& direction) noexcept {
        if (kind == u"dir")
            return direction == u"ltr" ? kLre : kRle;
        return direction == u"ltr" ? kLro : kRlo;
    }
    // "dir" for the embeddings, "bdo" for anything else.
    static String ToTypeString(char16_t ch) {
        return ch == kLre || ch == kRle ? String(u"dir") : String(u"bdo");
    }
    // "rtl" for RLE and RLO, "ltr" for anything else.
    static String ToDirectionString(char16_t ch) {
        return ch == kRle || ch == kRlo ? String(u"rtl") : String(u"ltr");
    }
    static constexpr bool IsBidiControlChar(char16_t ch) noexcept { return ch >= kLre && ch <= kRlo; }
    // An opening code (not PDF).
    static constexpr bool IsBidiControlCharStart(char16_t ch) noexcept {
        return IsBidiControlChar(ch) && ch != kPdf;
    }

    static constexpr char16_t kLre = 0x202A;
    static constexpr char16_t kRle = 0x202B;
    static constexpr char16_t kPdf = 0x202C;
    static constexpr char16_t kLro = 0x202D;
    static constexpr char16_t kRlo = 0x202E;
};

}  // namespace Quiren
