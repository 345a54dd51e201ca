// A point with single-precision coordinates: a plain value. Equality is numeric (a NaN coordinate
// equals nothing, 0 equals -0).
#pragma once

namespace Quiren::Drawing {

struct PointF {
    float X = 0;
    float Y = 0;

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return X == 0 && Y == 0; }
    friend constexpr bool operator==(const PointF&, const PointF&) noexcept = default;
};

}  // namespace Quiren::Drawing
