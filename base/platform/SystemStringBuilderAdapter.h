// The plain IStringBuilder over a growable buffer; sources are ignored.
#pragma once

#include "base/core/StringBuilder.h"
#include "base/platform/IString.h"

namespace Quiren::Common {

class SystemStringBuilderAdapter final : public IStringBuilder {
public:
    SystemStringBuilderAdapter() = default;
    explicit SystemStringBuilderAdapter(int32_t capacity) : value_(capacity) {}

    [[nodiscard]] StringBuilder& Value() noexcept { return value_; }
    [[nodiscard]] int32_t Length() const override { return value_.Length(); }
    void SetLength(int32_t length) override { value_.SetLength(length); }
    [[nodiscard]] IChar* Item(int32_t index) const override;
    [[nodiscard]] Ref<IString> ToIString() const override;
    IStringBuilder& Append(IChar* c) override;
    IStringBuilder& Append(char16_t c, IChar*) override;
    IStringBuilder& Append(char16_t c, int32_t count, IChar*) override;
    IStringBuilder& Append(std::u16string_view text, IChar*) override;
    IStringBuilder& Insert(int32_t index, std::u16string_view text, int32_t count,
                           std::span<IChar* const> sources) override;
    IStringBuilder& Replace(std::u16string_view oldText, std::u16string_view newText) override;
    IStringBuilder& Replace(int32_t index, char16_t c, IChar*) override;
    IStringBuilder& Remove(int32_t start, int32_t count) override;

private:
    StringBuilder value_;
};

}  // namespace Quiren::Common
