// Fixed decisions about fonts taken by their names alone: symbol fonts, legacy names, charsets
// named by suffixes and IANA names, font-size limits, space shrinking and script offsets, and the
// last-resort font.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

class DrFont;

namespace Fonts {
class TTFont;
}

// Every table is built once and only read afterwards; the built-in name lists compare ordinally
// with case unless a member says otherwise. A null name is in no list.
class FontUtil {
public:
    FontUtil() = delete;

    // Font classification.
    // False for "Segoe UI Symbol" and "Noto Sans Symbols" (without case); otherwise whether the
    // name holds "Symbol", "Webdings", "Wingdings" or "Dingbats" (with case).
    [[nodiscard]] static bool IsSymbolic(const String& name);
    [[nodiscard]] static bool IsCommonSystemFont(const String& name);
    // Family names whose faces all have one advance width.
    [[nodiscard]] static bool IsMonospacedFont(const String& familyName);
    [[nodiscard]] static bool DoesFontAllowKerningToDisableHangingPunctuation(const String& name);
    // Families whose weight-600 faces are semibold designs rather than bold ones.
    [[nodiscard]] static bool IsBoldSimulationAllowedOnSemibold(const String& familyName);
    [[nodiscard]] static bool IsCarriageReturnInLastCellParagraphConvertedToZeroWidthSpace(
        const String& name);
    // Whether the name is one of the common East Asian system fonts.
    [[nodiscard]] static bool IsAsianFont(const String& name);
    // The same, and for a name outside the table whether the regular face the provider fetches has
    // East Asian metrics (no face: not Asian). `Provider` has `FetchTTFont(name, style)` giving a
    // pointer-like face.
    template <class Provider>
    [[nodiscard]] static bool IsAsianFont(Provider& provider, const String& name) {
        if (IsAsianFont(name))
            return true;
        auto font = provider.FetchTTFont(name, 0);
        return font != nullptr && font->IsCjkMetrics;
    }

    // Names.
    // The name with every character removed that a PostScript name may not hold: outside "!" to
    // "~", or one of % ( ) / < > [ ] { }.
    [[nodiscard]] static String ValidatePostscriptName(const String& name);
    [[nodiscard]] static bool IsPostscriptCharAllowed(char16_t c) noexcept;
    // The current name of a legacy face name ("Helv" is "Arial"), or the name itself.
    [[nodiscard]] static String OldNameToNewName(const String& name);
    // The name without a trailing charset word ("Arial Cyr" is "Arial"); a name that is only that
    // word, or whose last word names no charset, is returned as it is.
    [[nodiscard]] static String GetBaseFontName(const String& name);
    // The charset a font name's last word implies ("Arial Cyr" 204), or -1.
    [[nodiscard]] static int32_t CharsetFromFontName(const String& name);
    // The face a legacy name stands for ("Times" is "Times New Roman"), compared without case;
    // null when the name has none.
    [[nodiscard]] static String GetFontSubstitute(const String& name);

    // Charsets (Windows character set numbers; -1 stands for none).
    // The table's charset of an IANA name (with case), else the charset of the code page of the
    // platform encoding of that name; -1 for a null, empty or unknown name.
    [[nodiscard]] static int32_t CharsetByIanaName(const String& name);
    // The IANA name of a charset, or the empty string.
    [[nodiscard]] static String IanaNameByCharset(int32_t charset);
    // The charset of a Windows code page; 0 for a page outside the table.
    [[nodiscard]] static int32_t CharsetFromCodePage(int32_t codePage) noexcept;
    // CharsetByIanaName, and when that finds none, CharsetFromFontName.
    [[nodiscard]] static int32_t ResolveCharset(const String& ianaName, const String& fontName);

    // Symbol-font characters: symbol fonts keep their glyphs at U+F020-U+F0FF.
    [[nodiscard]] static bool IsSymbol(char16_t c) noexcept { return c >= 0x20 && c <= 0xFF; }
    [[nodiscard]] static bool IsPrivateUnicode(char16_t c) noexcept { return c >= 0xF020 && c <= 0xF0FF; }
    // U+0020-U+00FF move up by 0xF000; anything else is unchanged.
    [[nodiscard]] static char16_t SymbolToUnicode(char16_t symbol) noexcept {
        return IsSymbol(symbol) ? static_cast<char16_t>(symbol + 0xF000) : symbol;
    }
    // U+F020-U+F0FF move down by 0xF000; anything else is unchanged.
    [[nodiscard]] static char16_t UnicodeToSymbol(char16_t c) noexcept {
        return IsPrivateUnicode(c) ? static_cast<char16_t>(c - 0xF000) : c;
    }
    // Every UTF-16 unit mapped as above; null stays null.
    [[nodiscard]] static String SymbolToUnicode(const String& text);
    [[nodiscard]] static String UnicodeToSymbol(const String& text);
    // The check mark of Wingdings (U+F0FC) is U+2713; anything else is unchanged.
    [[nodiscard]] static char16_t WingdingToUnicode(char16_t c) noexcept { return c == 0xF0FC ? 0x2713 : c; }

    // Sizes in half points.
    [[nodiscard]] static bool IsFontSizeOutOfRange(int32_t halfPoints) noexcept {
        return halfPoints < kMinFontSize || halfPoints > kMaxFontSize;
    }
    // A size brought into 2..3276: a negative one gives the largest, 0 and 1 the smallest; a value
    // outside -31681..31681 is no size at all and gives `defaultSize`.
    [[nodiscard]] static int32_t GetFixedFontSize(int32_t halfPoints, int32_t defaultSize) noexcept;

    // Layout factors.
    // How far a space of `spaceWidth` may shrink in the font: from the ratio table (under "{0} Bold"
    // for a bold request, then the family name; 0 when absent), or from the font's own ratio of half
    // its average character width to its space width.
    [[nodiscard]] static int32_t GetSpaceShrinkability(int32_t spaceWidth, const DrFont& font,
                                                       bool useRatioTable);
    // The table's shrink ratio in thousandths; 0 for a name not in it.
    [[nodiscard]] static int32_t GetRatio(const String& name);
    // 0.15 when `useDefault` is set or the family has no factor of its own.
    [[nodiscard]] static float GetFontSubscriptOffsetFactor(const String& familyName, bool useDefault);
    [[nodiscard]] static float GetFontSuperscriptOffsetFactor() noexcept { return -0.303f; }

    // The built-in last-resort face, parsed anew at each call (callers keep it).
    [[nodiscard]] static Ref<Fonts::TTFont> LoadLastResortFontFromResources();

    // Font sizes in half points: one point is the smallest, the largest a two-byte size field
    // holds in the file formats is 1638 points.
    static constexpr int32_t kMinFontSize = 2;
    static constexpr int32_t kMaxFontSize = 3276;
    // Beyond this a value is garbage rather than an oversized font.
    static constexpr int32_t kMaxFixableFontSize = 31681;
    static constexpr std::u16string_view kLastResortFontResource = u"Fanwood";
};

}  // namespace Quiren
