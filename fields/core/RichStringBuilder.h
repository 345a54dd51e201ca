// A growable list of rich characters. Operations that make characters take a formatting source
// (an IChar, in practice a RichChar): the new characters share the source's RunPr, or a new empty
// RunPr when the source is null or carries none. Every mutator returns the builder.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/platform/IString.h"
#include "fields/core/RichChar.h"

namespace Quiren::Tarnel::Fields {

class RichString;

class RichStringBuilder final : public Common::IStringBuilder {
public:
    RichStringBuilder() = default;
    explicit RichStringBuilder(int32_t capacity);
    // Appends every character object of the source itself (a plain source gives new characters
    // with empty formatting).
    explicit RichStringBuilder(const Common::IString& source);

    // An index outside 0..Length-1 raises IndexOutOfRangeException.
    [[nodiscard]] RichChar* At(int32_t index) const;
    RichStringBuilder& SetInternal(int32_t index, Ref<RichChar> c);
    RichStringBuilder& Append(char16_t c, Ref<Tarnel::RunPr> runPr);
    RichStringBuilder& Append(std::u16string_view text, Ref<Tarnel::RunPr> runPr);
    RichStringBuilder& Append(const Common::IString& text);
    RichStringBuilder& Clear() noexcept;
    [[nodiscard]] Ref<RichString> ToRichString() const;
    // The source's RunPr, else a new empty one.
    [[nodiscard]] static Ref<Tarnel::RunPr> GetSourceRunPrOrDefault(const Common::IChar* source);

    // IStringBuilder:
    [[nodiscard]] int32_t Length() const override { return static_cast<int32_t>(chars_.size()); }
    // Shorter cuts; longer appends characters of code 0 with new empty formatting.
    void SetLength(int32_t length) override;
    [[nodiscard]] Common::IChar* Item(int32_t index) const override { return At(index); }
    [[nodiscard]] Ref<Common::IString> ToIString() const override;
    RichStringBuilder& Append(Common::IChar* c) override;
    RichStringBuilder& Append(char16_t c, Common::IChar* source) override;
    RichStringBuilder& Append(char16_t c, int32_t count, Common::IChar* source) override;
    RichStringBuilder& Append(std::u16string_view text, Common::IChar* source) override;
    RichStringBuilder& Insert(int32_t index, std::u16string_view text, int32_t count,
                              std::span<Common::IChar* const> sources) override;
    // Every occurrence of `oldText`, left to right, without matching inside an inserted
    // replacement; each replacement takes the formatting of the first character it replaces. A
    // null or empty `oldText` changes nothing.
    RichStringBuilder& Replace(std::u16string_view oldText, std::u16string_view newText) override;
    RichStringBuilder& Replace(int32_t index, char16_t c, Common::IChar* source) override;
    // A range outside raises IndexOutOfRangeException.
    RichStringBuilder& Remove(int32_t start, int32_t count) override;

private:
    std::vector<Ref<RichChar>> chars_;
};

}  // namespace Quiren::Tarnel::Fields
