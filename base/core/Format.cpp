#include "base/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {

constexpr char16_t kFormatError[] = u"Input string was not in a correct format.";

void AppendAscii(std::u16string& out, std::string_view s) {
    for (char c : s) out.push_back(static_cast<unsigned char>(c));
}

// Parses the precision digits after a format letter; -1 when there are none.
int ParsePrecision(std::u16string_view digits) {
    if (digits.empty()) return -1;
    int value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9' || value > 99) throw FormatException(kFormatError);
        value = value * 10 + (c - u'0');
    }
    return value;
}

void AppendInteger(std::u16string& out, bool negative, uint64_t magnitude, uint64_t bits, int bytes,
                   std::u16string_view format) {
    char16_t letter = format.empty() ? u'G' : format[0];
    int precision = ParsePrecision(format.empty() ? format : format.substr(1));
    char buffer[24];
    std::to_chars_result r;
    switch (letter) {
        case u'G': case u'g': case u'D': case u'd':
            r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
            if (negative) out.push_back(u'-');
            for (int pad = precision - static_cast<int>(r.ptr - buffer); pad > 0; --pad) out.push_back(u'0');
            AppendAscii(out, std::string_view(buffer, r.ptr - buffer));
            return;
        case u'X': case u'x': {
            uint64_t value = bytes == 8 ? bits : bits & ((uint64_t{1} << (bytes * 8)) - 1);
            r = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
            for (int pad = precision - static_cast<int>(r.ptr - buffer); pad > 0; --pad) out.push_back(u'0');
            for (char* p = buffer; p < r.ptr; ++p) {
                char c = *p;
                if (letter == u'X' && c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
                out.push_back(static_cast<unsigned char>(c));
            }
            return;
        }
        default:
            throw FormatException(kFormatError);
    }
}

}  // namespace

std::u16string DoubleToShortestString(double value, bool isFloat) {
    if (std::isnan(value)) return u"NaN";
    if (std::isinf(value)) return value > 0 ? u"Infinity" : u"-Infinity";
    if (value == 0) return std::signbit(value) ? u"-0" : u"0";
    char buffer[64];
    auto r = isFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                     std::chars_format::scientific)
                     : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, r.ptr - buffer);
    bool negative = sci[0] == '-';
    if (negative) sci.remove_prefix(1);
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    std::u16string out;
    if (negative) out.push_back(u'-');
    int n = static_cast<int>(digits.size());
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += u"0.";
            out.append(static_cast<size_t>(-exponent - 1), u'0');
            AppendAscii(out, digits);
        } else if (exponent + 1 >= n) {
            AppendAscii(out, digits);
            out.append(static_cast<size_t>(exponent + 1 - n), u'0');
        } else {
            AppendAscii(out, std::string_view(digits).substr(0, exponent + 1));
            out.push_back(u'.');
            AppendAscii(out, std::string_view(digits).substr(exponent + 1));
        }
        return out;
    }
    out.push_back(static_cast<char16_t>(digits[0]));
    if (n > 1) {
        out.push_back(u'.');
        AppendAscii(out, std::string_view(digits).substr(1));
    }
    out.push_back(u'E');
    out.push_back(exponent < 0 ? u'-' : u'+');
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out.push_back(u'0');
    char eb[8];
    auto er = std::to_chars(eb, eb + sizeof eb, magnitude);
    AppendAscii(out, std::string_view(eb, er.ptr - eb));
    return out;
}

void FormatArg::AppendTo(std::u16string& out, std::u16string_view format) const {
    switch (kind_) {
        case Kind::Int: {
            uint64_t magnitude = i_ < 0 ? uint64_t{0} - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
            AppendInteger(out, i_ < 0, magnitude, static_cast<uint64_t>(i_), bytes_, format);
            return;
        }
        case Kind::UInt:
            AppendInteger(out, false, u_, u_, bytes_, format);
            return;
        case Kind::Double: {
            if (format.empty() || format == u"R" || format == u"r" || format == u"G" || format == u"g") {
                out += DoubleToShortestString(d_, isFloat_);
                return;
            }
            if (format[0] != u'F' && format[0] != u'f') throw FormatException(kFormatError);
            if (!std::isfinite(d_)) {
                out += DoubleToShortestString(d_);
                return;
            }
            int precision = ParsePrecision(format.substr(1));
            char buffer[400];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, d_, std::chars_format::fixed,
                                   precision < 0 ? 2 : precision);
            AppendAscii(out, std::string_view(buffer, r.ptr - buffer));
            return;
        }
        case Kind::Text:
            out.append(text_);
            return;
        case Kind::Char:
            out.push_back(static_cast<char16_t>(i_));
            return;
        case Kind::Bool:
            out += i_ ? u"True" : u"False";
            return;
    }
}

String FormatString(std::u16string_view format, std::initializer_list<FormatArg> args) {
    std::u16string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0, n = format.size();
    while (i < n) {
        char16_t c = format[i];
        if (c == u'}') {
            if (i + 1 < n && format[i + 1] == u'}') {
                out.push_back(u'}');
                i += 2;
                continue;
            }
            throw FormatException(kFormatError);
        }
        if (c != u'{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == u'{') {
            out.push_back(u'{');
            i += 2;
            continue;
        }
        size_t close = format.find(u'}', i);
        if (close == std::u16string_view::npos) throw FormatException(kFormatError);
        std::u16string_view item = format.substr(i + 1, close - i - 1);
        std::u16string_view itemFormat;
        if (size_t colon = item.find(u':'); colon != std::u16string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = item.find(u','); comma != std::u16string_view::npos) {
            std::u16string_view a = item.substr(comma + 1);
            item = item.substr(0, comma);
            bool left = !a.empty() && a[0] == u'-';
            alignment = ParsePrecision(left ? a.substr(1) : a);
            if (alignment < 0) throw FormatException(kFormatError);
            if (left) alignment = -alignment;
        }
        int index = ParsePrecision(item);
        if (index < 0 || static_cast<size_t>(index) >= args.size())
            throw FormatException(u"Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        size_t start = out.size();
        args.begin()[index].AppendTo(out, itemFormat);
        size_t width = out.size() - start;
        size_t want = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (width < want) {
            if (alignment > 0)
                out.insert(start, want - width, u' ');
            else
                out.append(want - width, u' ');
        }
        i = close + 1;
    }
    return String(std::u16string_view(out));
}

}  // namespace Quiren
