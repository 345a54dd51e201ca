// A width and height in points, in double precision.
#pragma once

namespace Quiren::Tarnel::Drawing {

struct SizeD {
    double Width = 0;
    double Height = 0;

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Width == 0 && Height == 0; }
    [[nodiscard]] constexpr bool IsExceeds(const SizeD& other) const noexcept {
        return Width > other.Width || Height > other.Height;
    }
};

}  // namespace Quiren::Tarnel::Drawing
