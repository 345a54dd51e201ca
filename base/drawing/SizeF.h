// A size with single-precision width and height: a plain value. Equality is numeric (a NaN
// dimension equals nothing, 0 equals -0).
#pragma once

namespace Quiren::Drawing {

struct SizeF {
    float Width = 0;
    float Height = 0;

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Width == 0 && Height == 0; }
    friend constexpr bool operator==(const SizeF&, const SizeF&) noexcept = default;
};

}  // namespace Quiren::Drawing
