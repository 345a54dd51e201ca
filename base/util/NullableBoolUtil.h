// Tri-state booleans stored in one signed byte: -1 no value, 0 false, 1 true.
#pragma once

#include <cstdint>

namespace Quiren {

class NullableBoolUtil {
public:
    NullableBoolUtil() = delete;

    static constexpr int8_t kNoValue = -1;

    static constexpr int8_t AsNullable(bool value) noexcept { return value ? 1 : 0; }
    static constexpr bool HasValue(int8_t value) noexcept { return value != kNoValue; }
    // Without a value raises the invalid-operation error "Nullable object must have a value.".
    static bool GetValue(int8_t value);
    static constexpr bool GetValueOrDefault(int8_t value, bool defaultValue) noexcept {
        return HasValue(value) ? value == 1 : defaultValue;
    }
};

}  // namespace Quiren
