// A size with 32-bit integer width and height: a plain value.
#pragma once

#include <cstdint>

namespace Quiren::Drawing {

struct Size {
    int32_t Width = 0;
    int32_t Height = 0;

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Width == 0 && Height == 0; }
    friend constexpr bool operator==(const Size&, const Size&) noexcept = default;
};

}  // namespace Quiren::Drawing
