// A point with 32-bit integer coordinates: a plain value.
#pragma once

#include <cstdint>

namespace Quiren::Drawing {

struct Point {
    int32_t X = 0;
    int32_t Y = 0;

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return X == 0 && Y == 0; }
    friend constexpr bool operator==(const Point&, const Point&) noexcept = default;
};

}  // namespace Quiren::Drawing
