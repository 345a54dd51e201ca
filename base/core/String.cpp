#include "base/core/String.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <utility>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace Detail {
// Header of a heap string; the code units follow it.
struct StringBuffer {
    uint32_t refCount;
    char16_t* Chars() noexcept { return reinterpret_cast<char16_t*>(this + 1); }
};
}  // namespace Detail

using Detail::StringBuffer;

namespace {
constexpr char16_t kEmptyUnits[1] = {0};
// Strings are indexed by int32_t: a longer one cannot be represented.
constexpr size_t kMaxStringLength =
    static_cast<size_t>(std::numeric_limits<int32_t>::max() - 64) / sizeof(char16_t);
}  // namespace

String String::Allocate(int32_t length, char16_t** chars) {
    if (length <= 0) {
        *chars = nullptr;
        return String(kEmptyUnits, 0, nullptr);
    }
    if (static_cast<size_t>(length) > kMaxStringLength)
        throw OutOfMemoryException();
    void* memory = std::malloc(sizeof(StringBuffer) + (static_cast<size_t>(length) + 1) * sizeof(char16_t));
    if (!memory)
        throw OutOfMemoryException();
    auto* buffer = new (memory) StringBuffer{0};
    *chars = buffer->Chars();
    (*chars)[length] = 0;
    return String(buffer->Chars(), length, buffer);
}

String::String(std::u16string_view units) {
    if (units.size() > kMaxStringLength)
        throw OutOfMemoryException();
    char16_t* chars;
    *this = Allocate(static_cast<int32_t>(units.size()), &chars);
    if (chars)
        std::memcpy(chars, units.data(), units.size() * sizeof(char16_t));
}

String::String(const char16_t* units, int32_t length) {
    if (!units) {
        if (length != 0)
            throw ArgumentNullException(u"value");
        return;
    }
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    *this = String(std::u16string_view(units, static_cast<size_t>(length)));
}

String String::MakeImmortal(std::u16string_view units) {
    if (units.empty())
        return String(kEmptyUnits, 0, nullptr);
    if (units.size() > kMaxStringLength)
        throw OutOfMemoryException();
    auto* chars = new char16_t[units.size() + 1];
    std::memcpy(chars, units.data(), units.size() * sizeof(char16_t));
    chars[units.size()] = 0;
    return String(chars, static_cast<int32_t>(units.size()), nullptr);
}

String::String(char16_t c, int32_t count) {
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count");
    char16_t* chars;
    *this = Allocate(count, &chars);
    if (chars)
        std::fill_n(chars, count, c);
}

String& String::operator=(const String& other) noexcept {
    if (this != &other) {
        other.AddRef();
        ReleaseBuffer();
        data_ = other.data_;
        length_ = other.length_;
        buffer_ = other.buffer_;
    }
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this != &other) {
        ReleaseBuffer();
        data_ = std::exchange(other.data_, nullptr);
        length_ = std::exchange(other.length_, 0);
        buffer_ = std::exchange(other.buffer_, nullptr);
    }
    return *this;
}

void String::AddRef() const noexcept {
    if (buffer_)
        ++buffer_->refCount;
}

void String::ReleaseBuffer() noexcept {
    if (buffer_ && --buffer_->refCount == 0) {
        buffer_->~StringBuffer();
        std::free(buffer_);
    }
    buffer_ = nullptr;
}

const String& String::Empty() noexcept {
    static const String empty(u"");
    return empty;
}

String String::FromUtf8(const char* utf8) {
    return utf8 ? FromUtf8(std::string_view(utf8)) : String();
}

String String::FromUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        uint32_t c = *p;
        int extra = 0;
        uint32_t min = 0;
        if (c < 0x80) {
            out.push_back(static_cast<char16_t>(c));
            ++p;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1, c &= 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, c &= 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, c &= 0x07, min = 0x10000;
        } else {
            out.push_back(u'\uFFFD');
            ++p;
            continue;
        }
        int i = 1;
        for (; i <= extra && p + i < end && (p[i] & 0xC0) == 0x80; ++i)
            c = (c << 6) | (p[i] & 0x3F);
        if (i <= extra || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            p += i;  // skip the lead and the continuation bytes that were valid
            continue;
        }
        p += i;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return String(std::u16string_view(out));
}

String String::FromAscii(std::string_view ascii) {
    char16_t* chars;
    String result = Allocate(static_cast<int32_t>(std::min(ascii.size(), kMaxStringLength)), &chars);
    for (size_t i = 0; chars && i < ascii.size(); ++i)
        chars[i] = static_cast<unsigned char>(ascii[i]);
    return result;
}

std::string String::ToUtf8() const {
    std::string out;
    out.reserve(static_cast<size_t>(length_));
    for (int32_t i = 0; i < length_; ++i) {
        uint32_t c = data_[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length_ && data_[i + 1] >= 0xDC00 &&
            data_[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (data_[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

char16_t String::At(int32_t index) const {
    if (index < 0 || index >= length_)
        throw IndexOutOfRangeException();
    return data_[index];
}

String String::Substring(int32_t startIndex) const {
    if (startIndex < 0 || startIndex > length_)
        throw ArgumentOutOfRangeException(u"startIndex");
    return Substring(startIndex, length_ - startIndex);
}

String String::Substring(int32_t startIndex, int32_t length) const {
    if (startIndex < 0 || startIndex > length_)
        throw ArgumentOutOfRangeException(u"startIndex");
    if (length < 0 || length > length_ - startIndex)
        throw ArgumentOutOfRangeException(u"length");
    if (startIndex == 0 && length == length_)
        return *this;
    if (length == 0)
        return Empty();
    return String(data_ + startIndex, length, buffer_);
}

int32_t String::IndexOf(char16_t c, int32_t startIndex) const noexcept {
    if (startIndex < 0)
        startIndex = 0;
    auto pos = View().find(c, static_cast<size_t>(startIndex));
    return pos == std::u16string_view::npos ? -1 : static_cast<int32_t>(pos);
}

int32_t String::IndexOf(std::u16string_view value, int32_t startIndex) const noexcept {
    if (startIndex < 0)
        startIndex = 0;
    if (startIndex > length_)
        return -1;
    auto pos = View().find(value, static_cast<size_t>(startIndex));
    return pos == std::u16string_view::npos ? -1 : static_cast<int32_t>(pos);
}

int32_t String::LastIndexOf(char16_t c) const noexcept {
    auto pos = View().rfind(c);
    return pos == std::u16string_view::npos ? -1 : static_cast<int32_t>(pos);
}

int32_t String::LastIndexOf(std::u16string_view value) const noexcept {
    auto pos = View().rfind(value);
    return pos == std::u16string_view::npos ? -1 : static_cast<int32_t>(pos);
}

char16_t ToUpperInvariant(char16_t c) noexcept {
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    if (c >= 0xD800 && c <= 0xDFFF)
        return c;
    UChar32 u = u_toupper(c);
    return u <= 0xFFFF ? static_cast<char16_t>(u) : c;
}

char16_t ToLowerInvariant(char16_t c) noexcept {
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if (c >= 0xD800 && c <= 0xDFFF)
        return c;
    UChar32 u = u_tolower(c);
    return u <= 0xFFFF ? static_cast<char16_t>(u) : c;
}

bool IsWhiteSpace(char16_t c) noexcept {
    if (c == u' ' || (c >= 0x09 && c <= 0x0D))
        return true;
    if (c < 0x80)
        return false;
    return c == 0x85 || c == 0xA0 || u_isUWhiteSpace(c);
}

namespace {
template <typename Map>
String MapUnits(const String& s, Map map) {
    int32_t n = s.Length();
    int32_t first = 0;
    while (first < n && map(s[first]) == s[first])
        ++first;
    if (first == n)
        return s;
    char16_t* chars = nullptr;
    String result(s.View());  // a private copy we may write into
    chars = const_cast<char16_t*>(result.Data());
    for (int32_t i = first; i < n; ++i)
        chars[i] = map(chars[i]);
    return result;
}
}  // namespace

String String::ToUpperInvariant() const {
    return MapUnits(*this, [](char16_t c) { return Quiren::ToUpperInvariant(c); });
}

String String::ToLowerInvariant() const {
    return MapUnits(*this, [](char16_t c) { return Quiren::ToLowerInvariant(c); });
}

String String::Trim() const {
    int32_t start = 0, end = length_;
    while (start < end && IsWhiteSpace(data_[start]))
        ++start;
    while (end > start && IsWhiteSpace(data_[end - 1]))
        --end;
    return Substring(start, end - start);
}

String String::TrimStart() const {
    int32_t start = 0;
    while (start < length_ && IsWhiteSpace(data_[start]))
        ++start;
    return Substring(start);
}

String String::TrimEnd() const {
    int32_t end = length_;
    while (end > 0 && IsWhiteSpace(data_[end - 1]))
        --end;
    return Substring(0, end);
}

String String::Replace(char16_t oldChar, char16_t newChar) const {
    return MapUnits(*this, [=](char16_t c) { return c == oldChar ? newChar : c; });
}

String String::Replace(std::u16string_view oldValue, std::u16string_view newValue) const {
    if (oldValue.empty())
        throw ArgumentException(u"String cannot be of zero length.", u"oldValue");
    auto view = View();
    size_t pos = view.find(oldValue);
    if (pos == std::u16string_view::npos)
        return *this;
    std::u16string out;
    size_t from = 0;
    for (; pos != std::u16string_view::npos; pos = view.find(oldValue, from)) {
        out.append(view.substr(from, pos - from)).append(newValue);
        from = pos + oldValue.size();
    }
    out.append(view.substr(from));
    return String(std::u16string_view(out));
}

String String::Concat(std::initializer_list<std::u16string_view> parts) {
    size_t total = 0;
    for (auto p : parts)
        total += p.size();
    if (total > kMaxStringLength)
        throw OutOfMemoryException();
    char16_t* chars;
    String result = Allocate(static_cast<int32_t>(total), &chars);
    for (auto p : parts) {
        if (!p.empty())
            std::memcpy(chars, p.data(), p.size() * sizeof(char16_t));
        chars += p.size();
    }
    return result;
}

String operator+(const String& a, const String& b) {
    if (b.IsEmpty() && !a.IsNull())
        return a;
    if (a.IsEmpty() && !b.IsNull())
        return b;
    return String::Concat({a.View(), b.View()});
}
String operator+(const String& a, std::u16string_view b) {
    return String::Concat({a.View(), b});
}
String operator+(std::u16string_view a, const String& b) {
    return String::Concat({a, b.View()});
}
String operator+(const String& a, char16_t b) {
    return String::Concat({a.View(), std::u16string_view(&b, 1)});
}

bool String::EqualsIgnoreCase(const String& other) const noexcept {
    if (IsNull() || other.IsNull())
        return IsNull() == other.IsNull();
    return length_ == other.length_ && CompareOrdinalIgnoreCase(*this, other) == 0;
}

int32_t String::CompareOrdinal(const String& a, const String& b) noexcept {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    int32_t n = std::min(a.length_, b.length_);
    for (int32_t i = 0; i < n; ++i) {
        if (a.data_[i] != b.data_[i])
            return static_cast<int32_t>(a.data_[i]) - static_cast<int32_t>(b.data_[i]);
    }
    return a.length_ - b.length_;
}

int32_t CompareUnitsOrdinalIgnoreCase(char16_t x, char16_t y) noexcept {
    if (x == y)
        return 0;
    if (x < 0x80 && y < 0x80) {
        int32_t ux = (x >= u'a' && x <= u'z') ? x ^ 0x20 : x;
        int32_t uy = (y >= u'a' && y <= u'z') ? y ^ 0x20 : y;
        return ux - uy;
    }
    char16_t ux = ToUpperInvariant(x);
    char16_t uy = ToUpperInvariant(y);
    if (ux == uy)
        return 0;
    return static_cast<int32_t>(ToLowerInvariant(ux)) - static_cast<int32_t>(ToLowerInvariant(uy));
}

int32_t String::CompareOrdinalIgnoreCase(const String& a, const String& b) noexcept {
    if (a.data_ == b.data_ && a.length_ == b.length_)
        return 0;
    if (a.IsNull() || b.IsNull())
        return a.IsNull() ? -1 : 1;
    int32_t n = std::min(a.length_, b.length_);
    for (int32_t i = 0; i < n; ++i) {
        int32_t result = CompareUnitsOrdinalIgnoreCase(a.data_[i], b.data_[i]);
        if (result != 0)
            return result;
    }
    return a.length_ - b.length_;
}

int32_t String::GetHashCode() const noexcept {
    // FNV-1a over the code units: stable across runs and platforms.
    uint32_t h = 2166136261u;
    for (int32_t i = 0; i < length_; ++i) {
        h ^= data_[i];
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void PrintTo(const String& s, std::ostream* os) {
    if (s.IsNull())
        *os << "(null)";
    else
        *os << '"' << s.ToUtf8() << '"';
}

}  // namespace Quiren
