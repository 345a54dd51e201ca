#include "model/formatting/EastAsianWidthResolver.h"

#include "text/locale/LocaleClassifier.h"

namespace Quiren::Tarnel {

bool EastAsianWidthResolver::IsWideEastAsianWidth(char16_t ch) noexcept {
    switch (ch) {
        case 0xA1:
        case 0xA4:
        case 0xA7:
        case 0xA8:
        case 0xAA:
        case 0xAD:
        case 0xAF:
        case 0xB0:
        case 0xB1:
        case 0xB2:
        case 0xB3:
        case 0xB4:
        case 0xB6:
        case 0xB7:
        case 0xB8:
        case 0xB9:
        case 0xBA:
        case 0xBC:
        case 0xBD:
        case 0xBE:
        case 0xBF:
        case 0xD7:
        case 0xF7:
            return true;
        default:
            return IsNarrowEastAsianWidthNonAsianLocale(ch);
    }
}

bool EastAsianWidthResolver::IsNarrowEastAsianWidthNonAsianLocale(char16_t ch) noexcept {
    switch (ch) {
        case 0xE0:
        case 0xE1:
        case 0xE8:
        case 0xE9:
        case 0xEA:
        case 0xEC:
        case 0xED:
        case 0xF2:
        case 0xF3:
        case 0xF9:
        case 0xFA:
        case 0xFC:
            return true;
        default:
            return false;
    }
}

int32_t EastAsianWidthResolver::GetEastAsianWidth(char16_t ch, int32_t localeId) noexcept {
    if (ch < 0xA0 || ch > 0xFF)
        return kWide;
    if (!IsWideEastAsianWidth(ch))
        return kNarrow;
    const bool asianOrUnset = localeId == kNoLocale || LocaleClassifier::IsChineseOrJapanese(localeId);
    return !asianOrUnset && IsNarrowEastAsianWidthNonAsianLocale(ch) ? kNarrow : kWide;
}

}  // namespace Quiren::Tarnel
