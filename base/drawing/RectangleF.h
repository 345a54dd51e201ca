// A rectangle with single-precision location and size: a plain value. Equality is numeric
// component by component.
#pragma once

namespace Quiren::Drawing {

struct RectangleF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    // Width = right - left, height = bottom - top.
    [[nodiscard]] static constexpr RectangleF FromLTRB(float left, float top, float right,
                                                       float bottom) noexcept {
        return {left, top, right - left, bottom - top};
    }

    [[nodiscard]] constexpr float Right() const noexcept { return X + Width; }
    [[nodiscard]] constexpr float Bottom() const noexcept { return Y + Height; }
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Width <= 0 || Height <= 0; }
    friend constexpr bool operator==(const RectangleF&, const RectangleF&) noexcept = default;
};

}  // namespace Quiren::Drawing
