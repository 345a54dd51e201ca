// A small, lenient URI reference parser: splits an href into scheme, authority, path, query and
// fragment and gives the escaped absolute form. It accepts what documents carry besides strict
// URIs: Windows drive paths ("C:/a b.doc", taken as file URIs), UNC paths ("//server/share" with
// no scheme, also taken as file URIs) and unescaped characters, which the absolute form escapes.
// Backslashes are the caller's business (UriUtil turns them into slashes first). Pure string work:
// nothing touches the network or the file system.
#pragma once

#include <cstdint>
#include <optional>

#include "base/core/String.h"

namespace Quiren {

struct ParsedUri {
    String Scheme;  // lower case; empty for a relative reference
    String UserInfo;
    String Host;        // lower case
    int32_t Port = -1;  // -1 when absent
    bool HasAuthority = false;
    String Path;
    String Query;     // without "?"; null when absent
    String Fragment;  // without "#"; null when absent

    [[nodiscard]] bool IsAbsolute() const noexcept { return !Scheme.IsEmpty(); }
    // scheme ":" ["//" authority] path ["?" query] ["#" fragment], with every character that may
    // not stand in a URI escaped as "%XX" of its code unit (characters of 128 and above are left to
    // the caller, who turns them into UTF-8 escapes) and a lone "%" written as "%25".
    [[nodiscard]] String AbsoluteUri() const;
};

class UriParser {
public:
    // Nothing for an empty text or one that is not a URI reference (a bad scheme, an empty host
    // after "//" on a scheme that needs one, a port that is not a number of 0 to 65535).
    [[nodiscard]] static std::optional<ParsedUri> Parse(const String& text);
};

}  // namespace Quiren
