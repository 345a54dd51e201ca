// Character classes of XML 1.0 (fifth edition) shared by the writer and the builder.
#pragma once

#include <cstdint>
#include <string_view>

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

// Hands the text to the sink with every character that `entity` maps to a reference replaced by
// it; runs without such characters go through in one piece.
template <typename Entity, typename Sink>
void ForEachEscaped(std::u16string_view text, Entity entity, Sink sink) {
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        std::u16string_view reference = entity(text[i]);
        if (reference.empty())
            continue;
        if (i > runStart)
            sink(text.substr(runStart, i - runStart));
        sink(reference);
        runStart = i + 1;
    }
    if (runStart < text.size())
        sink(text.substr(runStart));
}

// The markup characters of XML text.
constexpr std::u16string_view MarkupEntity(char16_t c) noexcept {
    switch (c) {
        case u'&':
            return u"&amp;";
        case u'<':
            return u"&lt;";
        case u'>':
            return u"&gt;";
        default:
            return {};
    }
}

// The markup characters and both quotation marks.
constexpr std::u16string_view QuotedMarkupEntity(char16_t c) noexcept {
    switch (c) {
        case u'"':
            return u"&quot;";
        case u'\'':
            return u"&apos;";
        default:
            return MarkupEntity(c);
    }
}

}  // namespace Quiren::Xml::Detail
