// String and character helpers used across the library: null-safe tests, character classes,
// white-space scans, the ordinal case-insensitive comparison core, trimming and truncation, the
// character-case transforms of text form fields, and hexadecimal and Base64 conversion.
//
// Several helpers look alike but differ in what counts as white space or a letter; the
// difference is deliberate:
//   - `IsWhiteSpace` is ASCII only (TAB, LF, CR, SPACE); the scans and trims use Unicode white
//     space (`Quiren::IsWhiteSpace`: the White_Space property, so also VT, FF, NBSP, U+0085, ...).
//   - `IsLetter`/`IsDigit` are ASCII only; `IndexOfLetter`, `IsWordBreakChar` and
//     `TrimEndNonDigits` use the Unicode categories (L*, Nd).
// Unless a comment says otherwise a null string argument behaves as the empty string. Builders are
// passed by pointer where null is a meaningful input.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/core/StringBuilder.h"

namespace Quiren {

// How a text form field changes the case of its result.
#define QUIREN_CHAR_CASE(X) X(None, 0) X(Upper, 1) X(Lower, 2) X(Title, 3) X(FirstCapital, 4) X(FullWidth, 5)
QUIREN_ENUM(CharCase, QUIREN_CHAR_CASE)

class StringUtil {
public:
    StringUtil() = delete;

    // Tests.
    static bool HasChars(const String& s) noexcept { return !s.IsEmpty(); }
    static bool IsNullOrEmpty(const String& s) noexcept { return s.IsEmpty(); }
    static bool ContainsOnlySpaces(const String& s) noexcept;
    // True for null and empty.
    static bool ContainsOnlyWhitespaces(const String& s) noexcept;
    static bool ContainsOnlyWhitespaces(const StringBuilder* b) noexcept;
    static bool ContainsAnyWhitespaces(const String& s) noexcept;
    static bool ContainsOnlyAscii(const String& s) noexcept;
    static bool IsDecimal(const String& s) noexcept;
    static bool IsHexadecimal(const String& s) noexcept;
    // Ordinal suffix test; false when either is null or the builder is shorter.
    static bool IsEndsWith(const StringBuilder* b, const String& s) noexcept;

    // Character classes (see the file comment).
    static constexpr bool IsWhiteSpace(char16_t c) noexcept {
        return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
    }
    static constexpr bool IsLetter(char16_t c) noexcept {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    }
    static constexpr bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }
    static constexpr bool IsLetterOrDigit(char16_t c) noexcept { return IsLetter(c) || IsDigit(c); }
    static constexpr bool IsHexDigit(char16_t c) noexcept {
        return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    }
    static constexpr bool IsAsciiUpperCase(char16_t c) noexcept { return c >= u'A' && c <= u'Z'; }
    // Neither a Unicode letter (L*) nor a decimal digit (Nd).
    static bool IsWordBreakChar(char16_t c) noexcept;
    static bool IsDoubleQuote(char16_t c) noexcept;
    static bool IsPunctuationMark(char16_t c) noexcept;
    static bool IsPrivateUseCategory(char16_t c) noexcept;
    // Unicode general category Cf (directional marks, joiners, the soft hyphen, ...).
    static bool IsFormatCategory(char16_t c) noexcept;
    // Any Unicode letter (general categories L*).
    static bool IsUnicodeLetterCategory(char16_t c) noexcept;

    // Searches; -1 when nothing is found (and for a null string or builder).
    static int32_t IndexOfNonWhitespace(const String& s) noexcept { return IndexOfNonWhitespace(s, 0); }
    static int32_t IndexOfNonWhitespace(const String& s, int32_t start) noexcept;  // -1 for start < 0
    static int32_t IndexOfNonWhitespace(const StringBuilder* b) noexcept;
    static int32_t LastIndexOfNonWhitespace(const StringBuilder* b) noexcept;
    static int32_t IndexOfWhitespace(const String& s) noexcept;
    static int32_t IndexOfLetter(const String& s) noexcept;
    static int32_t IndexOfWordBreak(const String& s) noexcept;
    // `start` must not be negative.
    static int32_t IndexOfNotEqualTo(const String& s, char16_t c, int32_t start) noexcept;
    // Case-insensitive by invariant simple upper-casing of each unit; an empty value is found at 0.
    static int32_t IndexOfIgnoreCase(const String& s, const String& value) noexcept;
    static bool Contains(const String& s, const String& value, bool ignoreCase) noexcept;

    // Comparison. `EqualsIgnoreCase`: invariant simple upper-casing; null equals only null.
    static bool EqualsIgnoreCase(const String& a, const String& b) noexcept { return a.EqualsIgnoreCase(b); }
    // The comparison core: ASCII letters compare as upper case; other units by invariant upper
    // case and, when those differ, by the lower case of the upper case. Lengths must be equal.
    static bool EqualsOrdinalIgnoreCase(const String& a, const String& b) noexcept;
    static bool StartsWithOrdinalIgnoreCase(const String& s, const String& prefix) noexcept;
    // Null sorts first; a common prefix gives the length difference.
    static int32_t CompareOrdinalIgnoreCase(const String& a, const String& b) noexcept;
    // Culture collation in string-sort mode (hyphen and apostrophe are ordinary symbols).
    static int32_t CompareStringSort(const String& a, const String& b);

    // Transformations.
    static constexpr char16_t AsciiLowerCase(char16_t c) noexcept { return IsAsciiUpperCase(c) ? c + 32 : c; }
    // The same instance when nothing changes.
    static String AsciiLowerCase(const String& s);
    // Null for null; the same instance when it already fits; `max` must not be negative.
    static String Truncate(const String& s, int32_t max);
    // The first max - 3 characters and "..." when max > 3; the first max when 1-3; "" when max <= 0
    // or s is empty; s itself when it fits.
    static String Ellipsisize(const String& s, int32_t max);
    // Removes at most `count` leading white-space characters.
    static String TrimStart(const String& s, int32_t count);
    static void TrimStart(StringBuilder& b);
    static void TrimEnd(StringBuilder& b);
    // Cuts after the last decimal digit; unchanged when there is none.
    static String TrimEndNonDigits(const String& s);
    // Null for null.
    static std::unique_ptr<StringBuilder> RemoveAllWhitespaces(const String& s);
    static String RemoveSubstring(const String& s, const String& sub);
    static String ReverseString(const String& s);
    // "a,b" when both have characters, a when only a has, otherwise b as given.
    static String AppendCommaSeparated(const String& a, const String& b);
    // Unknown values raise the invalid-operation error "Unknown char case specified.".
    static String FormatCharCase(const String& s, CharCase charCase);
    // Upper-cases the first character that is not a word break; null raises the argument-null
    // error naming "s".
    static String CapitalizeString(const String& s);
    // "hELLO wORLD-2x" -> "Hello World-2x"; null raises the argument-null error naming "s".
    static String CapitalizeWords(const String& s);
    // U+0021-U+007E to U+FF01-U+FF5E, space to U+3000; "" for null.
    static String ToFullWidth(const String& s);
    static const String& NewLine() noexcept;
    // Returns the stream it is given, unchanged.
    static Ref<Stream> TrimRightCrLfStream(Ref<Stream> stream) noexcept { return stream; }

    // Hexadecimal. `HexCharToDigit` raises the argument-out-of-range error naming "letter" (for
    // characters that are no letters after '9', such as ':' and '[') or "digit" (for letters past
    // 'F' and characters below '0').
    static int32_t HexCharToDigit(char16_t c);
    static int32_t LetterToInt(char16_t c);
    static std::array<char16_t, 2> ByteToHex(uint8_t value) noexcept;
    // Upper-case digits without separators. Null data raises the argument-null error naming
    // "data"; a range outside the array the argument-out-of-range error.
    static String BytesToHex(const ByteArray& data);
    static String BytesToHex(const ByteArray& data, int32_t start, int32_t count, bool reverse);
    // Pairs hex digits, skipping every other character; an odd last digit is dropped. Null raises
    // the argument-null error naming "s".
    static ByteArray HexToBytes(const String& s);

    // Base64. Decoding never fails: text that is not Base64 gives an empty array.
    static ByteArray TryConvertFromBase64String(const String& s, bool restore);
    static ByteArray ConvertFromBase64Safe(const String& s) { return TryConvertFromBase64String(s, true); }
    // Strict decoding, for payloads that must be intact: null raises the argument-null error naming
    // "s"; text that is not Base64 (white space between characters aside) raises FormatException.
    static ByteArray ConvertFromBase64String(const String& s);
    // Keeps only the Base64 alphabet and '=', drops trailing '=' and pads to a multiple of four.
    static String RestoreBase64String(const String& s);
};

}  // namespace Quiren
