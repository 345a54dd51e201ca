// The colour value that crosses the boundary as a CSS string: 32-bit ARGB, or the empty colour
// that means "no colour" (distinct from every ARGB value, transparent black included).
//
// FIXME: stands in for the public API's colour value until the drawing layer provides it; the
// converter then switches to that type.
#pragma once

#include <cstdint>

namespace Quiren::NodeJs {

class CssColor {
public:
    // The empty colour.
    constexpr CssColor() noexcept = default;
    static constexpr CssColor Empty() noexcept { return CssColor(); }
    static constexpr CssColor FromArgb(uint32_t argb) noexcept { return CssColor(argb); }
    static constexpr CssColor FromArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) noexcept {
        return CssColor((uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b);
    }

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return empty_; }
    [[nodiscard]] constexpr uint32_t ToArgb() const noexcept { return argb_; }
    [[nodiscard]] constexpr uint8_t A() const noexcept { return static_cast<uint8_t>(argb_ >> 24); }
    [[nodiscard]] constexpr uint8_t R() const noexcept { return static_cast<uint8_t>(argb_ >> 16); }
    [[nodiscard]] constexpr uint8_t G() const noexcept { return static_cast<uint8_t>(argb_ >> 8); }
    [[nodiscard]] constexpr uint8_t B() const noexcept { return static_cast<uint8_t>(argb_); }

    friend constexpr bool operator==(CssColor a, CssColor b) noexcept {
        return a.empty_ == b.empty_ && a.argb_ == b.argb_;
    }

private:
    constexpr explicit CssColor(uint32_t argb) noexcept : argb_(argb), empty_(false) {}

    uint32_t argb_ = 0;
    bool empty_ = true;
};

}  // namespace Quiren::NodeJs
