// Helpers shared by the token maps of this folder.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/core/String.h"

namespace Quiren::Tarnel::WordML::Detail {

// Exact, case-sensitive comparison; a null token matches nothing.
inline bool IsToken(const String& token, std::u16string_view expected) {
    return !token.IsNull() && token.View() == expected;
}

// One value with its DOCX token and, where it differs, its WordprocessingML 2003 token.
struct Spelling {
    int32_t value;
    std::u16string_view docx;
    std::u16string_view wml = {};
};

// The value of the first row spelling the token either way; `fallback` for null or unknown tokens.
inline int32_t ReadToken(std::span<const Spelling> rows, const String& token, int32_t fallback) {
    for (const Spelling& row : rows) {
        if (IsToken(token, row.docx) || (!row.wml.empty() && IsToken(token, row.wml)))
            return row.value;
    }
    return fallback;
}

// The token of the first row holding the value, in the chosen dialect; `fallback` for others.
inline String WriteToken(std::span<const Spelling> rows, int32_t value, bool isDocx,
                         std::u16string_view fallback) {
    for (const Spelling& row : rows) {
        if (row.value == value)
            return String(isDocx || row.wml.empty() ? row.docx : row.wml);
    }
    return String(fallback);
}

}  // namespace Quiren::Tarnel::WordML::Detail
