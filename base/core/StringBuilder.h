// A growable UTF-16 buffer that produces Strings. Appending a null String appends nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/core/Format.h"
#include "base/core/String.h"

namespace Quiren {

class StringBuilder {
public:
    StringBuilder() = default;
    explicit StringBuilder(int32_t capacity) { buffer_.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0); }
    explicit StringBuilder(std::u16string_view initial) : buffer_(initial) {}

    StringBuilder& Append(const String& s) {
        buffer_.append(s.View());
        return *this;
    }
    StringBuilder& Append(std::u16string_view s) {
        buffer_.append(s);
        return *this;
    }
    template <size_t N>
    StringBuilder& Append(const char16_t (&s)[N]) {
        buffer_.append(s, N - 1);
        return *this;
    }
    StringBuilder& Append(char16_t c) {
        buffer_.push_back(c);
        return *this;
    }
    StringBuilder& Append(char16_t c, int32_t count) {
        if (count > 0) buffer_.append(static_cast<size_t>(count), c);
        return *this;
    }
    // Invariant decimal text of an integer.
    StringBuilder& Append(int32_t value) { return AppendFormat(u"{0}", value); }
    StringBuilder& Append(int64_t value) { return AppendFormat(u"{0}", value); }
    template <typename... Args>
    StringBuilder& AppendFormat(std::u16string_view format, const Args&... args) {
        return Append(Format(format, args...));
    }
    StringBuilder& AppendLine() { return Append(u"\r\n"); }

    // Raises the argument-out-of-range error when the position leaves the buffer.
    StringBuilder& Insert(int32_t index, std::u16string_view s);
    StringBuilder& Remove(int32_t startIndex, int32_t length);
    StringBuilder& Clear() noexcept {
        buffer_.clear();
        return *this;
    }

    [[nodiscard]] int32_t Length() const noexcept { return static_cast<int32_t>(buffer_.size()); }
    // Truncates, or pads with U+0000, like the platform's builder.
    void SetLength(int32_t length);
    [[nodiscard]] char16_t operator[](int32_t index) const noexcept { return buffer_[static_cast<size_t>(index)]; }
    void SetCharAt(int32_t index, char16_t c);
    [[nodiscard]] std::u16string_view View() const noexcept { return buffer_; }
    [[nodiscard]] std::u16string& Buffer() noexcept { return buffer_; }
    [[nodiscard]] String ToString() const { return String(std::u16string_view(buffer_)); }
    [[nodiscard]] String ToString(int32_t startIndex, int32_t length) const;

private:
    std::u16string buffer_;
};

}  // namespace Quiren
