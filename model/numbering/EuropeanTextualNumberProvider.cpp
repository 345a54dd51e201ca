#include "model/numbering/EuropeanTextualNumberProvider.h"

#include "base/core/Exceptions.h"

namespace Quiren::Numbering {

void EuropeanTextualNumberProvider::AppendHundred(StringBuilder& b, int32_t remainder, int32_t hundreds,
                                                  const GroupArgs& a) {
    if (remainder == 0)
        return;
    if (remainder < 20) {
        AppendHundredFirst19(b, remainder, hundreds, a);
        return;
    }
    int32_t tens = remainder / 10;
    int32_t ones = remainder % 10;
    if (ones == 0)
        AppendHundredTen(b, tens, hundreds, a);
    else
        AppendHundredOther(b, tens, ones, hundreds, a);
}

void EuropeanTextualNumberProvider::AppendHundredFirst19(StringBuilder& b, int32_t value,
                                                         int32_t /*hundreds*/, const GroupArgs& a) {
    std::u16string_view word = value == 1 && IsGerman() && a.cardinal && !a.isMultiplier
                                   ? std::u16string_view(u"eins")
                                   : GetNumeralFirst19(value, a.cardinal);
    AppendWord(
        b, word, true,
        RequireHundredSpecialSeparator(a.cardinal, a.hasPreceding) ? SeparatorTensOnes() : Separator());
}

void EuropeanTextualNumberProvider::AppendHundredTen(StringBuilder& b, int32_t tens, int32_t /*hundreds*/,
                                                     const GroupArgs& a) {
    AppendWord(b, GetNumeralTen(tens, a.cardinal), true);
}

void EuropeanTextualNumberProvider::AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones,
                                                       int32_t /*hundreds*/, const GroupArgs& a) {
    std::u16string_view joiner = a.cardinal || IsGerman() ? SeparatorTensOnes() : Separator();
    std::u16string word;
    if (IsGerman()) {
        word.append(GetNumeralFirst19(ones, true)).append(joiner).append(GetNumeralTen(tens, a.cardinal));
    } else {
        word.append(GetNumeralTen(tens, a.cardinal))
            .append(joiner)
            .append(GetNumeralFirst19(ones, a.cardinal));
    }
    AppendWord(
        b, word, true,
        RequireHundredSpecialSeparator(a.cardinal, a.hasPreceding) ? SeparatorHundredsTens() : Separator());
}

void EuropeanTextualNumberProvider::AppendThousandsOrdinalSuffix(StringBuilder& b) {
    b.Append(ThousandsOrdinalSuffix());
}

bool EuropeanTextualNumberProvider::UseThousandSeparator(bool cardinal, int32_t value,
                                                         const std::vector<int32_t>& /*groups*/,
                                                         int32_t /*groupIndex*/) {
    return cardinal || !MergeOrdinalThousands(value);
}

void EuropeanTextualNumberProvider::AppendWord(StringBuilder& b, std::u16string_view word, bool useSeparator,
                                               std::u16string_view separator) {
    if (useSeparator && b.Length() > 0)
        b.Append(separator);
    b.Append(word);
}

std::u16string_view EuropeanTextualNumberProvider::GetNumeralFirst19(int32_t value, bool cardinal) {
    Words table = cardinal ? CardinalFirst19() : OrdinalFirst19();
    if (value < 1 || static_cast<size_t>(value) > table.size())
        throw IndexOutOfRangeException();
    return table[static_cast<size_t>(value - 1)];
}

std::u16string_view EuropeanTextualNumberProvider::GetNumeralTen(int32_t tens, bool cardinal) {
    Words table = cardinal ? CardinalTens() : OrdinalTens();
    if (tens < 2 || static_cast<size_t>(tens - 1) > table.size())
        throw IndexOutOfRangeException();
    return table[static_cast<size_t>(tens - 2)];
}

bool EuropeanTextualNumberProvider::IsLastNonZeroThousand(const std::vector<int32_t>& groups,
                                                          int32_t groupIndex) {
    for (int32_t i = 0; i < groupIndex && static_cast<size_t>(i) < groups.size(); ++i)
        if (groups[static_cast<size_t>(i)] != 0)
            return false;
    return true;
}

std::u16string EuropeanTextualNumberProvider::BigNumeralAt(Words table, int32_t thousandIndex) {
    if (thousandIndex < 1 || static_cast<size_t>(thousandIndex) > table.size())
        throw IndexOutOfRangeException();
    return std::u16string(table[static_cast<size_t>(thousandIndex - 1)]);
}

}  // namespace Quiren::Numbering
