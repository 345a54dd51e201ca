#include "base/platform/CssEscape.h"

#include <string>

#include "base/util/StringUtil.h"

namespace Quiren::Common {
namespace {

void AppendHex(std::u16string& out, char16_t c, int32_t minDigits) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string digits;
    for (uint32_t v = c; v != 0 || static_cast<int32_t>(digits.size()) < minDigits; v >>= 4)
        digits.insert(digits.begin(), kHex[v & 0xF]);
    out.append(digits);
}

bool NeedsStringEscape(char16_t c, char16_t quote) {
    return c == u'\\' || c == quote || c == u'\n' || c == u'\r' || c == u'\f';
}

bool IsAllowedInIdentifier(char16_t c, bool first) {
    return c >= 128 || StringUtil::IsLetter(c) || c == u'_' ||
           (!first && (StringUtil::IsDigit(c) || c == u'-'));
}

}  // namespace

String CssEscape::EscapeString(const String& text, char16_t quote) {
    std::u16string_view view = text.View();
    size_t first = 0;
    while (first < view.size() && !NeedsStringEscape(view[first], quote))
        ++first;
    if (first == view.size())
        return text;
    std::u16string out(view.substr(0, first));
    for (size_t i = first; i < view.size(); ++i) {
        char16_t c = view[i];
        if (!NeedsStringEscape(c, quote)) {
            out.push_back(c);
            continue;
        }
        out.push_back(u'\\');
        if (c == u'\\' || c == quote) {
            out.push_back(c);
            continue;
        }
        // A hexadecimal escape ends at the first non-hex character, or at a space we add.
        AppendHex(out, c, 1);
        if (i + 1 < view.size() && (StringUtil::IsHexDigit(view[i + 1]) || view[i + 1] == u' '))
            out.push_back(u' ');
    }
    return String(out);
}

String CssEscape::EscapeIdentifier(const String& text) {
    std::u16string_view view = text.View();
    if (view.empty())
        return text;
    if (view == u"-")
        return u"\\-";
    size_t start = view[0] == u'-' ? 1 : 0;
    size_t clean = start;
    while (clean < view.size() && IsAllowedInIdentifier(view[clean], clean == start))
        ++clean;
    if (clean == view.size())
        return text;
    std::u16string out(view.substr(0, clean));
    bool afterHexEscape = false;
    for (size_t i = clean; i < view.size(); ++i) {
        char16_t c = view[i];
        if (IsAllowedInIdentifier(c, i == start)) {
            if (afterHexEscape && StringUtil::IsHexDigit(c))
                out.push_back(u' ');
            out.push_back(c);
            afterHexEscape = false;
            continue;
        }
        out.push_back(u'\\');
        afterHexEscape = StringUtil::IsHexDigit(c);
        if (afterHexEscape) {
            AppendHex(out, c, 2);
        } else {
            out.push_back(c);
        }
    }
    return String(out);
}

bool CssEscape::IsValidIdentifier(const String& text) {
    String escaped = EscapeIdentifier(text);
    return escaped.Data() == text.Data() && escaped.Length() == text.Length();
}

}  // namespace Quiren::Common
