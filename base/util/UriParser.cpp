#include "base/util/UriParser.h"

#include <string_view>

#include "base/core/StringBuilder.h"
#include "base/util/StringUtil.h"

namespace Quiren {

namespace {

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsSchemeText(std::u16string_view s) {
    if (s.empty() || !IsAsciiLetter(s[0]))
        return false;
    for (char16_t c : s) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

// Schemes whose authority must name a host; file URIs may have an empty one ("file:///C:/a").
bool NeedsHost(std::u16string_view scheme) {
    return scheme == u"http" || scheme == u"https" || scheme == u"ftp";
}

int32_t DefaultPort(std::u16string_view scheme) {
    if (scheme == u"http")
        return 80;
    if (scheme == u"https")
        return 443;
    if (scheme == u"ftp")
        return 21;
    return -1;
}

// Parses "[userinfo@]host[:port]" into the result; false for a bad port.
bool ParseAuthority(std::u16string_view authority, ParsedUri& uri) {
    size_t at = authority.rfind(u'@');
    if (at != std::u16string_view::npos) {
        uri.UserInfo = String(authority.substr(0, at));
        authority = authority.substr(at + 1);
    }
    size_t colon = authority.rfind(u':');
    // A colon inside an IPv6 literal is not a port separator.
    size_t bracket = authority.rfind(u']');
    if (colon != std::u16string_view::npos && (bracket == std::u16string_view::npos || colon > bracket)) {
        std::u16string_view port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
        if (!port.empty()) {
            if (port.size() > 5)
                return false;
            int32_t value = 0;
            for (char16_t c : port) {
                if (!IsAsciiDigit(c))
                    return false;
                value = value * 10 + (c - u'0');
            }
            if (value > 65535)
                return false;
            uri.Port = value;
        }
    }
    uri.Host = String(authority).ToLowerInvariant();
    uri.HasAuthority = true;
    return true;
}

void AppendEscaped(StringBuilder& sb, std::u16string_view part) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    for (size_t i = 0; i < part.size(); ++i) {
        char16_t c = part[i];
        bool loneEscape = c == u'%' && !(i + 2 < part.size() && StringUtil::IsHexDigit(part[i + 1]) &&
                                         StringUtil::IsHexDigit(part[i + 2]));
        bool forbidden = c < 0x21 || c == 0x7F || c == u'"' || c == u'<' || c == u'>' || c == u'\\' ||
                         c == u'^' || c == u'`' || c == u'{' || c == u'|' || c == u'}';
        if (!loneEscape && !forbidden) {
            sb.Append(c);
            continue;
        }
        sb.Append(u'%').Append(kHex[(c >> 4) & 0xF]).Append(kHex[c & 0xF]);
    }
}

}  // namespace

std::optional<ParsedUri> UriParser::Parse(const String& text) {
    std::u16string_view s = text.View();
    if (s.empty())
        return std::nullopt;
    ParsedUri uri;
    // A drive path stands for a local file.
    if (s.size() >= 2 && IsAsciiLetter(s[0]) && s[1] == u':' && (s.size() == 2 || s[2] == u'/')) {
        uri.Scheme = u"file";
        uri.HasAuthority = true;
        uri.Host = String::Empty();
        uri.Path = String::Concat({u"/", s});
        return uri;
    }
    std::u16string_view rest = s;
    size_t colon = s.find_first_of(u":/?#");
    if (colon != std::u16string_view::npos && s[colon] == u':' && IsSchemeText(s.substr(0, colon))) {
        uri.Scheme = String(s.substr(0, colon)).ToLowerInvariant();
        rest = s.substr(colon + 1);
    }
    if (rest.starts_with(u"//")) {
        rest.remove_prefix(2);
        size_t end = rest.find_first_of(u"/?#");
        std::u16string_view authority = rest.substr(0, end == std::u16string_view::npos ? rest.size() : end);
        rest.remove_prefix(authority.size());
        if (!ParseAuthority(authority, uri))
            return std::nullopt;
        // A network path without a scheme is a UNC path.
        if (uri.Scheme.IsEmpty())
            uri.Scheme = u"file";
        if (uri.Host.IsEmpty() && (NeedsHost(uri.Scheme.View()) || (uri.Scheme == u"file" && rest.empty()))) {
            return std::nullopt;
        }
    }
    size_t fragment = rest.find(u'#');
    if (fragment != std::u16string_view::npos) {
        uri.Fragment = String(rest.substr(fragment + 1));
        rest = rest.substr(0, fragment);
    }
    size_t query = rest.find(u'?');
    if (query != std::u16string_view::npos) {
        uri.Query = String(rest.substr(query + 1));
        rest = rest.substr(0, query);
    }
    uri.Path = String(rest);
    return uri;
}

String ParsedUri::AbsoluteUri() const {
    StringBuilder sb(16 + Path.Length() + Query.Length() + Fragment.Length());
    sb.Append(Scheme).Append(u':');
    if (HasAuthority) {
        sb.Append(u"//");
        if (!UserInfo.IsEmpty()) {
            AppendEscaped(sb, UserInfo.View());
            sb.Append(u'@');
        }
        AppendEscaped(sb, Host.View());
        if (Port >= 0 && Port != DefaultPort(Scheme.View()))
            sb.Append(u':').Append(Port);
        if (Path.IsEmpty())
            sb.Append(u'/');
    }
    AppendEscaped(sb, Path.View());
    if (!Query.IsNull()) {
        sb.Append(u'?');
        AppendEscaped(sb, Query.View());
    }
    if (!Fragment.IsNull()) {
        sb.Append(u'#');
        AppendEscaped(sb, Fragment.View());
    }
    return sb.ToString();
}

}  // namespace Quiren
