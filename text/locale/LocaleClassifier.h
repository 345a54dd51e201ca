// `LocaleClassifier`: which family a Windows language id belongs to (Latin, Cyrillic, Chinese,
// Japanese, Korean, Arabic, Hebrew) and whether it is known at all. Exact ids unless a test says
// otherwise; nothing fails.
#pragma once

#include <cstdint>

namespace Quiren {

class LocaleClassifier {
public:
    LocaleClassifier() = delete;

    static constexpr bool IsChineseSimplified(int32_t id) noexcept { return id == 2052 || id == 4100; }
    static constexpr bool IsChineseTraditional(int32_t id) noexcept {
        return id == 1028 || id == 3076 || id == 5124;
    }
    static constexpr bool IsChinese(int32_t id) noexcept {
        return IsChineseSimplified(id) || IsChineseTraditional(id);
    }
    static constexpr bool IsJapanese(int32_t id) noexcept { return id == 17 || id == 1041; }
    // Chinese in every region, and Japanese.
    static constexpr bool IsChineseOrJapanese(int32_t id) noexcept { return IsChinese(id) || IsJapanese(id); }
    static constexpr bool IsKorean(int32_t id) noexcept { return id == 18 || id == 1042; }
    static constexpr bool IsCjk(int32_t id) noexcept { return IsChineseOrJapanese(id) || IsKorean(id); }
    static constexpr bool IsHebrew(int32_t id) noexcept { return id == 13 || id == 1037; }
    // The Arabic, Persian and Urdu families, by the id's low eight bits (not the ten-bit primary
    // language), so 0x1001 counts.
    static constexpr bool IsArabic(int32_t id) noexcept {
        const int32_t low = id & 0xFF;
        return low == 1 || low == 41 || low == 32;
    }
    static bool IsCyrillic(int32_t id) noexcept;
    static bool IsLatin(int32_t id) noexcept;
    static bool IsDefined(int32_t id) noexcept;
    // Whether the current thread's culture is Arabic (two-letter language name "ar").
    static bool IsArabicCurrentCulture();
};

}  // namespace Quiren
