// The hash fold of value classes: h = h * 397 xor next over their fields, in wrapping 32-bit
// arithmetic (starting from 0, so the first field is taken as it is).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Quiren {

constexpr int32_t HashFold(std::initializer_list<int32_t> values) noexcept {
    uint32_t hash = 0;
    for (int32_t value : values)
        hash = hash * 397u ^ static_cast<uint32_t>(value);
    return static_cast<int32_t>(hash);
}

}  // namespace Quiren
