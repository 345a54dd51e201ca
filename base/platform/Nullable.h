// Nullable numbers: a value with a has-value flag, as plain values.
#pragma once

#include <cstdint>

#include "base/core/Exceptions.h"

namespace Quiren::Common {

namespace Detail {
template <typename T>
struct NullableName;
template <>
struct NullableName<int32_t> {
    static constexpr const char16_t kNoValue[] = u"NullableInt32 doesn't have a value.";
};
template <>
struct NullableName<int64_t> {
    static constexpr const char16_t kNoValue[] = u"NullableInt64 doesn't have a value.";
};
template <>
struct NullableName<double> {
    static constexpr const char16_t kNoValue[] = u"NullableDouble doesn't have a value.";
};
}  // namespace Detail

template <typename T>
class Nullable {
public:
    constexpr Nullable() noexcept = default;
    constexpr Nullable(T value) noexcept : value_(value), hasValue_(true) {}

    [[nodiscard]] constexpr bool HasValue() const noexcept { return hasValue_; }
    // Raises the invalid-operation error when empty.
    [[nodiscard]] T Value() const {
        if (!hasValue_)
            throw InvalidOperationException(Detail::NullableName<T>::kNoValue);
        return value_;
    }
    [[nodiscard]] constexpr T GetValueOrDefault() const noexcept { return value_; }
    [[nodiscard]] constexpr T GetValueOrDefault(T defaultValue) const noexcept {
        return hasValue_ ? value_ : defaultValue;
    }
    friend constexpr bool operator==(const Nullable& a, const Nullable& b) noexcept {
        return a.hasValue_ == b.hasValue_ && (!a.hasValue_ || a.value_ == b.value_);
    }

private:
    T value_{};
    bool hasValue_ = false;
};

using NullableInt32 = Nullable<int32_t>;
using NullableInt64 = Nullable<int64_t>;
using NullableDouble = Nullable<double>;

struct NullableExtension {
    static constexpr NullableInt32 AsNullable(int32_t value) noexcept { return NullableInt32(value); }
};

}  // namespace Quiren::Common
