#include "base/platform/NumberFormatter.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/platform/NumberFormatterCustom.h"
#include "base/platform/SystemPal.h"

namespace Quiren {

using Common::IChar;
using Common::IString;
using Common::IStringBehaviour;
using Common::IStringBuilder;

namespace {

constexpr int32_t kDefaultPrecision = 15;

// One formatter per thread, reused so that formatting allocates little. Taking it empties the
// slot, so a nested call (from a string behaviour) gets its own; an error loses the object.
thread_local std::unique_ptr<NumberFormatter> threadSlot;

std::unique_ptr<NumberFormatter> GetInstance() {
    if (threadSlot)
        return std::move(threadSlot);
    return std::make_unique<NumberFormatter>();
}

void Release(std::unique_ptr<NumberFormatter> formatter) {
    threadSlot = std::move(formatter);
}

// The picture position of the first `c` outside apostrophe literals; -1 when none. Only the
// apostrophe delimits literals here, and a backslash does not escape it.
int32_t IndexOfExcludingLiterals(const IString* picture, char16_t c) {
    bool inLiteral = false;
    for (int32_t i = 0, n = picture->Length(); i < n; ++i) {
        char16_t unit = picture->Item(i)->ToSystemChar();
        if (unit == u'\'') {
            inLiteral = !inLiteral;
            continue;
        }
        if (!inLiteral && unit == c)
            return i;
    }
    return -1;
}

bool HasFormatDropOption(const IString* picture) {
    int32_t x = IndexOfExcludingLiterals(picture, u'x');
    if (x < 0)
        return false;
    auto before = [&](char16_t c) {
        int32_t at = IndexOfExcludingLiterals(picture, c);
        return at >= 0 && at < x;
    };
    return !before(u'#') && !before(u'0') && !before(u'.');
}

Ref<IString> ReplaceExcludingLiterals(const IString* picture, char16_t from, char16_t to,
                                      const IStringBehaviour* behaviour) {
    Ref<IStringBuilder> builder = behaviour->CreateBuilder(picture->Length());
    bool inLiteral = false;
    for (int32_t i = 0, n = picture->Length(); i < n; ++i) {
        IChar* c = picture->Item(i);
        char16_t unit = c->ToSystemChar();
        if (unit == u'\'')
            inLiteral = !inLiteral;
        if (!inLiteral && unit == from) {
            builder->Append(to, c);
        } else {
            builder->Append(c);
        }
    }
    return builder->ToIString();
}

// The 'x' placeholder: keep as many digits, counted from the right, as the picture has '#', and
// every other character; a sign is dropped unless the picture starts with one.
Ref<IString> DropDigits(const IString* picture, const IString* text, double value,
                        const IStringBehaviour* behaviour) {
    int32_t sharps = 0;
    for (int32_t i = 0, n = picture->Length(); i < n; ++i)
        if (picture->Item(i)->ToSystemChar() == u'#')
            ++sharps;
    char16_t first = picture->Length() > 0 ? picture->Item(0)->ToSystemChar() : u'\0';
    int32_t start = first != u'-' && first != u'+' && value < 0 && text->Length() > 0 ? 1 : 0;
    std::vector<IChar*> kept;
    int32_t keptDigits = 0;
    for (int32_t i = text->Length() - 1; i >= start; --i) {
        IChar* c = text->Item(i);
        bool digit = u_isdigit(c->ToSystemChar());
        if (digit && keptDigits >= sharps)
            continue;
        if (digit)
            ++keptDigits;
        kept.push_back(c);
    }
    Ref<IStringBuilder> builder = behaviour->CreateBuilder(static_cast<int32_t>(kept.size()));
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        builder->Append(*it);
    return builder->ToIString();
}

}  // namespace

Ref<IString> NumberFormatter::NumberToString(const IString* picture, double value,
                                             const CultureInfo* provider, int32_t options,
                                             const IStringBehaviour* behaviour) {
    if (!picture)
        throw ArgumentNullException(u"format");
    bool drop = HasFormatDropOption(picture);
    Ref<IString> rewritten = ReplaceExcludingLiterals(picture, u'x', u'#', behaviour);
    std::unique_ptr<NumberFormatter> formatter = GetInstance();
    formatter->Init(behaviour->IsNullOrEmpty(rewritten.Get()), value);
    const CultureInfo* culture = provider ? provider : Common::SystemPal::GetCurrentCulture();
    const NumberFormatInfo& info = culture->NumberFormat();
    Ref<IString> result;
    if (formatter->isNaN_) {
        result = behaviour->CreateString(info.NaNSymbol);
    } else if (formatter->isInfinity_) {
        result = behaviour->CreateString(formatter->isPositive_ ? info.PositiveInfinitySymbol
                                                                : info.NegativeInfinitySymbol);
    } else if (!formatter->isCustom_) {
        result = behaviour->CreateString(String(formatter->FormatGeneral(info)));
    } else {
        result = formatter->FormatCustom(rewritten.Get(), info, options, behaviour);
    }
    Release(std::move(formatter));
    return drop ? DropDigits(rewritten.Get(), result.Get(), value, behaviour) : result;
}

void NumberFormatter::SetZero() noexcept {
    digitCount_ = 0;
    decimalPointPosition_ = 1;
    isPositive_ = true;
}

void NumberFormatter::Init(bool isGeneral, double value) {
    inputValue_ = value;
    isNaN_ = isInfinity_ = false;
    isCustom_ = !isGeneral;
    uint64_t bits = std::bit_cast<uint64_t>(value);
    isPositive_ = (bits >> 63) == 0;
    if ((bits & 0x7FFFFFFFFFFFFFFFull) == 0) {
        SetZero();
        return;
    }
    if (((bits >> 52) & 0x7FF) == 0x7FF) {
        isNaN_ = (bits & 0xFFFFFFFFFFFFFull) != 0;
        isInfinity_ = !isNaN_;
        return;
    }
    // 17 correctly rounded significant digits, "d.dddddddddddddddde+XX".
    char text[40];
    std::to_chars_result r =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 16);
    int32_t exponent = 0;
    std::from_chars(text[19] == '+' ? text + 20 : text + 19, r.ptr, exponent);
    decimalPointPosition_ = exponent + 1;
    digits_[0] = text[0];
    for (int32_t i = 1; i < kDefaultPrecision; ++i)
        digits_[i] = text[i + 1];
    digitCount_ = kDefaultPrecision;
    // Half up from 17 to 15 digits.
    if (text[kDefaultPrecision + 1] >= '5')
        AddOneToLastDigit();
    RemoveTrailingZeros();
}

void NumberFormatter::AddOneToLastDigit() noexcept {
    int32_t i = digitCount_ - 1;
    while (i >= 0 && digits_[i] == '9')
        digits_[i--] = '0';
    if (i >= 0) {
        ++digits_[i];
        return;
    }
    // A carry out of the top digit: the number gains a digit in front.
    digits_[0] = '1';
    digitCount_ = 1;
    ++decimalPointPosition_;
}

void NumberFormatter::RemoveTrailingZeros() noexcept {
    while (digitCount_ > 0 && digits_[digitCount_ - 1] == '0')
        --digitCount_;
    if (digitCount_ == 0)
        SetZero();
}

// A picture of a billion percent signs must not wrap the position around: it is kept well inside
// the int range, which no real text reaches anyway.
constexpr int64_t kPositionLimit = 1 << 30;

void NumberFormatter::Multiply10(int32_t n) noexcept {
    if (n > 0 && !IsZero())
        decimalPointPosition_ =
            static_cast<int32_t>(std::min<int64_t>(int64_t{decimalPointPosition_} + n, kPositionLimit));
}

void NumberFormatter::Divide10(int32_t n) noexcept {
    if (n > 0 && !IsZero())
        decimalPointPosition_ =
            static_cast<int32_t>(std::max<int64_t>(int64_t{decimalPointPosition_} - n, -kPositionLimit));
}

void NumberFormatter::RoundDecimal(int32_t decimals) noexcept {
    RoundBits(digitCount_ - decimalPointPosition_ - decimals);
}

void NumberFormatter::RoundBits(int32_t drop) noexcept {
    if (drop <= 0)
        return;
    if (drop > digitCount_) {
        SetZero();
        return;
    }
    int32_t keep = digitCount_ - drop;
    bool up = digits_[keep] >= '5';
    digitCount_ = keep;
    if (up)
        AddOneToLastDigit();
    RemoveTrailingZeros();
}

char16_t NumberFormatter::DigitAt(int32_t index) const noexcept {
    return index >= 0 && index < digitCount_ ? static_cast<char16_t>(digits_[index]) : u'0';
}

std::u16string NumberFormatter::FormatGeneral(const NumberFormatInfo& info) const {
    std::u16string out;
    if (!isPositive_)
        out.append(info.NegativeSign.View());
    if (decimalPointPosition_ > 15 || decimalPointPosition_ < -3) {
        out.push_back(DigitAt(0));
        if (digitCount_ > 1) {
            out.append(info.NumberDecimalSeparator.View());
            for (int32_t i = 1; i < digitCount_; ++i)
                out.push_back(DigitAt(i));
        }
        AppendExponent(out, decimalPointPosition_ - 1, 2, info);
        return out;
    }
    if (decimalPointPosition_ <= 0)
        out.push_back(u'0');
    for (int32_t i = 0; i < decimalPointPosition_; ++i)
        out.push_back(DigitAt(i));
    int32_t decimals = digitCount_ - decimalPointPosition_;
    if (decimals > 0) {
        out.append(info.NumberDecimalSeparator.View());
        for (int32_t i = 0; i < decimals; ++i)
            out.push_back(DigitAt(decimalPointPosition_ + i));
    }
    return out;
}

void NumberFormatter::AppendExponent(std::u16string& out, int32_t exponent, int32_t minDigits,
                                     const NumberFormatInfo& info) const {
    out.push_back(u'E');
    out.append(exponent >= 0 ? info.PositiveSign.View() : info.NegativeSign.View());
    int32_t magnitude = exponent >= 0 ? exponent : -exponent;
    std::u16string digits;
    for (int32_t m = magnitude; m > 0; m /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + m % 10));
    if (static_cast<int32_t>(digits.size()) < minDigits)
        out.append(minDigits - digits.size(), u'0');
    out.append(digits);
}

Ref<IString> NumberFormatter::FormatCustom(const IString* picture, const NumberFormatInfo& info,
                                           int32_t options, const IStringBehaviour* behaviour) {
    return NumberFormatterCustom(*this, picture, info, options, behaviour).Format();
}

}  // namespace Quiren
