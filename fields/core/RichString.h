// A rich string: immutable text in which every character carries its own run formatting, so a
// value taken from a field code (a quoted argument, a picture, a nested result) can be formatted and
// written back with the formatting its characters had. It implements the plain string interface,
// so formatting code written once against IString works on plain and on formatted text alike.
//
// The characters are shared with the source they were made from (see RichChar). The plain text
// and the chunks are computed once, on first use; a string is read by one thread at a time unless
// both caches are built (the shared Empty is built eagerly).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/platform/IString.h"
#include "fields/core/RichChar.h"

namespace Quiren::Tarnel::Fields {

// One stretch of equally formatted characters.
struct RichStringChunk {
    String Value;
    // Null only for the single chunk of an empty string.
    Ref<Tarnel::RunPr> RunPr;
};

class RichString final : public Common::IString {
public:
    explicit RichString(std::vector<Ref<RichChar>> chars) noexcept
        : chars_(std::move(chars)), length_(static_cast<int32_t>(chars_.size())) {}
    // Character i is text[i] formatted with runPrs[i] (null: a new empty RunPr); the character
    // objects are made on first use, so strings that are only read as text cost no object per
    // character. The sizes must agree.
    RichString(const String& text, std::vector<Ref<Tarnel::RunPr>> runPrs);

    // The shared empty string (immortal).
    [[nodiscard]] static RichString* Empty();
    // Null for a null text; otherwise every character holds `runPr` (a new empty one for null).
    [[nodiscard]] static Ref<RichString> CreateFromString(const String& text, Ref<Tarnel::RunPr> runPr);
    [[nodiscard]] static Ref<RichString> CreateFromString(const String& text) {
        return CreateFromString(text, nullptr);
    }

    // An index outside 0..Length-1 raises IndexOutOfRangeException.
    [[nodiscard]] RichChar* At(int32_t index) const;
    [[nodiscard]] const std::vector<Ref<RichChar>>& Chars() const {
        EnsureChars();
        return chars_;
    }
    // Ordinal search in the plain text from `startIndex`; -1 when absent.
    [[nodiscard]] int32_t IndexOf(std::u16string_view text, int32_t startIndex) const;
    // A range outside the string raises IndexOutOfRangeException.
    [[nodiscard]] Ref<RichString> Substring(int32_t startIndex, int32_t length) const;
    [[nodiscard]] Ref<RichString> ToUpperInternal() const { return MapCase(true); }
    [[nodiscard]] Ref<RichString> ToLowerInternal() const { return MapCase(false); }
    // Without leading and trailing white space; an empty string is returned itself, one of white
    // space only gives Empty. Formatting is not looked at.
    [[nodiscard]] Ref<RichString> Trim() const;
    // The same characters, each with a clone of its RunPr lacking the listed keys.
    [[nodiscard]] Ref<RichString> TrimFormat(std::span<const int32_t> keys) const;
    // Consecutive characters with equal RunPr (equal contents, not only the same object) form one
    // chunk, which carries the RunPr of its last character. An empty string gives one chunk with
    // empty text and no RunPr. Each call returns a new copy of the cached list.
    [[nodiscard]] std::vector<RichStringChunk> ToChunks() const;

    // IString:
    [[nodiscard]] int32_t Length() const override { return length_; }
    [[nodiscard]] Common::IChar* Item(int32_t index) const override { return At(index); }
    [[nodiscard]] int32_t IndexOf(std::u16string_view text) const override { return IndexOf(text, 0); }
    [[nodiscard]] Ref<Common::IString> Replace(std::u16string_view oldText,
                                               std::u16string_view newText) const override;
    [[nodiscard]] Ref<Common::IString> Remove(int32_t start, int32_t count) const override;
    [[nodiscard]] String ToSystemString() const override;

private:
    void BuildChunks() const;
    void EnsureChars() const;
    [[nodiscard]] Ref<RichString> MapCase(bool upper) const;

    mutable std::vector<Ref<RichChar>> chars_;
    mutable std::vector<Ref<Tarnel::RunPr>> pendingRunPrs_;  // until the characters are made
    int32_t length_ = 0;
    mutable String plainText_;  // null until built
    mutable std::vector<RichStringChunk> chunks_;
    mutable bool chunksBuilt_ = false;
};

}  // namespace Quiren::Tarnel::Fields
