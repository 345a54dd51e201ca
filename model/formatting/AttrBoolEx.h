// A four-state toggle attribute value: false, true, the same as the inherited value (128) and the
// opposite of the inherited value (129). A plain immutable value.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {

class AttrBoolEx {
public:
    static constexpr int32_t kFalse = 0;
    static constexpr int32_t kTrue = 1;
    static constexpr int32_t kSameAsInherited = 128;
    static constexpr int32_t kOppositeOfInherited = 129;

    constexpr AttrBoolEx() noexcept = default;
    explicit constexpr AttrBoolEx(int32_t value) noexcept : value_(value) {}
    static constexpr AttrBoolEx FromBool(bool value) noexcept { return AttrBoolEx(value ? kTrue : kFalse); }

    [[nodiscard]] constexpr int32_t Value() const noexcept { return value_; }
    // False for true and false, flipped for the two inherited forms.
    [[nodiscard]] constexpr AttrBoolEx Invert() const noexcept { return AttrBoolEx(value_ ^ 1); }
    friend constexpr bool operator==(AttrBoolEx a, AttrBoolEx b) noexcept { return a.value_ == b.value_; }

private:
    int32_t value_ = kFalse;
};

}  // namespace Quiren::Tarnel
