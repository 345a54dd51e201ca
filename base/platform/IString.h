// The string abstraction that the number formatter and the word-processor pictures work on: a
// character may carry formatting, so every operation that makes a character takes the source
// character whose formatting it copies. The plain implementation (SystemStringAdapter and its
// kin) ignores sources; the field engine supplies one whose characters carry run formatting.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Common {

class IChar : public Object {
public:
    [[nodiscard]] virtual char16_t ToSystemChar() const = 0;
    // The unit mapped with the current culture's case rules.
    [[nodiscard]] virtual Ref<IChar> ToUpper() const = 0;
    [[nodiscard]] virtual Ref<IChar> ToLower() const = 0;
};

class IString : public Object {
public:
    [[nodiscard]] virtual int32_t Length() const = 0;
    // Borrowed: valid while the string lives. An index outside raises the index-out-of-range error.
    [[nodiscard]] virtual IChar* Item(int32_t index) const = 0;
    [[nodiscard]] virtual int32_t IndexOf(std::u16string_view text) const = 0;
    [[nodiscard]] virtual Ref<IString> Replace(std::u16string_view oldText,
                                               std::u16string_view newText) const = 0;
    [[nodiscard]] virtual Ref<IString> Remove(int32_t start, int32_t count) const = 0;
    [[nodiscard]] virtual String ToSystemString() const = 0;

    // Walks the characters in order (`for (IChar* c : *text)`).
    class Iterator {
    public:
        Iterator(const IString* s, int32_t index) noexcept : s_(s), index_(index) {}
        IChar* operator*() const { return s_->Item(index_); }
        Iterator& operator++() noexcept {
            ++index_;
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a.index_ == b.index_; }

    private:
        const IString* s_;
        int32_t index_;
    };
    [[nodiscard]] Iterator begin() const noexcept { return Iterator(this, 0); }
    [[nodiscard]] Iterator end() const { return Iterator(this, Length()); }
};

class IStringBuilder : public Object {
public:
    [[nodiscard]] virtual int32_t Length() const = 0;
    virtual void SetLength(int32_t length) = 0;
    [[nodiscard]] virtual IChar* Item(int32_t index) const = 0;
    [[nodiscard]] virtual Ref<IString> ToIString() const = 0;
    virtual IStringBuilder& Append(IChar* c) = 0;
    virtual IStringBuilder& Append(char16_t c, IChar* source) = 0;
    virtual IStringBuilder& Append(char16_t c, int32_t count, IChar* source) = 0;
    virtual IStringBuilder& Append(std::u16string_view text, IChar* source) = 0;
    // Inserts `count` copies of the text at index; copy i is formatted like sources[i] when present.
    virtual IStringBuilder& Insert(int32_t index, std::u16string_view text, int32_t count,
                                   std::span<IChar* const> sources) = 0;
    virtual IStringBuilder& Replace(std::u16string_view oldText, std::u16string_view newText) = 0;
    virtual IStringBuilder& Replace(int32_t index, char16_t c, IChar* source) = 0;
    virtual IStringBuilder& Remove(int32_t start, int32_t count) = 0;
};

// A factory for one kind of strings.
class IStringBehaviour : public Object {
public:
    [[nodiscard]] virtual Ref<IString> EmptyString() const = 0;
    [[nodiscard]] virtual bool IsNullOrEmpty(const IString* s) const = 0;
    [[nodiscard]] virtual Ref<IString> CreateString(const String& text) const = 0;
    [[nodiscard]] virtual Ref<IStringBuilder> CreateBuilder() const = 0;
    [[nodiscard]] virtual Ref<IStringBuilder> CreateBuilder(int32_t capacity) const = 0;
};

}  // namespace Quiren::Common
