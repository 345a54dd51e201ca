#include "text/unicode/UnicodeArabicShapingResolver.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "base/core/String.h"
#include "text/unicode/UnicodeCharacterDataResolver.h"

namespace Quiren {

namespace {

struct JoiningRange {
    char16_t first;
    char16_t last;
    ArabicJoiningType type;
};

constexpr auto kR = ArabicJoiningType::RightJoining;
constexpr auto kD = ArabicJoiningType::DualJoining;
constexpr auto kC = ArabicJoiningType::JoinCausing;
constexpr auto kU = ArabicJoiningType::NonJoining;

// Ascending, without overlaps.
constexpr JoiningRange kJoiningTypes[] = {
    {0x0600, 0x0603, kU}, {0x0608, 0x0608, kU}, {0x060B, 0x060B, kU}, {0x0621, 0x0621, kU},
    {0x0622, 0x0625, kR}, {0x0626, 0x0626, kD}, {0x0627, 0x0627, kR}, {0x0628, 0x0628, kD},
    {0x0629, 0x0629, kR}, {0x062A, 0x062E, kD}, {0x062F, 0x0632, kR}, {0x0633, 0x063F, kD},
    {0x0640, 0x0640, kC}, {0x0641, 0x0647, kD}, {0x0648, 0x0648, kR}, {0x0649, 0x064A, kD},
    {0x066E, 0x066F, kD}, {0x0671, 0x0673, kR}, {0x0674, 0x0674, kU}, {0x0675, 0x0677, kR},
    {0x0678, 0x0687, kD}, {0x0688, 0x0699, kR}, {0x069A, 0x06BF, kD}, {0x06C0, 0x06C0, kR},
    {0x06C1, 0x06C2, kD}, {0x06C3, 0x06CB, kR}, {0x06CC, 0x06CC, kD}, {0x06CD, 0x06CD, kR},
    {0x06CE, 0x06CE, kD}, {0x06CF, 0x06CF, kR}, {0x06D0, 0x06D1, kD}, {0x06D2, 0x06D3, kR},
    {0x06D5, 0x06D5, kR}, {0x06DD, 0x06DD, kU}, {0x06EE, 0x06EF, kR}, {0x06FA, 0x06FC, kD},
    {0x06FF, 0x06FF, kD}, {0x0710, 0x0710, kR}, {0x0712, 0x0714, kD}, {0x0715, 0x0719, kR},
    {0x071A, 0x071D, kD}, {0x071E, 0x071E, kR}, {0x071F, 0x0727, kD}, {0x0728, 0x0728, kR},
    {0x0729, 0x0729, kD}, {0x072A, 0x072A, kR}, {0x072B, 0x072B, kD}, {0x072C, 0x072C, kR},
    {0x072D, 0x072E, kD}, {0x072F, 0x072F, kR}, {0x074D, 0x074D, kR}, {0x074E, 0x0758, kD},
    {0x0759, 0x075B, kR}, {0x075C, 0x076A, kD}, {0x076B, 0x076C, kR}, {0x076D, 0x0770, kD},
    {0x0771, 0x0771, kR}, {0x0772, 0x0772, kD}, {0x0773, 0x0774, kR}, {0x0775, 0x0777, kD},
    {0x0778, 0x0779, kR}, {0x077A, 0x077F, kD}, {0x07CA, 0x07EA, kD}, {0x07FA, 0x07FA, kC},
    {0x200D, 0x200D, kC},
};

uint32_t FormKey(char16_t letter, LetterForm form) noexcept {
    return letter | (static_cast<uint32_t>(form) << 16);
}

// (letter, form) -> presentation form, from the tagged one-letter decompositions of the two Arabic
// presentation-form blocks.
const std::unordered_map<uint32_t, char16_t>& PresentationForms() {
    static const auto* forms = [] {
        auto* map = new std::unordered_map<uint32_t, char16_t>();
        auto add = [map](char16_t first, char16_t last) {
            for (uint32_t ch = first; ch <= last; ++ch) {
                auto unit = static_cast<char16_t>(ch);
                LetterForm form;
                switch (UnicodeCharacterDataResolver::GetUnicodeDecompositionType(unit)) {
                    case UnicodeDecompositionType::Initial:
                        form = LetterForm::Initial;
                        break;
                    case UnicodeDecompositionType::Medial:
                        form = LetterForm::Medial;
                        break;
                    case UnicodeDecompositionType::Final:
                        form = LetterForm::Final;
                        break;
                    case UnicodeDecompositionType::Isolated:
                        form = LetterForm::Isolated;
                        break;
                    default:
                        continue;
                }
                String mapping = UnicodeCharacterDataResolver::GetUnicodeDecompositionMapping(unit);
                if (mapping.Length() == 1)
                    map->insert_or_assign(FormKey(mapping[0], form), unit);
            }
        };
        add(0xFB50, 0xFDFF);
        add(0xFE70, 0xFEFF);
        return map;
    }();
    return *forms;
}

}  // namespace

ArabicJoiningType UnicodeArabicShapingResolver::GetArabicShapeJoiningType(char16_t ch) noexcept {
    const JoiningRange* end = std::end(kJoiningTypes);
    const JoiningRange* it = std::lower_bound(std::begin(kJoiningTypes), end, ch,
                                              [](const JoiningRange& r, char16_t c) { return r.last < c; });
    if (it != end && it->first <= ch)
        return it->type;
    switch (UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(ch)) {
        case UnicodeGeneralCategory::Mn:
        case UnicodeGeneralCategory::Me:
        case UnicodeGeneralCategory::Cf:
            return ArabicJoiningType::Transparent;
        default:
            return kU;
    }
}

char16_t UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(char16_t letter,
                                                                      LetterForm form) noexcept {
    const auto& forms = PresentationForms();
    auto it = forms.find(FormKey(letter, form));
    return it == forms.end() ? letter : it->second;
}

}  // namespace Quiren
