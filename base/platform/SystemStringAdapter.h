// The plain IString over a String. Character adapters are looked up only for the positions read.
#pragma once

#include "base/platform/IString.h"
#include "base/platform/SystemCharAdapter.h"

namespace Quiren::Common {

class SystemStringAdapter final : public IString {
public:
    // The shared empty adapter for ""; a new adapter otherwise. A null text raises the
    // argument-null error.
    static Ref<SystemStringAdapter> Create(const String& text);
    static SystemStringAdapter* Empty();

    [[nodiscard]] const String& Value() const noexcept { return value_; }
    [[nodiscard]] int32_t Length() const override { return value_.Length(); }
    [[nodiscard]] IChar* Item(int32_t index) const override;
    [[nodiscard]] int32_t IndexOf(std::u16string_view text) const override { return value_.IndexOf(text); }
    [[nodiscard]] Ref<IString> Replace(std::u16string_view oldText,
                                       std::u16string_view newText) const override;
    [[nodiscard]] Ref<IString> Remove(int32_t start, int32_t count) const override;
    [[nodiscard]] String ToSystemString() const override { return value_; }

    explicit SystemStringAdapter(String text) : value_(std::move(text)) {}

private:
    String value_;
};

}  // namespace Quiren::Common
