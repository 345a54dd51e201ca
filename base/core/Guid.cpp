#include "base/core/Guid.h"

#include <openssl/rand.h>

#include <ostream>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
// The mixed-endian layout reverses the bytes of each of the first three fields.
constexpr int kMixedOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr char16_t kUnrecognized[] = u"Unrecognized Guid format.";

int HexValue(char16_t c) noexcept {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Reads 32 digits, with hyphens after digits 8, 12, 16 and 20 when `hyphens` is set.
bool ParseDigits(std::u16string_view text, bool hyphens, std::array<uint8_t, 16>& bytes) noexcept {
    size_t pos = 0;
    for (int digit = 0; digit < 32; ++digit) {
        if (hyphens && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (text[pos++] != u'-')
                return false;
        }
        int value = HexValue(text[pos++]);
        if (value < 0)
            return false;
        uint8_t& b = bytes[static_cast<size_t>(digit / 2)];
        b = static_cast<uint8_t>(digit % 2 == 0 ? value << 4 : b | value);
    }
    return pos == text.size();
}
}  // namespace

Guid::Guid(std::span<const uint8_t> bytes) {
    if (bytes.size() != 16)
        throw ArgumentException(u"Byte array for Guid must be exactly 16 bytes long.", u"b");
    for (int i = 0; i < 16; ++i)
        bytes_[static_cast<size_t>(kMixedOrder[i])] = bytes[static_cast<size_t>(i)];
}

Guid Guid::NewGuid() {
    Guid g;
    if (RAND_bytes(g.bytes_.data(), static_cast<int>(g.bytes_.size())) != 1)
        throw InvalidOperationException(u"The system's random generator failed.");
    g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
    g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

bool Guid::TryParse(std::u16string_view input, Guid& result) noexcept {
    while (!input.empty() && IsWhiteSpace(input.front()))
        input.remove_prefix(1);
    while (!input.empty() && IsWhiteSpace(input.back()))
        input.remove_suffix(1);
    std::array<uint8_t, 16> bytes{};
    bool ok = false;
    if (input.size() == 32) {
        ok = ParseDigits(input, false, bytes);
    } else if (input.size() == 36) {
        ok = ParseDigits(input, true, bytes);
    } else if (input.size() == 38) {
        bool braces = input.front() == u'{' && input.back() == u'}';
        bool parentheses = input.front() == u'(' && input.back() == u')';
        ok = (braces || parentheses) && ParseDigits(input.substr(1, 36), true, bytes);
    }
    if (ok)
        result.bytes_ = bytes;
    return ok;
}

Guid Guid::Parse(const String& input) {
    if (input.IsNull())
        throw ArgumentNullException(u"input");
    Guid result;
    if (!TryParse(input.View(), result))
        throw FormatException(kUnrecognized);
    return result;
}

ByteArray Guid::ToByteArray() const {
    ByteArray result(16);
    for (int i = 0; i < 16; ++i)
        result[i] = bytes_[static_cast<size_t>(kMixedOrder[i])];
    return result;
}

String Guid::ToString(char16_t format, GuidCase letterCase) const {
    char16_t open = 0;
    char16_t close = 0;
    bool hyphens = true;
    switch (format) {
        case u'N':
        case u'n':
            hyphens = false;
            break;
        case u'D':
        case u'd':
            break;
        case u'B':
        case u'b':
            open = u'{';
            close = u'}';
            break;
        case u'P':
        case u'p':
            open = u'(';
            close = u')';
            break;
        default:
            throw FormatException(
                u"Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    }
    const char16_t* digits = letterCase == GuidCase::Upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
    char16_t text[38];
    int pos = 0;
    if (open)
        text[pos++] = open;
    for (int i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10))
            text[pos++] = u'-';
        text[pos++] = digits[bytes_[static_cast<size_t>(i)] >> 4];
        text[pos++] = digits[bytes_[static_cast<size_t>(i)] & 0xF];
    }
    if (close)
        text[pos++] = close;
    return String(text, pos);
}

int32_t Guid::GetHashCode() const noexcept {
    uint32_t hash = 0;
    for (size_t i = 0; i < 16; i += 4) {
        uint32_t word = uint32_t{bytes_[i]} << 24 | uint32_t{bytes_[i + 1]} << 16 |
                        uint32_t{bytes_[i + 2]} << 8 | bytes_[i + 3];
        hash ^= word;
    }
    return static_cast<int32_t>(hash);
}

void PrintTo(const Guid& value, std::ostream* os) {
    *os << value.ToString().ToUtf8();
}

}  // namespace Quiren
