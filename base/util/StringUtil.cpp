#include "base/util/StringUtil.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/util/CultureServices.h"
#include "base/util/StringUtilPal.h"

namespace Quiren {

namespace {
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

bool IsUnicodeLetter(char16_t c) noexcept {
    return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0;
}
bool IsUnicodeDigit(char16_t c) noexcept {
    return u_charType(c) == U_DECIMAL_DIGIT_NUMBER;
}

template <typename Predicate>
int32_t IndexWhere(std::u16string_view text, size_t start, Predicate predicate) noexcept {
    for (size_t i = start; i < text.size(); ++i)
        if (predicate(text[i]))
            return static_cast<int32_t>(i);
    return -1;
}

template <typename Predicate>
bool AllOf(const String& s, Predicate predicate) noexcept {
    std::u16string_view v = s.View();
    return std::all_of(v.begin(), v.end(), predicate);
}

char16_t CultureToUpper(char16_t c) {
    return CultureServices::ToUpper(c);
}
char16_t CultureToLower(char16_t c) {
    return CultureServices::ToLower(c);
}
String CultureToUpper(const String& s) {
    return CultureServices::ToUpper(s);
}
String CultureToLower(const String& s) {
    return CultureServices::ToLower(s);
}

bool IsNotWhiteSpace(char16_t c) noexcept {
    return !Quiren::IsWhiteSpace(c);
}

int32_t CompareCore(std::u16string_view a, std::u16string_view b, size_t n) noexcept {
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        int32_t result = CompareUnitsOrdinalIgnoreCase(a[i], b[i]);
        if (result != 0)
            return result;
    }
    return 0;
}

bool MatchesIgnoreCaseAt(std::u16string_view s, size_t pos, std::u16string_view value) noexcept {
    for (size_t j = 0; j < value.size(); ++j)
        if (ToUpperInvariant(s[pos + j]) != ToUpperInvariant(value[j]))
            return false;
    return true;
}

int Base64Value(char16_t c) noexcept {
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

bool IsBase64Space(char16_t c) noexcept {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Standard Base64 with '=' padding; white space between characters is ignored. False when the text
// is not Base64 (bad character, length not a multiple of four, '=' before the end).
bool DecodeBase64(std::u16string_view text, ByteArray& result) {
    size_t significant = 0;
    size_t padding = 0;
    for (char16_t c : text) {
        if (IsBase64Space(c))
            continue;
        if (c == u'=') {
            ++padding;
        } else if (padding > 0 || Base64Value(c) < 0) {
            return false;
        }
        ++significant;
    }
    if (significant % 4 != 0 || padding > 2)
        return false;
    size_t length = significant / 4 * 3 - padding;
    ByteArray bytes(static_cast<int32_t>(length));
    uint8_t* out = bytes.Data();
    uint32_t accumulator = 0;
    int bits = 0;
    size_t written = 0;
    for (char16_t c : text) {
        int value = Base64Value(c);
        if (value < 0)
            continue;
        accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            if (written < length)
                out[written++] = static_cast<uint8_t>(accumulator >> bits);
        }
    }
    result = bytes;
    return true;
}
}  // namespace

bool StringUtil::ContainsOnlySpaces(const String& s) noexcept {
    return AllOf(s, [](char16_t c) { return c == u' '; });
}

bool StringUtil::ContainsOnlyWhitespaces(const String& s) noexcept {
    return AllOf(s, Quiren::IsWhiteSpace);
}

bool StringUtil::ContainsOnlyWhitespaces(const StringBuilder* b) noexcept {
    if (!b)
        return true;
    std::u16string_view v = b->View();
    return std::all_of(v.begin(), v.end(), Quiren::IsWhiteSpace);
}

bool StringUtil::ContainsAnyWhitespaces(const String& s) noexcept {
    return IndexOfWhitespace(s) >= 0;
}

bool StringUtil::ContainsOnlyAscii(const String& s) noexcept {
    return AllOf(s, [](char16_t c) { return c < 0x80; });
}

bool StringUtil::IsDecimal(const String& s) noexcept {
    return AllOf(s, IsDigit);
}

bool StringUtil::IsHexadecimal(const String& s) noexcept {
    return AllOf(s, IsHexDigit);
}

bool StringUtil::IsEndsWith(const StringBuilder* b, const String& s) noexcept {
    if (!b || s.IsNull())
        return false;
    return b->View().ends_with(s.View());
}

bool StringUtil::IsWordBreakChar(char16_t c) noexcept {
    return !IsUnicodeLetter(c) && !IsUnicodeDigit(c);
}

bool StringUtil::IsDoubleQuote(char16_t c) noexcept {
    switch (c) {
        case 0x22:
        case 0xAB:
        case 0xBB:
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x201F:
            return true;
        default:
            return false;
    }
}

bool StringUtil::IsPunctuationMark(char16_t c) noexcept {
    switch (c) {
        case u'!':
        case u',':
        case u'.':
        case u':':
        case u';':
        case u'?':
        case 0xA1:
        case 0xBF:
            return true;
        default:
            return false;
    }
}

bool StringUtil::IsPrivateUseCategory(char16_t c) noexcept {
    return u_charType(c) == U_PRIVATE_USE_CHAR;
}

bool StringUtil::IsUnicodeLetterCategory(char16_t c) noexcept {
    return IsUnicodeLetter(c);
}

bool StringUtil::IsFormatCategory(char16_t c) noexcept {
    return u_charType(c) == U_FORMAT_CHAR;
}

int32_t StringUtil::IndexOfNonWhitespace(const String& s, int32_t start) noexcept {
    if (start < 0)
        return -1;
    return IndexWhere(s.View(), static_cast<size_t>(start), IsNotWhiteSpace);
}

int32_t StringUtil::IndexOfNonWhitespace(const StringBuilder* b) noexcept {
    return b ? IndexWhere(b->View(), 0, IsNotWhiteSpace) : -1;
}

int32_t StringUtil::LastIndexOfNonWhitespace(const StringBuilder* b) noexcept {
    if (!b)
        return -1;
    for (int32_t i = b->Length() - 1; i >= 0; --i)
        if (!Quiren::IsWhiteSpace((*b)[i]))
            return i;
    return -1;
}

int32_t StringUtil::IndexOfWhitespace(const String& s) noexcept {
    return IndexWhere(s.View(), 0, Quiren::IsWhiteSpace);
}

int32_t StringUtil::IndexOfLetter(const String& s) noexcept {
    return IndexWhere(s.View(), 0, IsUnicodeLetter);
}

int32_t StringUtil::IndexOfWordBreak(const String& s) noexcept {
    return IndexWhere(s.View(), 0, IsWordBreakChar);
}

int32_t StringUtil::IndexOfNotEqualTo(const String& s, char16_t c, int32_t start) noexcept {
    if (start < 0)
        return -1;
    return IndexWhere(s.View(), static_cast<size_t>(start), [c](char16_t x) { return x != c; });
}

int32_t StringUtil::IndexOfIgnoreCase(const String& s, const String& value) noexcept {
    std::u16string_view text = s.View();
    std::u16string_view pattern = value.View();
    if (pattern.size() > text.size())
        return -1;
    for (size_t i = 0; i + pattern.size() <= text.size(); ++i)
        if (MatchesIgnoreCaseAt(text, i, pattern))
            return static_cast<int32_t>(i);
    return -1;
}

bool StringUtil::Contains(const String& s, const String& value, bool ignoreCase) noexcept {
    return ignoreCase ? IndexOfIgnoreCase(s, value) >= 0 : s.Contains(value.View());
}

bool StringUtil::EqualsOrdinalIgnoreCase(const String& a, const String& b) noexcept {
    if (a.Data() == b.Data() && a.Length() == b.Length())
        return true;  // also both null
    if (a.IsNull() || b.IsNull() || a.Length() != b.Length())
        return false;
    return CompareCore(a.View(), b.View(), static_cast<size_t>(a.Length())) == 0;
}

bool StringUtil::StartsWithOrdinalIgnoreCase(const String& s, const String& prefix) noexcept {
    if (s.IsNull() || prefix.IsNull())
        return s.IsNull() && prefix.IsNull();
    if (s.Length() < prefix.Length())
        return false;
    return CompareCore(s.View(), prefix.View(), static_cast<size_t>(prefix.Length())) == 0;
}

int32_t StringUtil::CompareOrdinalIgnoreCase(const String& a, const String& b) noexcept {
    return String::CompareOrdinalIgnoreCase(a, b);
}

int32_t StringUtil::CompareStringSort(const String& a, const String& b) {
    return StringUtilPal::CompareStringSort(a, b);
}

String StringUtil::AsciiLowerCase(const String& s) {
    int32_t first = IndexWhere(s.View(), 0, IsAsciiUpperCase);
    if (first < 0)
        return s;
    std::u16string text(s.View());
    for (size_t i = static_cast<size_t>(first); i < text.size(); ++i)
        text[i] = AsciiLowerCase(text[i]);
    return String(text);
}

String StringUtil::Truncate(const String& s, int32_t max) {
    if (s.IsNull() || max >= s.Length())
        return s;
    return s.Substring(0, std::max(max, 0));
}

String StringUtil::Ellipsisize(const String& s, int32_t max) {
    if (max <= 0 || s.IsEmpty())
        return String::Empty();
    if (max >= s.Length())
        return s;
    if (max > 3)
        return s.Substring(0, max - 3) + std::u16string_view(u"...");
    return s.Substring(0, max);
}

String StringUtil::TrimStart(const String& s, int32_t count) {
    int32_t n = 0;
    while (n < count && n < s.Length() && Quiren::IsWhiteSpace(s[n]))
        ++n;
    return n == 0 ? s : s.Substring(n);
}

void StringUtil::TrimStart(StringBuilder& b) {
    int32_t first = IndexOfNonWhitespace(&b);
    b.Remove(0, first < 0 ? b.Length() : first);
}

void StringUtil::TrimEnd(StringBuilder& b) {
    b.SetLength(LastIndexOfNonWhitespace(&b) + 1);
}

String StringUtil::TrimEndNonDigits(const String& s) {
    for (int32_t i = s.Length() - 1; i >= 0; --i)
        if (IsUnicodeDigit(s[i]))
            return i + 1 == s.Length() ? s : s.Substring(0, i + 1);
    return s;
}

std::unique_ptr<StringBuilder> StringUtil::RemoveAllWhitespaces(const String& s) {
    if (s.IsNull())
        return nullptr;
    auto result = std::make_unique<StringBuilder>(s.Length());
    for (char16_t c : s.View())
        if (!Quiren::IsWhiteSpace(c))
            result->Append(c);
    return result;
}

String StringUtil::RemoveSubstring(const String& s, const String& sub) {
    if (s.IsEmpty() || sub.IsEmpty())
        return s;
    return s.Replace(sub.View(), std::u16string_view());
}

String StringUtil::ReverseString(const String& s) {
    std::u16string text(s.View());
    std::reverse(text.begin(), text.end());
    return s.IsNull() ? s : String(text);
}

String StringUtil::AppendCommaSeparated(const String& a, const String& b) {
    if (HasChars(a) && HasChars(b))
        return String::Concat({a.View(), u",", b.View()});
    return HasChars(a) ? a : b;
}

String StringUtil::FormatCharCase(const String& s, CharCase charCase) {
    switch (charCase) {
        case CharCase::None:
            return s;
        case CharCase::Upper:
            return CultureToUpper(s);
        case CharCase::Lower:
            return CultureToLower(s);
        case CharCase::Title:
            return CapitalizeWords(s);
        case CharCase::FirstCapital:
            return CapitalizeString(s);
        case CharCase::FullWidth:
            return ToFullWidth(s);
    }
    throw InvalidOperationException(u"Unknown char case specified.");
}

String StringUtil::CapitalizeString(const String& s) {
    if (s.IsNull())
        throw ArgumentNullException(u"s");
    int32_t first = IndexWhere(s.View(), 0, [](char16_t c) { return !IsWordBreakChar(c); });
    if (first < 0)
        return s;
    char16_t upper = CultureToUpper(s[first]);
    if (upper == s[first])
        return s;
    std::u16string text(s.View());
    text[static_cast<size_t>(first)] = upper;
    return String(text);
}

String StringUtil::CapitalizeWords(const String& s) {
    if (s.IsNull())
        throw ArgumentNullException(u"s");
    std::u16string text(s.View());
    bool inWord = false;
    for (char16_t& c : text) {
        if (IsWordBreakChar(c)) {
            inWord = false;
            continue;
        }
        c = inWord ? CultureToLower(c) : CultureToUpper(c);
        inWord = true;
    }
    return String(text);
}

String StringUtil::ToFullWidth(const String& s) {
    if (s.IsEmpty())
        return String::Empty();
    std::u16string text(s.View());
    for (char16_t& c : text) {
        if (c >= 0x21 && c <= 0x7E)
            c = static_cast<char16_t>(c + 0xFEE0);
        else if (c == u' ')
            c = 0x3000;
    }
    return String(text);
}

const String& StringUtil::NewLine() noexcept {
    static const String newLine = u"\n";  // every platform we run on is Unix-like
    return newLine;
}

int32_t StringUtil::LetterToInt(char16_t c) {
    int32_t value = c <= u'Z' ? c - u'A' : c - u'a';
    if (value < 0 || value > 25)
        throw ArgumentOutOfRangeException(u"letter");
    return value;
}

int32_t StringUtil::HexCharToDigit(char16_t c) {
    int32_t value = c <= u'9' ? c - u'0' : LetterToInt(c) + 10;
    if (value < 0 || value > 15)
        throw ArgumentOutOfRangeException(u"digit");
    return value;
}

std::array<char16_t, 2> StringUtil::ByteToHex(uint8_t value) noexcept {
    return {kHexDigits[value >> 4], kHexDigits[value & 0xF]};
}

String StringUtil::BytesToHex(const ByteArray& data) {
    if (data.IsNull())
        throw ArgumentNullException(u"data");
    return BytesToHex(data, 0, data.Length(), false);
}

String StringUtil::BytesToHex(const ByteArray& data, int32_t start, int32_t count, bool reverse) {
    if (data.IsNull())
        throw ArgumentNullException(u"data");
    if (start < 0)
        throw ArgumentOutOfRangeException(u"start");
    if (count < 0 || count > data.Length() - start)
        throw ArgumentOutOfRangeException(u"count");
    std::u16string text(static_cast<size_t>(count) * 2, u'0');
    const uint8_t* bytes = data.Data() + start;
    for (int32_t i = 0; i < count; ++i) {
        std::array<char16_t, 2> pair = ByteToHex(bytes[reverse ? count - 1 - i : i]);
        text[static_cast<size_t>(i) * 2] = pair[0];
        text[static_cast<size_t>(i) * 2 + 1] = pair[1];
    }
    return String(text);
}

ByteArray StringUtil::HexToBytes(const String& s) {
    if (s.IsNull())
        throw ArgumentNullException(u"s");
    ByteArray bytes(s.Length() / 2);
    int32_t emitted = 0;
    int32_t pending = -1;
    for (char16_t c : s.View()) {
        if (!IsHexDigit(c))
            continue;
        int32_t value = HexCharToDigit(c);
        if (pending < 0) {
            pending = value;
            continue;
        }
        bytes.Data()[emitted++] = static_cast<uint8_t>(pending * 16 + value);
        pending = -1;
    }
    if (emitted == bytes.Length())
        return bytes;
    return ByteArray(std::span<const uint8_t>(bytes.Data(), static_cast<size_t>(emitted)));
}

ByteArray StringUtil::TryConvertFromBase64String(const String& s, bool restore) {
    if (s.IsEmpty())
        return ByteArray::Empty();
    String text = restore ? RestoreBase64String(s) : s;
    ByteArray result;
    if (!DecodeBase64(text.View(), result))
        return ByteArray::Empty();
    return result;
}

ByteArray StringUtil::ConvertFromBase64String(const String& s) {
    if (s.IsNull())
        throw ArgumentNullException(u"s");
    ByteArray result;
    if (!DecodeBase64(s.View(), result))
        throw FormatException(
            u"The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
            u"padding characters, or an illegal character among the padding characters.");
    return result;
}

String StringUtil::RestoreBase64String(const String& s) {
    std::u16string text;
    text.reserve(static_cast<size_t>(s.Length()) + 3);
    for (char16_t c : s.View())
        if (c == u'=' || Base64Value(c) >= 0)
            text.push_back(c);
    while (!text.empty() && text.back() == u'=')
        text.pop_back();
    size_t remainder = text.size() % 4;
    if (remainder != 0)
        text.append(4 - remainder, u'=');
    return String(text);
}

}  // namespace Quiren
