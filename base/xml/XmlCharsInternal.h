// Character classes of XML 1.0 (fifth edition) shared by the writer and the builder.
#pragma once

#include <cstdint>

namespace Quiren::Xml::Detail {

// The Char production.
constexpr bool IsXmlChar(char32_t c) noexcept {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// NameStartChar without the colon.
constexpr bool IsNameStartChar(char32_t c) noexcept {
    return (c >= u'A' && c <= u'Z') || c == u'_' || (c >= u'a' && c <= u'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// NameChar without the colon.
constexpr bool IsNameChar(char32_t c) noexcept {
    return IsNameStartChar(c) || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

constexpr bool IsLeadSurrogate(char16_t c) noexcept {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsTailSurrogate(char16_t c) noexcept {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The code point at `i` (a pair counts as one, its length in `units`); an unpaired surrogate is a
// code point of its own value.
inline char32_t CodePointAt(const char16_t* s, size_t length, size_t i, int& units) noexcept {
    char16_t c = s[i];
    if (IsLeadSurrogate(c) && i + 1 < length && IsTailSurrogate(s[i + 1])) {
        units = 2;
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
    }
    units = 1;
    return c;
}

}  // namespace Quiren::Xml::Detail
