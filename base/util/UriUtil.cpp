#include "base/util/UriUtil.h"

#include <unicode/uchar.h>

#include <string_view>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "base/util/StringUtil.h"

namespace Quiren {

namespace {

constexpr std::u16string_view kFileScheme = u"file:///";
constexpr char16_t kHex[] = u"0123456789ABCDEF";
// Characters that make an href need escaping; the escape set adds "%".
constexpr std::u16string_view kNeedsEscaping = u" <>{}|^[]`\"#";
// Punctuation that may continue a URL found in running text.
constexpr std::u16string_view kUriPunctuation = u"-._~:/?#[]@!$&'()*+,;%=";

bool IsSeparator(char16_t c) {
    return c == u'/' || c == u'\\';
}
int HexValue(char16_t c) {
    if (c <= u'9')
        return c - u'0';
    if (c >= u'a')
        return c - u'a' + 10;
    return c - u'A' + 10;
}
bool IsLetter(char16_t c) {
    return u_isalpha(c) != 0;
}
bool IsLetterOrDigit(char16_t c) {
    return u_isalpha(c) != 0 || u_isdigit(c) != 0;
}

int32_t LastSeparator(std::u16string_view s) {
    size_t i = s.find_last_of(u"/\\");
    return i == std::u16string_view::npos ? -1 : static_cast<int32_t>(i);
}

// The UTF-8 bytes of the units (a lone surrogate as U+FFFD's), each as "%XX".
void AppendUtf8Escaped(StringBuilder& sb, std::u16string_view units) {
    for (char byte : String(units).ToUtf8())
        UriUtil::AppendEscapeChar(sb, static_cast<uint8_t>(byte));
}

}  // namespace

bool UriUtil::IsHrefWithScheme(const String& href) {
    if (href.StartsWith(u"\\\\?\\"))
        return false;
    return href.IndexOf(u':') >= 2;
}

bool UriUtil::IsAbsoluteLocalFilePathWindows(const String& href) {
    return href.Length() > 2 && IsDriveLetter(href[0]) && href[1] == u':' && IsSeparator(href[2]);
}

bool UriUtil::IsAbsoluteLocalFilePathUnix(const String& href) {
    // This build runs on Unix-like systems only.
    return href.Length() > 1 && href[0] == u'/' && href[1] != u'/';
}

bool UriUtil::IsAbsoluteLocalFilePath(const String& href) {
    return IsAbsoluteLocalFilePathWindows(href) || IsAbsoluteLocalFilePathUnix(href);
}

bool UriUtil::IsUncPath(const String& href) {
    return href.StartsWith(u"\\\\");
}

bool UriUtil::IsFilePath(const String& href) {
    return IsAbsoluteLocalFilePath(href) || IsUncPath(href);
}

bool UriUtil::IsAbsoluteHref(const String& href) {
    return IsHrefWithScheme(href) || IsFilePath(href);
}

bool UriUtil::IsFakeAbsoluteLocalFilePathUnix(const String& baseHref, const String& href) {
    return IsAbsoluteLocalFilePathUnix(href) && IsHrefWithScheme(baseHref);
}

bool UriUtil::IsCid(const String& href) {
    return href.StartsWith(u"cid:");
}

bool UriUtil::IsDriveLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool UriUtil::IsSubAddressOnly(const String& href) {
    return href.StartsWith(u'#');
}

bool UriUtil::HasFileScheme(const String& href) {
    return href.StartsWith(kFileScheme);
}

bool UriUtil::IsPathWithExtension(const String& href) {
    int32_t dot = href.LastIndexOf(u'.');
    int32_t separator = LastSeparator(href.View());
    if (dot < 0 || dot < separator)
        return false;
    int32_t schemeEnd = href.IndexOf(u"://");
    return separator < 0 || schemeEnd < 0 || separator != schemeEnd + 2;
}

bool UriUtil::IsHrefThatNeedsEscaping(const String& href) {
    if (href.IsEmpty() || IsAbsoluteLocalFilePathWindows(href) || IsUncPath(href))
        return false;
    std::u16string_view s = href.View();
    if (s.find_first_of(kNeedsEscaping) != std::u16string_view::npos)
        return true;
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        if (s[i] == u'%' && !(StringUtil::IsHexDigit(s[i + 1]) && StringUtil::IsHexDigit(s[i + 2])))
            return true;
    }
    return false;
}

bool UriUtil::IsCharThatNeedsEscaping(char16_t c) {
    return c == u'%' || kNeedsEscaping.find(c) != std::u16string_view::npos;
}

bool UriUtil::IsEscapedCharString(const String& text) {
    return text.Length() == 3 && text[0] == u'%' && StringUtil::IsHexDigit(text[1]) &&
           StringUtil::IsHexDigit(text[2]);
}

bool UriUtil::IsUnicodeEscapeRequired(const String& href) {
    for (char16_t c : href.View()) {
        if (c >= 128)
            return true;
    }
    return false;
}

String UriUtil::GetAddress(const String& href) {
    int32_t hash = href.IndexOf(u'#');
    return hash < 0 ? href : href.Substring(0, hash);
}

String UriUtil::GetSubAddress(const String& href) {
    int32_t hash = href.IndexOf(u'#');
    if (hash < 0)
        return String::Empty();
    int32_t end = href.Length();
    while (end > hash + 1 && (href[end - 1] == u'\'' || href[end - 1] == u'"'))
        --end;
    return href.Substring(hash + 1, end - hash - 1);
}

String UriUtil::AppendSubAddress(const String& address, const String& subAddress) {
    if (subAddress.IsEmpty())
        return address.IsNull() ? String::Empty() : address;
    return String::Concat({address.View(), u"#", subAddress.View()});
}

String UriUtil::GetScheme(const String& href) {
    int32_t colon = href.IndexOf(u':');
    return colon < 0 ? href : href.Substring(0, colon);
}

String UriUtil::GetSchemeAndAuthority(const String& href) {
    // "^[^:]*:[/]*[^/]+": through the first colon, any slashes, then a run of non-slashes.
    int32_t colon = href.IndexOf(u':');
    if (colon < 0)
        return String::Empty();
    int32_t i = colon + 1;
    while (i < href.Length() && href[i] == u'/')
        ++i;
    int32_t runStart = i;
    while (i < href.Length() && href[i] != u'/')
        ++i;
    if (i == runStart) {
        // The slashes may give back their last one to the run, as a backtracking match would.
        if (runStart == colon + 1)
            return String::Empty();
        return href.Substring(0, runStart);
    }
    return href.Substring(0, i);
}

String UriUtil::GetDirectoryHref(const String& href) {
    int32_t separator = LastSeparator(href.View());
    if (separator < 0)
        return u".";
    return href.Substring(0, separator > 0 ? separator : 1);
}

String UriUtil::GetDirectoryHrefWithScheme(const String& href) {
    String schemeAndAuthority = GetSchemeAndAuthority(href);
    std::u16string_view rest = href.View().substr(static_cast<size_t>(schemeAndAuthority.Length()));
    int32_t separator = LastSeparator(rest);
    if (separator < 0)
        return schemeAndAuthority;
    return href.Substring(0, schemeAndAuthority.Length() + separator + 1);
}

String UriUtil::GetExtension(const String& baseHref, const String& href) {
    String absolute = ConstructAbsoluteUri(baseHref, href);
    if (absolute.IsEmpty())
        return String::Empty();
    int32_t end = absolute.Length();
    if (IsHrefWithScheme(absolute)) {
        int32_t question = absolute.IndexOf(u'?');
        if (question > absolute.IndexOf(u':'))
            end = question;
    }
    for (int32_t i = end - 1; i >= 0; --i) {
        char16_t c = absolute[i];
        if (c == u'.')
            return absolute.Substring(i + 1, end - i - 1);
        if (IsSeparator(c))
            break;
    }
    return String::Empty();
}

String UriUtil::CombineHref(const String& baseHref, const String& relativeHref) {
    if (baseHref.IsEmpty())
        return relativeHref;
    char16_t separator = baseHref.Contains(u'\\') ? u'\\' : u'/';
    char16_t other = separator == u'\\' ? u'/' : u'\\';
    String base = baseHref.Replace(other, separator);
    String relative = relativeHref.IsNull() ? String::Empty() : relativeHref.Replace(other, separator);
    if (IsHrefWithScheme(base) && relative.StartsWith(u"//")) {
        return String::Concat(
            {GetScheme(base.Replace(u'\\', u'/')).View(), u":", relative.Replace(u'\\', u'/').View()});
    }
    if (IsHrefWithScheme(base) && relative.StartsWith(u'/')) {
        base = base.Replace(u'\\', u'/');
        relative = relative.Replace(u'\\', u'/');
        String schemeAndAuthority = GetSchemeAndAuthority(base);
        return (schemeAndAuthority.IsEmpty() ? base : schemeAndAuthority) + relative;
    }
    bool baseEnds = base.EndsWith(separator);
    bool relativeStarts = relative.StartsWith(separator);
    if (baseEnds && relativeStarts) {
        int32_t end = base.Length();
        while (end > 0 && base[end - 1] == separator)
            --end;
        return base.Substring(0, end) + relative;
    }
    if (baseEnds || relativeStarts)
        return base + relative;
    return String::Concat({base.View(), std::u16string_view(&separator, 1), relative.View()});
}

String UriUtil::ConstructAbsoluteUri(const String& baseHref, const String& href) {
    if (!IsAbsoluteHref(href) || IsFakeAbsoluteLocalFilePathUnix(baseHref, href))
        return CombineHref(baseHref, href);
    return href;
}

String UriUtil::ConstructUnescapedAbsoluteUri(const String& baseHref, const String& href) {
    String absolute = ConstructAbsoluteUri(baseHref, href);
    return IsHrefWithScheme(absolute) ? absolute : UnescapeHref(absolute);
}

String UriUtil::GetAbsoluteFileName(const String& baseFileName, const String& fileName) {
    if (baseFileName.IsNull() || LastSeparator(fileName.View()) >= 0)
        return fileName;
    int32_t separator = LastSeparator(baseFileName.View());
    if (separator < 0)
        return fileName;
    return String::Concat(
        {baseFileName.View().substr(0, static_cast<size_t>(separator) + 1), fileName.View()});
}

String UriUtil::EscapeHref(const String& href) {
    return IsHrefThatNeedsEscaping(href) ? EscapeHrefAnyway(href) : href;
}

String UriUtil::EscapeHrefAnyway(const String& href) {
    String trimmed = href.Trim();
    StringBuilder sb(trimmed.Length() + 16);
    for (char16_t c : trimmed.View()) {
        if (IsCharThatNeedsEscaping(c)) {
            AppendEscapeChar(sb, static_cast<uint8_t>(c));
        } else {
            sb.Append(c);
        }
    }
    return sb.ToString();
}

String UriUtil::UnescapeHref(const String& href) {
    if (href.IndexOf(u'%') < 0)
        return href;
    std::u16string_view s = href.View();
    StringBuilder sb(href.Length());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'%' && i + 2 < s.size() && StringUtil::IsHexDigit(s[i + 1]) &&
            StringUtil::IsHexDigit(s[i + 2])) {
            sb.Append(static_cast<char16_t>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2])));
            i += 2;
        } else {
            sb.Append(s[i]);
        }
    }
    return sb.ToString();
}

char16_t UriUtil::UnescapeCharString(const String& text) {
    if (!IsEscapedCharString(text))
        throw ArgumentException(String(), u"text");
    return static_cast<char16_t>(HexValue(text[1]) * 16 + HexValue(text[2]));
}

void UriUtil::AppendEscapeChar(StringBuilder& builder, uint8_t value) {
    builder.Append(u'%').Append(kHex[value >> 4]).Append(kHex[value & 0xF]);
}

String UriUtil::AddFileSchemePrefix(const String& path) {
    return String(kFileScheme) + path;
}

String UriUtil::RemoveFileSchemePrefix(const String& href) {
    String rest = href.Length() > 8 ? href.Substring(8) : String::Empty();
    if (rest.StartsWith(u'\\') && (rest.Length() == 1 || rest[1] != u'\\'))
        return String(u"\\") + rest;
    return rest;
}

String UriUtil::ReplaceFileProtocolPrefix(const String& href) {
    return href.IsEmpty() ? href : href.Replace(kFileScheme, u"");
}

String UriUtil::HrefToUri(const String& href) {
    if (href.IsEmpty())
        return href;
    if (IsAbsoluteLocalFilePathWindows(href) || IsUncPath(href)) {
        String percentEscaped = href.Replace(u"%", u"%25");
        if (auto native = TryNativeEscape(percentEscaped))
            return *native;
        return EscapeGeneralHrefToUri(AddFileSchemePrefix(percentEscaped));
    }
    if (auto native = TryNativeEscape(href))
        return *native;
    return EscapeGeneralHrefToUri(href);
}

String UriUtil::EscapeGeneralHrefToUri(const String& href) {
    StringBuilder sb(href.Length() + 16);
    for (char16_t c : href.View()) {
        if (c == u'\\') {
            sb.Append(u'/');
        } else if ((c > 32 && c < 127) || c >= 128) {
            sb.Append(c);
        } else {
            AppendEscapeChar(sb, static_cast<uint8_t>(c));
        }
    }
    return EscapeUnicode(sb.ToString());
}

String UriUtil::EscapeUnicode(const String& href) {
    if (!IsUnicodeEscapeRequired(href))
        return href;
    std::u16string_view s = href.View();
    StringBuilder sb(href.Length() + 32);
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c < 128) {
            sb.Append(c);
            continue;
        }
        size_t units =
            c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF ? 2
                                                                                                       : 1;
        AppendUtf8Escaped(sb, s.substr(i, units));
        i += units - 1;
    }
    return sb.ToString();
}

std::optional<ParsedUri> UriUtil::CreateUriSafely(const String& href) {
    if (href.IsEmpty())
        return std::nullopt;
    return UriParser::Parse(href.Replace(u'\\', u'/'));
}

std::optional<String> UriUtil::TryNativeEscape(const String& href) {
    std::optional<ParsedUri> uri = CreateUriSafely(href);
    if (!uri || !uri->IsAbsolute())
        return std::nullopt;
    return EscapeUnicode(uri->AbsoluteUri());
}

String UriUtil::RemoveJavaScript(const String& href) {
    if (href.Length() >= 11 && String(href.View().substr(0, 11)).EqualsIgnoreCase(u"javascript:")) {
        return u"javascript:void(0)";
    }
    return href;
}

int32_t UriUtil::FindUriScheme(const String& text, int32_t startIndex, String& scheme) {
    scheme = String::Empty();
    int32_t length = text.Length();
    int32_t i = startIndex < 0 ? 0 : startIndex;
    while (i < length) {
        while (i < length && !IsLetter(text[i]))
            ++i;
        if (i >= length)
            return -1;
        int32_t runStart = i;
        while (i < length &&
               (IsLetterOrDigit(text[i]) || text[i] == u'+' || text[i] == u'-' || text[i] == u'.'))
            ++i;
        if (i < length && text[i] == u':') {
            scheme = text.Substring(runStart, i - runStart);
            return runStart;
        }
        ++i;
    }
    return -1;
}

int32_t UriUtil::FindUri(const String& text, int32_t startIndex, String& uri) {
    uri = String::Empty();
    String scheme;
    int32_t start = FindUriScheme(text, startIndex, scheme);
    if (start < 0)
        return -1;
    int32_t i = start + scheme.Length();
    while (i < text.Length() &&
           (IsLetterOrDigit(text[i]) || kUriPunctuation.find(text[i]) != std::u16string_view::npos)) {
        ++i;
    }
    uri = text.Substring(start, i - start);
    return start;
}

}  // namespace Quiren
