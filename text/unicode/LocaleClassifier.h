// Classes of Windows locale identifiers that change how characters are shown.
#pragma once

#include <cstdint>

namespace Quiren {

class LocaleClassifier {
public:
    LocaleClassifier() = delete;

    // Whether the locale's primary language (the low ten bits) is Chinese (0x04) or Japanese
    // (0x11), whatever its region: Chinese Simplified and Traditional, Hong Kong, Macao,
    // Singapore, Japanese.
    static constexpr bool IsChineseOrJapanese(int32_t localeId) noexcept {
        const int32_t primaryLanguage = localeId & 0x3FF;
        return primaryLanguage == kChinese || primaryLanguage == kJapanese;
    }

private:
    static constexpr int32_t kChinese = 0x04;
    static constexpr int32_t kJapanese = 0x11;
};

}  // namespace Quiren
