// Fixed decisions about fonts taken by their names alone.
#pragma once

#include "base/core/String.h"

namespace Quiren {

class FontUtil {
public:
    FontUtil() = delete;

    // Whether the name (ordinal, with case) is one of the common East Asian system fonts.
    // FIXME: a name outside the table is answered by the font's own metrics once font files can
    // be read; until then it is not Asian. A null name is not Asian.
    [[nodiscard]] static bool IsAsianFont(const String& name);
    // The name with every character removed that a PostScript name may not hold: outside "!" to
    // "~", or one of % ( ) / < > [ ] { }.
    [[nodiscard]] static String ValidatePostscriptName(const String& name);
    [[nodiscard]] static bool IsPostscriptCharAllowed(char16_t c) noexcept;
    // Family names (ordinal, with case) whose faces all have one advance width.
    [[nodiscard]] static bool IsMonospacedFont(const String& familyName);
    // Families whose weight-600 faces are semibold designs rather than bold ones.
    [[nodiscard]] static bool IsBoldSimulationAllowedOnSemibold(const String& familyName);
    // The Unicode character a code of a symbol-set font stands for.
    // FIXME: answered as the code itself until the symbol tables of the font sources exist.
    [[nodiscard]] static char16_t SymbolToUnicode(char16_t symbol) noexcept { return symbol; }

    // Charsets (Windows character set numbers; -1 stands for none).
    // The charset of an IANA character set name (compared with case); -1 for a null, empty or
    // unknown name.
    // FIXME: a name outside the table is answered through the platform's encodings once the font
    // sources exist; until then it has none.
    [[nodiscard]] static int32_t CharsetByIanaName(const String& name);
    // The IANA name of a charset, or the empty string.
    [[nodiscard]] static String IanaNameByCharset(int32_t charset);
    // The charset a font name's last word implies ("Arial Cyr" 204), or -1.
    [[nodiscard]] static int32_t CharsetFromFontName(const String& name);
    // CharsetByIanaName, and when that finds none, CharsetFromFontName.
    [[nodiscard]] static int32_t ResolveCharset(const String& ianaName, const String& fontName);

    // Name lookups of font choice and fallback.
    // False for "Segoe UI Symbol" and "Noto Sans Symbols" (without case); otherwise whether the
    // name holds "Symbol", "Webdings", "Wingdings" or "Dingbats" (with case).
    [[nodiscard]] static bool IsSymbolic(const String& name);
    // The face a legacy name stands for ("Times" is "Times New Roman"), compared without case;
    // null when the name has none.
    [[nodiscard]] static String GetFontSubstitute(const String& name);
};

}  // namespace Quiren
