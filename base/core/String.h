// The library's string: an immutable sequence of UTF-16 code units with a null state distinct
// from the empty string.
//
// A String is a small value (pointer, length, buffer) that shares a reference-counted buffer, so
// copying and taking substrings never copies characters. Literals (`String s = u"abc";`) point at
// their static storage and are never freed or counted; only string literals convert that way (the
// constructor is consteval). Lengths and positions count UTF-16 code units; surrogate pairs are not
// combined unless an operation says so. The counts are not atomic: a String is used by one thread
// at a time, like everything else in a document. Conversion to UTF-8 happens at boundaries only.
//
// Null: `String()` and `String(nullptr)`. Operations on a null string behave as on the empty
// string unless the comment says otherwise; `IsNull` tells them apart, `==` keeps them apart, and
// in ordinal comparison null sorts before every other string, the empty string included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Quiren {

namespace Detail {
struct StringBuffer;
}

class String {
public:
    // The null string.
    constexpr String() noexcept = default;
    constexpr String(std::nullptr_t) noexcept {}
    // A string literal: no allocation, no counting, lives for the process.
    template <size_t N>
    consteval String(const char16_t (&literal)[N]) noexcept : data_(literal), length_(N - 1) {}
    // Copies the code units.
    explicit String(std::u16string_view units);
    String(const char16_t* units, int32_t length);
    explicit String(const std::u16string& units) : String(std::u16string_view(units)) {}
    // A string of `count` copies of `c`.
    String(char16_t c, int32_t count);

    String(const String& other) noexcept : data_(other.data_), length_(other.length_), buffer_(other.buffer_) {
        AddRef();
    }
    String(String&& other) noexcept
        : data_(other.data_), length_(other.length_), buffer_(other.buffer_) {
        other.data_ = nullptr;
        other.length_ = 0;
        other.buffer_ = nullptr;
    }
    String& operator=(const String& other) noexcept;
    String& operator=(String&& other) noexcept;
    ~String() { ReleaseBuffer(); }

    // Decodes UTF-8; malformed sequences become U+FFFD. A null pointer gives the null string.
    static String FromUtf8(std::string_view utf8);
    static String FromUtf8(const char* utf8);
    // Latin-1 / ASCII bytes, one unit each.
    static String FromAscii(std::string_view ascii);
    // Encodes as UTF-8; unpaired surrogates become U+FFFD. Null gives "".
    [[nodiscard]] std::string ToUtf8() const;
    [[nodiscard]] std::u16string ToU16String() const { return std::u16string(View()); }

    static const String& Empty() noexcept;
    // A copy whose buffer is never freed nor counted, like a literal's: for the strings of
    // process-wide tables that several threads read and copy at once.
    static String MakeImmortal(std::u16string_view units);

    [[nodiscard]] constexpr bool IsNull() const noexcept { return data_ == nullptr; }
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return length_ == 0; }  // true for null too
    static bool IsNullOrEmpty(const String& s) noexcept { return s.length_ == 0; }
    [[nodiscard]] constexpr int32_t Length() const noexcept { return length_; }
    [[nodiscard]] constexpr std::u16string_view View() const noexcept {
        return data_ ? std::u16string_view(data_, static_cast<size_t>(length_)) : std::u16string_view();
    }
    // Unchecked access (the position is the caller's promise); `At` checks and raises the
    // index-out-of-range error.
    constexpr char16_t operator[](int32_t index) const noexcept { return data_[index]; }
    [[nodiscard]] char16_t At(int32_t index) const;
    [[nodiscard]] const char16_t* Data() const noexcept { return data_; }

    // Shares the buffer. Raises the argument-out-of-range error ("startIndex", "length") when the
    // range leaves the string.
    [[nodiscard]] String Substring(int32_t startIndex) const;
    [[nodiscard]] String Substring(int32_t startIndex, int32_t length) const;

    // Searches; -1 when absent. Ordinal.
    [[nodiscard]] int32_t IndexOf(char16_t c, int32_t startIndex = 0) const noexcept;
    [[nodiscard]] int32_t IndexOf(std::u16string_view value, int32_t startIndex = 0) const noexcept;
    [[nodiscard]] int32_t LastIndexOf(char16_t c) const noexcept;
    [[nodiscard]] int32_t LastIndexOf(std::u16string_view value) const noexcept;
    [[nodiscard]] bool Contains(std::u16string_view value) const noexcept { return IndexOf(value) >= 0; }
    [[nodiscard]] bool Contains(char16_t c) const noexcept { return IndexOf(c) >= 0; }
    [[nodiscard]] bool StartsWith(std::u16string_view value) const noexcept { return View().starts_with(value); }
    [[nodiscard]] bool EndsWith(std::u16string_view value) const noexcept { return View().ends_with(value); }
    [[nodiscard]] bool StartsWith(char16_t c) const noexcept { return length_ > 0 && data_[0] == c; }
    [[nodiscard]] bool EndsWith(char16_t c) const noexcept { return length_ > 0 && data_[length_ - 1] == c; }

    // New strings (the same object when nothing changes). Case mapping is invariant (simple
    // per-unit mapping, no culture).
    [[nodiscard]] String ToUpperInvariant() const;
    [[nodiscard]] String ToLowerInvariant() const;
    // Trims Unicode white space.
    [[nodiscard]] String Trim() const;
    [[nodiscard]] String TrimStart() const;
    [[nodiscard]] String TrimEnd() const;
    [[nodiscard]] String Replace(char16_t oldChar, char16_t newChar) const;
    // An empty `oldValue` raises the argument error.
    [[nodiscard]] String Replace(std::u16string_view oldValue, std::u16string_view newValue) const;

    // Concatenation; null operands count as empty, and the result is never null.
    friend String operator+(const String& a, const String& b);
    friend String operator+(const String& a, std::u16string_view b);
    friend String operator+(std::u16string_view a, const String& b);
    friend String operator+(const String& a, char16_t b);
    static String Concat(std::initializer_list<std::u16string_view> parts);

    // Ordinal equality: null equals only null.
    friend bool operator==(const String& a, const String& b) noexcept {
        return a.IsNull() == b.IsNull() && a.View() == b.View();
    }
    // Against a view: a null string equals nothing.
    friend bool operator==(const String& a, std::u16string_view b) noexcept { return !a.IsNull() && a.View() == b; }
    template <size_t N>
    friend bool operator==(const String& a, const char16_t (&b)[N]) noexcept {
        return !a.IsNull() && a.View() == std::u16string_view(b, N - 1);
    }
    [[nodiscard]] bool Equals(const String& other) const noexcept { return *this == other; }
    // Equal ignoring case (invariant simple case folding); null equals only null.
    [[nodiscard]] bool EqualsIgnoreCase(const String& other) const noexcept;

    // Ordinal comparison of code units; null sorts first. Negative, zero or positive.
    static int32_t CompareOrdinal(const String& a, const String& b) noexcept;
    // Ordinal, unit by unit with CompareUnitsOrdinalIgnoreCase, then by length; null sorts first.
    static int32_t CompareOrdinalIgnoreCase(const String& a, const String& b) noexcept;
    friend bool operator<(const String& a, const String& b) noexcept { return CompareOrdinal(a, b) < 0; }

    // A stable hash of the code units (the same on every run). Null hashes as empty.
    [[nodiscard]] int32_t GetHashCode() const noexcept;

private:
    friend class StringBuilder;
    String(const char16_t* data, int32_t length, Detail::StringBuffer* buffer) noexcept
        : data_(data), length_(length), buffer_(buffer) {
        AddRef();
    }
    // A new string with an uninitialised buffer of `length` units, written through `*chars`.
    static String Allocate(int32_t length, char16_t** chars);
    void AddRef() const noexcept;
    void ReleaseBuffer() noexcept;

    const char16_t* data_ = nullptr;
    int32_t length_ = 0;
    Detail::StringBuffer* buffer_ = nullptr;  // null for literals and the empty string
};

// Invariant case mapping of a single UTF-16 unit (ICU simple mapping).
char16_t ToUpperInvariant(char16_t c) noexcept;
// Case-insensitive ordinal order of two units: ASCII letters compare as upper case; other units by
// their invariant upper cases and, when those differ, by the lower cases of those (so the Kelvin
// sign equals 'k'). 0 when they match.
int32_t CompareUnitsOrdinalIgnoreCase(char16_t x, char16_t y) noexcept;
char16_t ToLowerInvariant(char16_t c) noexcept;
bool IsWhiteSpace(char16_t c) noexcept;

// Test frameworks print strings through this (UTF-8, null as "(null)").
void PrintTo(const String& s, std::ostream* os);

}  // namespace Quiren

template <>
struct std::hash<Quiren::String> {
    size_t operator()(const Quiren::String& s) const noexcept { return static_cast<uint32_t>(s.GetHashCode()); }
};
