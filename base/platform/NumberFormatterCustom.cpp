#include "base/platform/NumberFormatterCustom.h"

#include <algorithm>
#include <climits>

#include "base/platform/NumberFormattingOptions.h"

namespace Quiren {

using Common::IChar;
using Common::IString;
using Common::IStringBuilder;

namespace {

// The source of the character written at `index` of a builder of `length` digits: digits line up
// with the placeholders from the right, and surplus leading digits take the first placeholder.
IChar* ResolveSourceChar(const std::vector<IChar*>& sources, int32_t index, int32_t length) {
    if (sources.empty())
        return nullptr;
    int32_t size = static_cast<int32_t>(sources.size());
    int32_t at = std::max(index + size - length, 0);
    return at < size ? sources[static_cast<size_t>(at)] : nullptr;
}

bool IsZeroOnly(const IStringBuilder& builder) {
    for (int32_t i = 0, n = builder.Length(); i < n; ++i) {
        char16_t c = builder.Item(i)->ToSystemChar();
        if (c >= u'1' && c <= u'9')
            return false;
    }
    return true;
}

bool HasNonZeroFrom(const IStringBuilder& builder, int32_t start) {
    for (int32_t i = start, n = builder.Length(); i < n; ++i)
        if (builder.Item(i)->ToSystemChar() != u'0')
            return true;
    return false;
}

void ZeroTrimEnd(IStringBuilder& builder) {
    int32_t length = builder.Length();
    while (length > 0 && builder.Item(length - 1)->ToSystemChar() == u'0')
        --length;
    builder.SetLength(length);
}

}  // namespace

// The state of the group separators while the integer digits are written from the left.
struct NumberFormatterCustom::Grouping {
    const std::vector<int32_t>& sizes;
    bool on = false;
    int32_t remaining = 0;
    int32_t index = 0;
    int32_t counter = 0;

    Grouping(const std::vector<int32_t>& groupSizes, bool useGroup, int32_t length) : sizes(groupSizes) {
        if (!useGroup || sizes.empty())
            return;
        int32_t total = 0;
        for (size_t i = 0; i < sizes.size(); ++i) {
            total += sizes[i];
            if (total <= length)
                index = static_cast<int32_t>(i);
        }
        int32_t size = sizes[static_cast<size_t>(index)];
        int32_t fraction = length > total ? length - total : 0;
        if (size == 0) {
            while (index >= 0 && sizes[static_cast<size_t>(index)] == 0)
                --index;
            if (index < 0)
                return;  // only zero sizes: no grouping at all
            size = fraction > 0 ? fraction : sizes[static_cast<size_t>(index)];
        }
        if (size <= 0)
            return;
        if (fraction == 0) {
            counter = size;
        } else {
            index += fraction / size;
            counter = fraction % size;
            if (counter == 0) {
                counter = size;
            } else {
                ++index;
            }
        }
        on = true;
        remaining = length;
        groupSize = size;
    }

    // After a digit: true when a separator follows it.
    bool AfterDigit() {
        if (!on || --remaining <= 0 || --counter != 0)
            return false;
        --index;
        if (index >= 0 && index < static_cast<int32_t>(sizes.size()))
            groupSize = sizes[static_cast<size_t>(index)];
        counter = groupSize;
        return true;
    }

    int32_t groupSize = 0;
};

void NumberFormatterCustom::GetActiveSection(bool zero) {
    int32_t lens[3] = {0, 0, 0};
    int32_t count = 0;
    int32_t lastPos = 0;
    bool quoted = false;
    int32_t length = picture_->Length();
    for (int32_t i = 0; i < length && count < 3; ++i) {
        char16_t c = At(i);
        bool escaped = i > 0 && At(i - 1) == u'\\';
        if ((c == u'"' || c == u'\'') && !escaped) {
            quoted = !quoted;
        } else if (c == u';' && !quoted && !escaped) {
            lens[count++] = i - lastPos;
            lastPos = i + 1;
        }
    }
    auto choose = [&](int32_t offset, int32_t sectionLength) {
        offset_ = offset;
        length_ = sectionLength;
    };
    if (count == 0)
        return choose(0, length);
    bool positive = f_.isPositive_;
    if (count == 1) {
        if (positive || zero || lens[0] + 1 >= length)
            return choose(0, lens[0]);
        f_.isPositive_ = true;
        return choose(lens[0] + 1, length - lens[0] - 1);
    }
    if (zero) {
        int32_t third = lens[0] + lens[1] + 2;
        return choose(third, count == 2 ? length - third : lens[2]);
    }
    if (positive || lens[1] == 0)
        return choose(0, lens[0]);
    f_.isPositive_ = true;
    choose(lens[0] + 1, lens[1]);
}

void NumberFormatterCustom::Parse() {
    char16_t literal = 0;
    bool decimalArea = false;
    bool leadingSharp = true;
    int32_t commas = 0;
    for (int32_t i = offset_, end = offset_ + length_; i < end; ++i) {
        IChar* source = picture_->Item(i);
        char16_t c = source->ToSystemChar();
        if (literal != 0) {
            if (c == literal)
                literal = 0;
            continue;
        }
        switch (c) {
            case u'"':
            case u'\'':
                literal = c;
                continue;
            case u'\\':
                ++i;
                continue;
            case u'.':
                if (!decimalArea)
                    c_.decimalPointPos = i;
                decimalArea = true;
                continue;
            case u',':
                ++commas;
                continue;
            case u'%':
                ++c_.percents;
                continue;
            case u'\u2030':
                ++c_.permilles;
                continue;
            case u'+':
            case u'-':
                c_.hasSignPlaceholder = true;
                continue;
            case u'#':
                if (!decimalArea && leadingSharp)
                    ++c_.integerHeadSharpDigits;
                if (decimalArea)
                    ++c_.decimalTailSharpDigits;
                break;
            case u'0':
                leadingSharp = false;
                if (decimalArea)
                    c_.decimalTailSharpDigits = 0;
                break;
            default:
                continue;
        }
        // A digit placeholder.
        if (decimalArea) {
            ++c_.decimalDigits;
            c_.decimalSources.push_back(source);
        } else {
            ++c_.integerDigits;
            c_.integerSources.push_back(source);
        }
        if (commas > 0)
            c_.useGroup = true;
        commas = 0;
    }
    if (c_.decimalDigits == 0)
        c_.decimalPointPos = -1;
    c_.dividePlaces = static_cast<int32_t>(std::min<int64_t>(3 * int64_t{commas}, INT32_MAX));
}

void NumberFormatterCustom::AppendIntegerString(IStringBuilder& builder) const {
    int32_t length = f_.decimalPointPosition_;
    if (length <= 0) {
        IChar* last = c_.integerSources.empty() ? nullptr : c_.integerSources.back();
        builder.Append(u'0', last);
        return;
    }
    for (int32_t i = 0; i < length; ++i)
        builder.Append(f_.DigitAt(i), ResolveSourceChar(c_.integerSources, i, length));
}

void NumberFormatterCustom::AppendDecimalString(IStringBuilder& builder) const {
    int32_t count = std::min(f_.digitCount_ - f_.decimalPointPosition_, c_.decimalDigits);
    for (int32_t i = 0; i < count; ++i)
        builder.Append(f_.DigitAt(f_.decimalPointPosition_ + i),
                       ResolveSourceChar(c_.decimalSources, i, count));
}

void NumberFormatterCustom::PadIntegers(IStringBuilder& builder) const {
    int32_t missing = c_.integerDigits - c_.integerHeadSharpDigits - builder.Length();
    if (missing > 0)
        builder.Insert(0, u"0", missing, c_.integerSources);
    if (c_.integerDigits == c_.integerHeadSharpDigits && IsZeroOnly(builder))
        builder.SetLength(0);
}

void NumberFormatterCustom::FixDecimals(IStringBuilder& builder) const {
    ZeroTrimEnd(builder);
    int32_t wanted = c_.decimalDigits - c_.decimalTailSharpDigits;
    for (int32_t i = builder.Length(); i < wanted; ++i) {
        IChar* source = i < static_cast<int32_t>(c_.decimalSources.size())
                            ? c_.decimalSources[static_cast<size_t>(i)]
                            : nullptr;
        builder.Append(u'0', source);
    }
    if (builder.Length() > c_.decimalDigits)
        builder.SetLength(c_.decimalDigits);
}

Ref<IString> NumberFormatterCustom::Format() {
    bool zero = f_.IsZero();  // before rounding: a value that only rounds to zero keeps its section
    GetActiveSection(zero);
    if (length_ == 0)
        return f_.isPositive_ ? behaviour_->EmptyString() : behaviour_->CreateString(info_.NegativeSign);
    Parse();
    Ref<IStringBuilder> integers = behaviour_->CreateBuilder(2 * c_.integerDigits);
    Ref<IStringBuilder> decimals = behaviour_->CreateBuilder(2 * c_.decimalDigits);
    // Counts come from the picture; scaled in 64 bits so that a hostile picture cannot wrap them.
    auto clampToInt = [](int64_t n) { return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)); };
    if (c_.percents > 0)
        f_.Multiply10(clampToInt(2 * int64_t{c_.percents}));
    if (c_.permilles > 0)
        f_.Multiply10(clampToInt(3 * int64_t{c_.permilles}));
    if (c_.dividePlaces > 0)
        f_.Divide10(c_.dividePlaces);
    f_.RoundDecimal(c_.decimalDigits);
    if (c_.integerDigits > 0)
        AppendIntegerString(*integers);
    AppendDecimalString(*decimals);
    PadIntegers(*integers);
    FixDecimals(*decimals);
    return WriteSection(*integers, *decimals);
}

Ref<IString> NumberFormatterCustom::WriteSection(const IStringBuilder& integers,
                                                 const IStringBuilder& decimals) {
    Ref<IStringBuilder> out = behaviour_->CreateBuilder();
    bool signPending = !f_.isPositive_ && !c_.hasSignPlaceholder;
    bool ignoreUnmatched = NumberFormattingOptionsUtil::HasIgnoreUnmatchedDigitPlaceholder(options_);
    int32_t intLength = integers.Length();
    Grouping grouping(info_.NumberGroupSizes, c_.useGroup, intLength);
    char16_t literal = 0;
    bool integerArea = true;
    int32_t placeholders = 0, intIndex = 0, decIndex = 0;
    double input = f_.inputValue_;
    for (int32_t i = offset_, end = offset_ + length_; i < end; ++i) {
        IChar* source = picture_->Item(i);
        char16_t c = source->ToSystemChar();
        if (literal != 0) {
            if (c == literal) {
                literal = 0;
            } else {
                out->Append(source);
            }
            continue;
        }
        switch (c) {
            case u'\\':
                if (++i < end)
                    out->Append(picture_->Item(i));
                break;
            case u'"':
            case u'\'':
                literal = c;
                break;
            case u'#':
            case u'0':
                if (!integerArea) {
                    if (c == u'0' ? decIndex < decimals.Length() : HasNonZeroFrom(decimals, decIndex)) {
                        out->Append(decimals.Item(decIndex++));
                    } else if (c == u'#') {
                        bool firstZero = f_.IsZero() && decIndex == 0;
                        out->Append(firstZero ? u'0' : u' ', source);
                        if (firstZero)
                            ++decIndex;
                    }
                    break;
                }
                if (signPending) {
                    out->Append(info_.NegativeSign.View(), source);
                    signPending = false;
                }
                ++placeholders;
                if (c_.integerDigits - placeholders < intLength + intIndex || c == u'0') {
                    while (c_.integerDigits - placeholders + intIndex < intLength) {
                        out->Append(integers.Item(intIndex++));
                        if (grouping.AfterDigit())
                            out->Append(info_.NumberGroupSeparator.View(), source);
                    }
                } else if (!ignoreUnmatched) {
                    out->Append(u' ', source);
                }
                break;
            case u'.':
                if (i == c_.decimalPointPos && c_.decimalDigits > 0) {
                    while (intIndex < intLength)
                        out->Append(integers.Item(intIndex++));
                }
                out->Append(info_.NumberDecimalSeparator.View(), source);
                integerArea = false;
                break;
            case u',':
                break;
            case u'%':
                out->Append(info_.PercentSymbol.View(), source);
                break;
            case u'\u2030':
                out->Append(info_.PerMilleSymbol.View(), source);
                break;
            case u'+':
                out->Append(input > 0 ? u'+' : (input < 0 ? u'-' : u' '), source);
                break;
            case u'-':
                out->Append(input < 0 ? u'-' : u' ', source);
                break;
            default:
                out->Append(source);
                break;
        }
    }
    return out->ToIString();
}

}  // namespace Quiren
