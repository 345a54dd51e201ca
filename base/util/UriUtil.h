// Tests, splits, combines, escapes and unescapes hrefs: web URLs, "file:///" URLs, Windows drive
// paths, UNC paths, Unix paths, relative paths with either slash, "#bookmark" references and
// "cid:" references. Pure string work: nothing here touches the network or the file system.
//
// Null hrefs behave as empty ones. Positions count UTF-16 code units.
#pragma once

#include <cstdint>
#include <optional>

#include "base/core/String.h"
#include "base/util/UriParser.h"

namespace Quiren {

class StringBuilder;

class UriUtil {
public:
    UriUtil() = delete;

    // Tests.
    // False for "\\?\" paths and when the first ":" is before index 2 (a drive letter is no scheme).
    static bool IsHrefWithScheme(const String& href);
    static bool IsAbsoluteLocalFilePathWindows(const String& href);
    static bool IsAbsoluteLocalFilePathUnix(const String& href);
    static bool IsAbsoluteLocalFilePath(const String& href);
    static bool IsUncPath(const String& href);
    static bool IsFilePath(const String& href);
    static bool IsAbsoluteHref(const String& href);
    // On a web base "/x" means the site's root, not a local file.
    static bool IsFakeAbsoluteLocalFilePathUnix(const String& baseHref, const String& href);
    static bool IsCid(const String& href);
    static bool IsDriveLetter(char16_t c);
    static bool IsSubAddressOnly(const String& href);
    static bool HasFileScheme(const String& href);
    static bool IsPathWithExtension(const String& href);
    static bool IsHrefThatNeedsEscaping(const String& href);
    static bool IsCharThatNeedsEscaping(char16_t c);
    static bool IsEscapedCharString(const String& text);
    static bool IsUnicodeEscapeRequired(const String& href);
    static bool IsRegularAsciiChar(char16_t c) { return c >= 32 && c <= 126; }
    static bool IsAsciiChar(char16_t c) { return c < 128; }

    // Splitting.
    static String GetAddress(const String& href);
    // After the first "#", with trailing "'" and '"' removed; empty without "#".
    static String GetSubAddress(const String& href);
    static String AppendSubAddress(const String& address, const String& subAddress);
    static String GetScheme(const String& href);
    static String GetSchemeAndAuthority(const String& href);
    static String GetDirectoryHref(const String& href);
    static String GetDirectoryHrefWithScheme(const String& href);
    static String GetExtension(const String& baseHref, const String& href);

    // Combining. No "." or ".." segment is resolved; the base is a directory href.
    static String CombineHref(const String& baseHref, const String& relativeHref);
    static String ConstructAbsoluteUri(const String& baseHref, const String& href);
    static String ConstructUnescapedAbsoluteUri(const String& baseHref, const String& href);
    // The file name when the base is null or the file name has a folder part, else the file name
    // in the base's folder.
    static String GetAbsoluteFileName(const String& baseFileName, const String& fileName);

    // Escaping.
    static String EscapeHref(const String& href);
    static String EscapeHrefAnyway(const String& href);
    // "%XX" becomes the one code unit XX (0 to 255); there is no UTF-8 decoding.
    static String UnescapeHref(const String& href);
    // The character of a valid 3-character escape; the argument error otherwise.
    static char16_t UnescapeCharString(const String& text);
    static void AppendEscapeChar(StringBuilder& builder, uint8_t value);
    static String AddFileSchemePrefix(const String& path);
    static String RemoveFileSchemePrefix(const String& href);
    static String ReplaceFileProtocolPrefix(const String& href);
    static String HrefToUri(const String& href);
    static String EscapeGeneralHrefToUri(const String& href);
    // Non-ASCII characters as "%XX" of their UTF-8 bytes; a lone surrogate as U+FFFD's.
    static String EscapeUnicode(const String& href);
    // Backslashes become slashes; nothing for an empty href or one the parser rejects.
    static std::optional<ParsedUri> CreateUriSafely(const String& href);
    // The parser's escaped absolute form; nothing when the href is not an absolute URI.
    static std::optional<String> TryNativeEscape(const String& href);
    static String RemoveJavaScript(const String& href);

    // Finding URLs in running text: the start index of what was found, or -1.
    static int32_t FindUriScheme(const String& text, int32_t startIndex, String& scheme);
    static int32_t FindUri(const String& text, int32_t startIndex, String& uri);
    static int32_t FindUri(const String& text, String& uri) { return FindUri(text, 0, uri); }
};

}  // namespace Quiren
