// A rectangle with 32-bit integer location and size: a plain value. Edge arithmetic wraps on
// 32-bit overflow instead of being undefined; callers keep their values inside the range.
#pragma once

#include <cstdint>

namespace Quiren::Drawing {

struct Rectangle {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    // Width = right - left, height = bottom - top.
    [[nodiscard]] static constexpr Rectangle FromLTRB(int32_t left, int32_t top, int32_t right,
                                                      int32_t bottom) noexcept {
        return {left, top, WrappingSub(right, left), WrappingSub(bottom, top)};
    }

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Width <= 0 || Height <= 0; }
    friend constexpr bool operator==(const Rectangle&, const Rectangle&) noexcept = default;

private:
    static constexpr int32_t WrappingSub(int32_t a, int32_t b) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
};

}  // namespace Quiren::Drawing
