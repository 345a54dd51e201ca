// The East Asian width of the Latin-1 supplement, which decides whether a run hinted as East
// Asian shows such a character with its East Asian font (wide) or not (narrow).
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {

class EastAsianWidthResolver {
public:
    EastAsianWidthResolver() = delete;

    static constexpr int32_t kWide = 0;
    static constexpr int32_t kNarrow = 1;
    // The locale identifier that means no locale is set.
    static constexpr int32_t kNoLocale = 1024;

    // kWide or kNarrow. Characters outside U+00A0-U+00FF give kWide. Inside, the ambiguous
    // characters are wide; the accented vowels among them are narrow unless the locale is
    // Chinese, Japanese or not set.
    [[nodiscard]] static int32_t GetEastAsianWidth(char16_t ch, int32_t localeId) noexcept;
    [[nodiscard]] static bool IsWideCharacter(char16_t ch, int32_t localeId) noexcept {
        return GetEastAsianWidth(ch, localeId) == kWide;
    }
    // The ambiguous-width characters of the supplement.
    [[nodiscard]] static bool IsWideEastAsianWidth(char16_t ch) noexcept;
    // The accented vowels that are narrow outside Chinese and Japanese locales.
    [[nodiscard]] static bool IsNarrowEastAsianWidthNonAsianLocale(char16_t ch) noexcept;
};

}  // namespace Quiren::Tarnel
