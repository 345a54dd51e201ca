#include "text/unicode/CharacterClassifier.h"

#include <unicode/uchar.h>

#include "text/unicode/UnicodeCharacterDataResolver.h"

namespace Quiren {

bool CharacterClassifier::IsDecimalDigit(char16_t ch) noexcept {
    return u_charType(ch) == U_DECIMAL_DIGIT_NUMBER;
}

bool CharacterClassifier::IsLetter(char16_t ch) noexcept {
    UnicodeGeneralCategory category = UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(ch);
    return category == UnicodeGeneralCategory::Lu || category == UnicodeGeneralCategory::Ll;
}

bool CharacterClassifier::IsPunctuation(char16_t ch) noexcept {
    UnicodeGeneralCategory category = UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(ch);
    return category >= UnicodeGeneralCategory::Ps && category <= UnicodeGeneralCategory::Po;
}

}  // namespace Quiren
