// The shared algorithm of spelled-out numbers in European languages: a number is cut into groups
// of three digits, each group is spelled as hundreds and a remainder below 100, and every group
// above the units is followed by its big numeral (thousand, million, milliard). Each language
// derives from this class and replaces tables, separators and the steps where its grammar differs.
// Providers hold no state; their word tables are constexpr.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/core/StringBuilder.h"

namespace Quiren::Numbering {

using Words = std::span<const std::u16string_view>;

// The flags that travel with the digits being written.
struct GroupArgs {
    // Cardinal (true) or ordinal forms for the digits being written; true for every multiplier.
    bool cardinal = true;
    // Text already precedes these digits.
    bool hasPreceding = false;
    // The group is the multiplier of a big numeral.
    bool isMultiplier = false;
    // The whole number is spelled as a cardinal.
    bool numberIsCardinal = true;
    // The whole number's groups, least significant first, and the index of this one.
    const std::vector<int32_t>* groups = nullptr;
    int32_t groupIndex = 0;
};

class EuropeanTextualNumberProvider {
public:
    EuropeanTextualNumberProvider() = default;
    EuropeanTextualNumberProvider(const EuropeanTextualNumberProvider&) = delete;
    EuropeanTextualNumberProvider& operator=(const EuropeanTextualNumberProvider&) = delete;
    virtual ~EuropeanTextualNumberProvider() = default;

    // The remainder 0-99 of a group, after its hundreds digit (0-9).
    virtual void AppendHundred(StringBuilder& b, int32_t remainder, int32_t hundreds, const GroupArgs& a);
    virtual void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t hundreds, const GroupArgs& a);
    virtual void AppendHundredTen(StringBuilder& b, int32_t tens, int32_t hundreds, const GroupArgs& a);
    virtual void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t hundreds,
                                    const GroupArgs& a);
    virtual void AppendHundreds(StringBuilder& b, int32_t digit, bool hasTensAfter, const GroupArgs& a) = 0;
    virtual void AppendThousandsOrdinalSuffix(StringBuilder& b);
    virtual bool MergeOrdinalThousands(int32_t /*value*/) { return false; }
    virtual bool UseThousandSeparator(bool cardinal, int32_t value, const std::vector<int32_t>& groups,
                                      int32_t groupIndex);
    virtual std::u16string_view ThousandsOrdinalSuffix() = 0;
    virtual bool IncludeOneInBigNumbers() = 0;
    virtual bool IsGerman() { return false; }
    virtual std::u16string_view Separator() { return u" "; }
    virtual std::u16string_view SeparatorTensOnes() { return u"-"; }
    virtual std::u16string_view SeparatorHundredsTens() { return u" "; }
    virtual bool IncludeThousandsWord(int64_t /*number*/) { return true; }
    virtual bool IsFirstLetterAlwaysUppercase() { return false; }
    virtual std::u16string_view And() = 0;
    virtual std::u16string_view Zero(bool cardinal) = 0;
    // The word for 1000^thousandIndex. An index past the language's words raises the language's
    // error (index-out-of-range, or argument-out-of-range naming "thousandIndex").
    virtual std::u16string GetBigNumeral(int32_t thousandIndex, bool cardinal, int32_t value,
                                         const std::vector<int32_t>& groups) = 0;
    virtual std::u16string GetNumberPrefix(int64_t /*number*/, bool /*cardinal*/) { return {}; }
    virtual std::u16string GetNumberSuffix(int64_t /*number*/, bool /*cardinal*/) { return {}; }
    virtual Words OrdinalFirst19() = 0;
    virtual Words CardinalFirst19() = 0;
    virtual Words OrdinalTens() = 0;
    virtual Words CardinalTens() = 0;

    void AppendWord(StringBuilder& b, std::u16string_view word, bool useSeparator) {
        AppendWord(b, word, useSeparator, Separator());
    }
    // The separator goes only between words, never at the start.
    static void AppendWord(StringBuilder& b, std::u16string_view word, bool useSeparator,
                           std::u16string_view separator);
    std::u16string_view GetNumeralFirst19(int32_t value, bool cardinal);
    std::u16string_view GetNumeralTen(int32_t tens, bool cardinal);
    bool RequireHundredSpecialSeparator(bool cardinal, bool hasPreceding) {
        return cardinal && hasPreceding && !IsGerman();
    }
    // Every group below `groupIndex` is 0.
    static bool IsLastNonZeroThousand(const std::vector<int32_t>& groups, int32_t groupIndex);

protected:
    // The entry of a big-numeral table; an index past it raises the index-out-of-range error.
    static std::u16string BigNumeralAt(Words table, int32_t thousandIndex);
};

}  // namespace Quiren::Numbering
