#include "base/platform/NumberParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/core/String.h"
#include "base/util/StringUtil.h"
#include "base/util/StringViewUtil.h"

namespace Quiren {
namespace {

bool Consume(std::u16string_view& s, std::u16string_view prefix) {
    if (prefix.empty() || !s.starts_with(prefix))
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

// Reads an unsigned mantissa and exponent into ASCII for from_chars; false on anything else.
bool ReadUnsignedNumber(std::u16string_view s, const NumberFormatInfo& info, bool allowThousands,
                        std::string& ascii) {
    bool digits = false, inInteger = true;
    while (!s.empty()) {
        char16_t c = s.front();
        if (StringUtil::IsDigit(c)) {
            ascii.push_back(static_cast<char>(c));
            digits = true;
            s.remove_prefix(1);
        } else if (inInteger && Consume(s, info.NumberDecimalSeparator.View())) {
            ascii.push_back('.');
            inInteger = false;
        } else if (inInteger && allowThousands && digits && Consume(s, info.NumberGroupSeparator.View())) {
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    if (!s.empty() && (s.front() == u'e' || s.front() == u'E')) {
        s.remove_prefix(1);
        ascii.push_back('e');
        if (Consume(s, info.NegativeSign.View())) {
            ascii.push_back('-');
        } else {
            Consume(s, info.PositiveSign.View());
        }
        if (s.empty() || !StringUtil::IsDigit(s.front()))
            return false;
        while (!s.empty() && StringUtil::IsDigit(s.front())) {
            ascii.push_back(static_cast<char>(s.front()));
            s.remove_prefix(1);
        }
    }
    return s.empty();
}

bool FromAscii(const std::string& ascii, bool negative, double& result) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ptr != ascii.data() + ascii.size())
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow does not read.
        size_t e = ascii.find('e');
        if (e == std::string::npos || ascii.compare(e, 2, "e-") != 0)
            return false;
        value = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

}  // namespace

bool NumberParser::TryParseDouble(std::u16string_view text, const NumberFormatInfo& info, bool allowThousands,
                                  double& result) {
    std::u16string_view s = StringViewUtil::Trim(text);
    if (StringViewUtil::EqualsIgnoreCase(s, info.NaNSymbol.View())) {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (StringViewUtil::EqualsIgnoreCase(s, info.NegativeInfinitySymbol.View())) {
        result = -std::numeric_limits<double>::infinity();
        return true;
    }
    bool negative = Consume(s, info.NegativeSign.View());
    if (!negative)
        Consume(s, info.PositiveSign.View());
    if (StringViewUtil::EqualsIgnoreCase(s, info.PositiveInfinitySymbol.View())) {
        result =
            negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    std::string ascii;
    return ReadUnsignedNumber(s, info, allowThousands, ascii) && FromAscii(ascii, negative, result);
}

bool NumberParser::TryParseCurrency(std::u16string_view text, const NumberFormatInfo& info, double& result) {
    std::u16string_view s = StringViewUtil::Trim(text);
    bool negative = false;
    if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        negative = true;
        s = StringViewUtil::Trim(s.substr(1, s.size() - 2));
    }
    auto dropSymbol = [&] {
        if (Consume(s, info.CurrencySymbol.View())) {
            s = StringViewUtil::Trim(s);
        } else if (!info.CurrencySymbol.IsEmpty() && s.ends_with(info.CurrencySymbol.View())) {
            s = StringViewUtil::Trim(s.substr(0, s.size() - info.CurrencySymbol.Length()));
        }
    };
    dropSymbol();
    if (!negative && Consume(s, info.NegativeSign.View())) {
        negative = true;
    } else if (!negative && !info.NegativeSign.IsEmpty() && s.ends_with(info.NegativeSign.View())) {
        negative = true;
        s = s.substr(0, s.size() - info.NegativeSign.Length());
    } else {
        Consume(s, info.PositiveSign.View());
    }
    dropSymbol();
    NumberFormatInfo currency = info;
    std::string ascii;
    bool read = ReadUnsignedNumber(s, info, true, ascii);
    if (!read) {
        currency.NumberDecimalSeparator = info.CurrencyDecimalSeparator;
        currency.NumberGroupSeparator = info.CurrencyGroupSeparator;
        ascii.clear();
        read = ReadUnsignedNumber(s, currency, true, ascii);
    }
    return read && FromAscii(ascii, negative, result);
}

bool NumberParser::TryParseInteger(std::u16string_view text, const NumberFormatInfo& info, int64_t min,
                                   int64_t max, int64_t& result) {
    std::u16string_view s = StringViewUtil::Trim(text);
    bool negative = Consume(s, info.NegativeSign.View());
    if (!negative)
        Consume(s, info.PositiveSign.View());
    uint64_t magnitude = 0;
    uint64_t limit = negative ? static_cast<uint64_t>(-(min + 1)) + 1 : static_cast<uint64_t>(max);
    if (!TryParseDigits(s, limit, magnitude))
        return false;
    result = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return result >= min && result <= max;
}

bool NumberParser::TryParseDigits(std::u16string_view text, uint64_t max, uint64_t& result) {
    if (text.empty())
        return false;
    uint64_t value = 0;
    for (char16_t c : text) {
        if (!StringUtil::IsDigit(c))
            return false;
        uint64_t digit = c - u'0';
        if (value > (max - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    result = value;
    return true;
}

bool NumberParser::TryParseHex(std::u16string_view text, int32_t bits, uint64_t& result) {
    std::u16string_view s = StringViewUtil::Trim(text);
    if (s.empty())
        return false;
    uint64_t value = 0;
    uint64_t limit = bits >= 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << bits) - 1;
    for (char16_t c : s) {
        uint64_t digit;
        if (StringUtil::IsDigit(c)) {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        } else {
            return false;
        }
        if (value > (limit >> 4))
            return false;
        value = value << 4 | digit;
    }
    result = value;
    return true;
}

}  // namespace Quiren
