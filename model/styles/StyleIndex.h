// The istds reserved for the built-in styles every document needs, and the English-name lookup of
// built-in styles.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/styles/StyleIdentifier.h"

namespace Quiren::Tarnel {

class Style;

class StyleIndex {
public:
    StyleIndex() = delete;

    // The istd that means no style.
    static constexpr int32_t kNil = 0x2FFF;

    // The reserved istd of the identifier: Normal 0, headings 1-9, Default Paragraph Font 10,
    // Table Normal 11, No List 12; kNil for any other.
    [[nodiscard]] static int32_t StyleIdentifierToIstd(StyleIdentifier styleIdentifier) noexcept;
    [[nodiscard]] static bool IsIstdReserved(int32_t istd) noexcept { return istd >= 0 && istd <= 12; }
    [[nodiscard]] static bool IsHeadingIstd(int32_t istd) noexcept { return istd >= 1 && istd <= 9; }
    // Default Paragraph Font and Table Normal: styles whose formatting the model fixes.
    [[nodiscard]] static bool IsNonModifiable(StyleIdentifier styleIdentifier) noexcept {
        return styleIdentifier == StyleIdentifier::DefaultParagraphFont ||
               styleIdentifier == StyleIdentifier::TableNormal;
    }
    // The built-in style whose English name, or whose name as files write it, is exactly `name`;
    // User when none.
    [[nodiscard]] static StyleIdentifier BuiltInStyleNameEnglish(const String& name);
    // Makes the style the built-in one of the identifier, on its reserved istd, else on `holder`'s
    // (the style that had the new name; may be null), else where it is. The collection is told.
    static void ConvertToBuiltInStyle(Style& style, StyleIdentifier styleIdentifier, const Style* holder);
    // Makes the style user-defined, on `holder`'s istd; without a holder a reserved istd gives way
    // to the next free one. The collection is told.
    static void ConvertToRegularStyle(Style& style, const Style* holder);
};

}  // namespace Quiren::Tarnel
