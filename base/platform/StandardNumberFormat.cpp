#include "base/platform/StandardNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace Quiren {
namespace {

// A decimal value 0.d1d2...dn x 10^pos; no digits means zero.
struct Decimal {
    std::string digits;
    int32_t pos = 0;
    bool negative = false;

    [[nodiscard]] bool IsZero() const noexcept { return digits.empty(); }
    [[nodiscard]] char16_t At(int32_t i) const noexcept {
        return i >= 0 && i < static_cast<int32_t>(digits.size())
                   ? static_cast<char16_t>(digits[static_cast<size_t>(i)])
                   : u'0';
    }
    void Trim() {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            pos = 0;
    }
    // Keeps `keep` significant digits, half away from zero.
    void RoundSignificant(int32_t keep) {
        if (keep >= static_cast<int32_t>(digits.size()))
            return;
        if (keep < 0) {
            digits.clear();
            pos = 0;
            return;
        }
        bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int32_t i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
                digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pos;
            }
        }
        Trim();
    }
    void RoundDecimals(int32_t decimals) { RoundSignificant(pos + decimals); }
};

// The exact decimal expansion of a double has at most this many significant digits (the
// subnormals near 2^-1074 reach it); a larger precision only adds zeros, which are trimmed anyway.
// The bound also sizes the text buffer: a precision from a picture ("G99") or a caller must never
// ask for more digits than it holds.
constexpr int32_t kMaxExactDigits = 767;

// `precision` 0 asks for the shortest digits that read back.
Decimal ToDecimal(double value, int32_t precision, bool isFloat = false) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    // The digits, a point, "e-324" and room to spare.
    char text[kMaxExactDigits + 16];
    std::to_chars_result r =
        precision > 0
            ? std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                            std::min(precision, kMaxExactDigits) - 1)
            : (isFloat ? std::to_chars(text, text + sizeof text, std::fabs(static_cast<float>(value)),
                                       std::chars_format::scientific)
                       : std::to_chars(text, text + sizeof text, std::fabs(value),
                                       std::chars_format::scientific));
    const char* e = std::find(text, r.ptr, 'e');
    for (const char* p = text; p < e; ++p)
        if (*p != '.')
            d.digits.push_back(*p);
    int32_t exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, r.ptr, exponent);
    d.pos = exponent + 1;
    d.Trim();
    return d;
}

void AppendExponent(std::u16string& out, char16_t letter, int32_t exponent, int32_t minDigits, bool plus,
                    const NumberFormatInfo& info) {
    out.push_back(letter);
    if (exponent < 0) {
        out.append(info.NegativeSign.View());
    } else if (plus) {
        out.append(info.PositiveSign.View());
    }
    std::u16string digits;
    for (int32_t m = std::abs(exponent); m > 0; m /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + m % 10));
    if (static_cast<int32_t>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), u'0');
    out.append(digits);
}

std::u16string LayoutGeneral(const Decimal& d, int32_t fixedLimit, const NumberFormatInfo& info) {
    std::u16string out;
    if (d.negative)
        out.append(info.NegativeSign.View());
    if (d.IsZero())
        return out + u"0";
    int32_t count = static_cast<int32_t>(d.digits.size());
    int32_t exponent = d.pos - 1;
    if (exponent > -5 && exponent < fixedLimit) {
        if (d.pos <= 0)
            out.push_back(u'0');
        for (int32_t i = 0; i < d.pos; ++i)
            out.push_back(d.At(i));
        if (count > d.pos) {
            out.append(info.NumberDecimalSeparator.View());
            for (int32_t i = 0; i < count - d.pos; ++i)
                out.push_back(d.At(d.pos + i));
        }
        return out;
    }
    out.push_back(d.At(0));
    if (count > 1) {
        out.append(info.NumberDecimalSeparator.View());
        for (int32_t i = 1; i < count; ++i)
            out.push_back(d.At(i));
    }
    AppendExponent(out, u'E', exponent, 2, true, info);
    return out;
}

// Integer digits of a decimal with group separators after every group boundary from the right.
std::u16string Grouped(const std::u16string& digits, const std::vector<int32_t>& sizes,
                       std::u16string_view separator) {
    std::vector<size_t> boundaries;  // digit counts from the right after which a separator goes
    size_t total = 0;
    for (size_t i = 0; !sizes.empty(); ++i) {
        int32_t size = sizes[std::min(i, sizes.size() - 1)];
        if (size <= 0)
            break;
        total += static_cast<size_t>(size);
        if (total >= digits.size())
            break;
        boundaries.push_back(total);
    }
    std::u16string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        out.push_back(digits[i]);
        size_t right = digits.size() - 1 - i;
        if (right > 0 && std::find(boundaries.begin(), boundaries.end(), right) != boundaries.end())
            out.append(separator);
    }
    return out;
}

std::u16string IntegerDigits(const Decimal& d) {
    std::u16string s;
    for (int32_t i = 0; i < d.pos; ++i)
        s.push_back(d.At(i));
    return s.empty() ? u"0" : s;
}

std::u16string FixedNumber(double value, int32_t decimals, bool group, const std::vector<int32_t>& sizes,
                           std::u16string_view groupSeparator, std::u16string_view decimalSeparator,
                           bool* negative) {
    Decimal d = ToDecimal(value, 15);
    d.RoundDecimals(decimals);
    *negative = d.negative && !d.IsZero();
    std::u16string out = group ? Grouped(IntegerDigits(d), sizes, groupSeparator) : IntegerDigits(d);
    if (decimals > 0) {
        out.append(decimalSeparator);
        for (int32_t i = 0; i < decimals; ++i)
            out.push_back(d.At(d.pos + i));
    }
    return out;
}

// ---- standard pictures ----

struct Section {
    std::u16string_view text;
    int32_t intPlaceholders = 0;
    int32_t minInt = 0;
    int32_t decMax = 0;
    int32_t decMin = 0;
    int32_t scaleCommas = 0;
    int32_t multiplyDigits = 0;  // 2 per '%', 3 per per-mille sign
    bool group = false;
    bool exponent = false;
    bool exponentPlus = false;
    int32_t exponentDigits = 0;
};

std::vector<std::u16string_view> SplitSections(std::u16string_view picture) {
    std::vector<std::u16string_view> sections;
    size_t start = 0;
    char16_t quote = 0;
    for (size_t i = 0; i < picture.size() && sections.size() < 2; ++i) {
        char16_t c = picture[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.push_back(picture.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(picture.substr(std::min(start, picture.size())));
    return sections;
}

// The length of an exponent marker at i ("E+00"), or 0 when the E is a literal.
size_t ExponentLength(std::u16string_view s, size_t i) {
    if (s[i] != u'E' && s[i] != u'e')
        return 0;
    size_t j = i + 1;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
        ++j;
    size_t zeros = j;
    while (zeros < s.size() && s[zeros] == u'0')
        ++zeros;
    return zeros > j ? zeros - i : 0;
}

Section ParseSection(std::u16string_view text) {
    Section s;
    s.text = text;
    bool integerPart = true;
    bool seenZero = false;
    int32_t pendingCommas = 0;
    char16_t quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (size_t n = ExponentLength(text, i); n > 0 && !s.exponent) {
            s.exponent = true;
            s.exponentPlus = text[i + 1] == u'+';
            s.exponentDigits = std::min<int32_t>(
                static_cast<int32_t>(n - 1 - ((text[i + 1] == u'+' || text[i + 1] == u'-') ? 1 : 0)), 10);
            i += n - 1;
            continue;
        }
        switch (c) {
            case u'\\':
                ++i;
                break;
            case u'\'':
            case u'"':
                quote = c;
                break;
            case u'%':
                s.multiplyDigits += 2;
                break;
            case u'\u2030':
                s.multiplyDigits += 3;
                break;
            case u'.':
                if (integerPart)
                    s.scaleCommas += pendingCommas;
                pendingCommas = 0;
                integerPart = false;
                break;
            case u',':
                if (integerPart)
                    ++pendingCommas;
                break;
            case u'0':
            case u'#':
                if (integerPart) {
                    if (pendingCommas > 0 && s.intPlaceholders > 0)
                        s.group = true;
                    pendingCommas = 0;
                    ++s.intPlaceholders;
                    if (c == u'0')
                        seenZero = true;
                    if (seenZero)
                        ++s.minInt;
                } else {
                    ++s.decMax;
                    if (c == u'0')
                        s.decMin = s.decMax;
                }
                break;
            default:
                break;
        }
    }
    if (integerPart)
        s.scaleCommas += pendingCommas;
    return s;
}

std::u16string WriteSection(const Section& s, Decimal d, const NumberFormatInfo& info) {
    int32_t exponent = 0;
    if (s.exponent && !d.IsZero()) {
        int32_t intPlaces = std::max(s.intPlaceholders, 1);
        d.RoundSignificant(intPlaces + s.decMax);
        exponent = d.pos - intPlaces;
        d.pos = intPlaces;
    } else if (!s.exponent) {
        d.RoundDecimals(s.decMax);
    }
    std::u16string integers;
    for (int32_t i = 0; i < d.pos; ++i)
        integers.push_back(d.At(i));
    if (static_cast<int32_t>(integers.size()) < s.minInt)
        integers.insert(0, static_cast<size_t>(s.minInt) - integers.size(), u'0');
    std::u16string decimals;
    for (int32_t i = 0; i < s.decMax; ++i)
        decimals.push_back(d.At(d.pos + i));
    while (static_cast<int32_t>(decimals.size()) > s.decMin && decimals.back() == u'0')
        decimals.pop_back();
    std::u16string groupedIntegers =
        s.group ? Grouped(integers, info.NumberGroupSizes, info.NumberGroupSeparator.View()) : integers;

    std::u16string out;
    bool integersWritten = false, decimalPointSeen = false;
    size_t decIndex = 0;
    char16_t quote = 0;
    for (size_t i = 0; i < s.text.size(); ++i) {
        char16_t c = s.text[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        if (size_t n = ExponentLength(s.text, i); n > 0 && s.exponent) {
            AppendExponent(out, c, exponent, s.exponentDigits, s.exponentPlus, info);
            i += n - 1;
            continue;
        }
        switch (c) {
            case u'\\':
                if (++i < s.text.size())
                    out.push_back(s.text[i]);
                break;
            case u'\'':
            case u'"':
                quote = c;
                break;
            case u'0':
            case u'#':
                if (!decimalPointSeen) {
                    if (!integersWritten)
                        out.append(groupedIntegers);
                    integersWritten = true;
                } else if (decIndex < decimals.size()) {
                    out.push_back(decimals[decIndex++]);
                }
                break;
            case u'.':
                if (!decimalPointSeen && !decimals.empty())
                    out.append(info.NumberDecimalSeparator.View());
                decimalPointSeen = true;
                break;
            case u',':
                break;
            case u'%':
                out.append(info.PercentSymbol.View());
                break;
            case u'\u2030':
                out.append(info.PerMilleSymbol.View());
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

}  // namespace

std::u16string StandardNumberFormat::General(double value, int32_t precision, const NumberFormatInfo& info) {
    if (std::isnan(value))
        return std::u16string(info.NaNSymbol.View());
    if (std::isinf(value))
        return std::u16string(value > 0 ? info.PositiveInfinitySymbol.View()
                                        : info.NegativeInfinitySymbol.View());
    return LayoutGeneral(ToDecimal(value, precision), precision, info);
}

std::u16string StandardNumberFormat::RoundTrip(double value, bool isFloat, const NumberFormatInfo& info) {
    if (std::isnan(value))
        return std::u16string(info.NaNSymbol.View());
    if (std::isinf(value))
        return std::u16string(value > 0 ? info.PositiveInfinitySymbol.View()
                                        : info.NegativeInfinitySymbol.View());
    Decimal d = ToDecimal(value, 0, isFloat);
    int32_t limit = std::max(static_cast<int32_t>(d.digits.size()), isFloat ? 9 : 17);
    return LayoutGeneral(d, limit, info);
}

std::u16string StandardNumberFormat::Currency(double value, int32_t decimals, const NumberFormatInfo& info) {
    if (decimals < 0)
        decimals = info.CurrencyDecimalDigits;
    bool negative = false;
    std::u16string n =
        FixedNumber(value, decimals, true, info.CurrencyGroupSizes, info.CurrencyGroupSeparator.View(),
                    info.CurrencyDecimalSeparator.View(), &negative);
    static constexpr std::u16string_view kPositive[] = {u"$n", u"n$", u"$ n", u"n $"};
    static constexpr std::u16string_view kNegative[] = {
        u"($n)", u"-$n",  u"$-n",  u"$n-",  u"(n$)", u"-n$",   u"n-$",   u"n$-", u"-n $",
        u"-$ n", u"n $-", u"$ n-", u"$ -n", u"n- $", u"($ n)", u"(n $)", u"$- n"};
    std::u16string_view layout = negative ? kNegative[std::clamp(info.CurrencyNegativePattern, 0, 16)]
                                          : kPositive[std::clamp(info.CurrencyPositivePattern, 0, 3)];
    std::u16string out;
    for (char16_t c : layout) {
        if (c == u'n') {
            out.append(n);
        } else if (c == u'$') {
            out.append(info.CurrencySymbol.View());
        } else if (c == u'-') {
            out.append(info.NegativeSign.View());
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::u16string StandardNumberFormat::Format(double value, std::u16string_view format,
                                            const NumberFormatInfo& info, int32_t significant) {
    bool letter =
        !format.empty() && format.size() <= 3 &&
        ((format[0] >= u'A' && format[0] <= u'Z') || (format[0] >= u'a' && format[0] <= u'z')) &&
        std::all_of(format.begin() + 1, format.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (!letter)
        return Picture(value, format, info, significant);
    int32_t precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char16_t c : format.substr(1))
            precision = precision * 10 + (c - u'0');
    }
    switch (format[0]) {
        case u'G':
        case u'g':
            return General(value, precision > 0 ? precision : significant, info);
        case u'R':
        case u'r':
            return RoundTrip(value, significant < 15, info);
        case u'C':
        case u'c':
            return Currency(value, precision, info);
        case u'F':
        case u'f':
        case u'N':
        case u'n': {
            bool negative = false;
            bool group = format[0] == u'N' || format[0] == u'n';
            std::u16string text =
                FixedNumber(value, precision < 0 ? 2 : precision, group, info.NumberGroupSizes,
                            info.NumberGroupSeparator.View(), info.NumberDecimalSeparator.View(), &negative);
            return negative ? std::u16string(info.NegativeSign.View()) + text : text;
        }
        default:
            return Picture(value, format, info, significant);
    }
}

std::u16string StandardNumberFormat::Picture(double value, std::u16string_view picture,
                                             const NumberFormatInfo& info, int32_t significant) {
    if (std::isnan(value))
        return std::u16string(info.NaNSymbol.View());
    if (std::isinf(value))
        return std::u16string(value > 0 ? info.PositiveInfinitySymbol.View()
                                        : info.NegativeInfinitySymbol.View());
    std::vector<std::u16string_view> texts = SplitSections(picture);
    Decimal d = ToDecimal(value, significant);
    bool negative = d.negative && !d.IsZero();
    size_t index =
        d.IsZero() && texts.size() == 3 ? 2 : (negative && texts.size() >= 2 && !texts[1].empty() ? 1 : 0);
    Section section = ParseSection(texts[index]);
    Decimal scaled = d;
    if (!scaled.IsZero())
        scaled.pos += section.multiplyDigits - 3 * section.scaleCommas;
    // A value that rounds to zero in the negative section is written by the first (or zero) section.
    if (index == 1) {
        Decimal probe = scaled;
        if (!section.exponent)
            probe.RoundDecimals(section.decMax);
        if (probe.IsZero()) {
            index = texts.size() == 3 ? 2 : 0;
            section = ParseSection(texts[index]);
            scaled = d;
            if (!scaled.IsZero())
                scaled.pos += section.multiplyDigits - 3 * section.scaleCommas;
        }
    }
    std::u16string text = WriteSection(section, scaled, info);
    if (index == 0 && d.negative && !d.IsZero())
        return std::u16string(info.NegativeSign.View()) + text;
    return text;
}

}  // namespace Quiren
