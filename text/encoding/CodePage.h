// `CodePage`: the tables that turn the indirect names of an 8-bit text's encoding into Windows code
// page numbers: a font's character set, a language id, a byte-order mark. Read-only static data.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "base/core/Array.h"

namespace Quiren {

class CodePage {
public:
    CodePage() = delete;

    // What `GetByBom` answers when the bytes begin with no mark.
    static constexpr int32_t kNoBom = std::numeric_limits<int32_t>::min();

    // The code page of a Windows character set, or `defaultCodePage` when the set has none (1
    // DEFAULT, 2 SYMBOL and 82 among them).
    static int32_t CharSetToCodePage(int32_t charSet, int32_t defaultCodePage) noexcept;
    static bool IsRightToLeft(int32_t codePage) noexcept { return codePage == 1255 || codePage == 1256; }
    static bool IsRightToLeftCharset(int32_t charSet) noexcept { return charSet == 177 || charSet == 178; }
    // 13 and 1037 -> 1255, 1032 -> 1253, 1049 -> 1251, anything else 1252.
    static int32_t LidToCodePage(int32_t languageId) noexcept;

    // Marks are tested in this order, so FF FE 00 00 is UTF-32 rather than UTF-16: UTF-8 EF BB BF
    // (65001), UTF-7 "+/v8-" (65000), UTF-32LE FF FE 00 00 (12000), UTF-32BE 00 00 FE FF (12001),
    // UTF-16LE FF FE (1200), UTF-16BE FE FF (1201). A mark longer than the bytes does not match.
    // The code page of the mark the bytes begin with; kNoBom for null, empty or unmarked bytes.
    static int32_t GetByBom(std::span<const uint8_t> bytes) noexcept;
    static int32_t GetByBom(const ByteArray& bytes) noexcept {
        return GetByBom(std::span<const uint8_t>(bytes.Span()));
    }
    // A copy of the mark, or the shared empty array (which must not be written to). Null
    // raises the argument-null error naming "bytes".
    static ByteArray GetBom(const ByteArray& bytes);
};

}  // namespace Quiren
