// Numbers spelled out as cardinal text ("one hundred twenty-three"), ordinal text ("one hundred
// twenty-third") and dollar text ("one hundred twenty-three and 45/100") in thirteen languages,
// chosen by a Windows language identifier; English serves every other language. The range ends at
// 999,999,999,999: a larger number raises the language's big-numeral error before any text is
// made. A negative number raises the argument-out-of-range error naming "number".
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/String.h"
#include "base/core/StringBuilder.h"
#include "model/numbering/EuropeanTextualNumberProvider.h"

namespace Quiren::Numbering {

class TextualNumber {
public:
    explicit TextualNumber(std::unique_ptr<EuropeanTextualNumberProvider> provider)
        : provider_(std::move(provider)) {}

    static String ToFullString(int64_t number, bool cardinal, bool firstLetterUpper, int32_t lcid);
    // The whole part spelled out, " and " in the language, then the cents rounded half to even
    // as "NN/100". The language is the current culture's. A NaN, infinite or out-of-range amount
    // raises the argument-out-of-range error naming "amount".
    static String ToDollarText(double amount) { return ToDollarText(amount, 0); }
    static String ToDollarText(double amount, int32_t lcid);

    static StringBuilder GetFullStringBuilder(int64_t number, bool cardinal, bool firstLetterUpper,
                                              int32_t lcid);
    static StringBuilder GetFullStringBuilder(int64_t number, bool cardinal, bool firstLetterUpper,
                                              TextualNumber& textualNumber);
    // The text of a number other than 0.
    StringBuilder ToFullStringCore(int64_t number, bool cardinal);
    void AppendThousand(StringBuilder& b, int32_t value, const GroupArgs& a);

    // The provider of the culture of the identifier (the current culture when the platform knows
    // none), or of the culture name (compared exactly).
    static std::unique_ptr<EuropeanTextualNumberProvider> GetTextualNumberProvider(int32_t lcid);
    static std::unique_ptr<EuropeanTextualNumberProvider> GetTextualNumberProvider(const String& cultureName);

    EuropeanTextualNumberProvider& Provider() { return *provider_; }

private:
    std::unique_ptr<EuropeanTextualNumberProvider> provider_;
};

}  // namespace Quiren::Numbering
