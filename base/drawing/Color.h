// The colour value of the public API: a 32-bit ARGB value, or the empty colour, which means "no
// colour" and is distinct from every ARGB value (transparent black included). A plain value; it
// keeps no name or system-colour identity (a system colour is its ARGB at the time it is read).
#pragma once

#include <cstdint>

namespace Quiren::Drawing {

class Color {
public:
    // The empty colour.
    constexpr Color() noexcept = default;
    [[nodiscard]] static constexpr Color Empty() noexcept { return Color(); }
    [[nodiscard]] static constexpr Color FromArgb(uint32_t argb) noexcept { return Color(argb); }
    [[nodiscard]] static constexpr Color FromArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) noexcept {
        return Color((uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b);
    }

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return empty_; }
    // 0 for the empty colour.
    [[nodiscard]] constexpr uint32_t ToArgb() const noexcept { return argb_; }
    [[nodiscard]] constexpr uint8_t A() const noexcept { return static_cast<uint8_t>(argb_ >> 24); }
    [[nodiscard]] constexpr uint8_t R() const noexcept { return static_cast<uint8_t>(argb_ >> 16); }
    [[nodiscard]] constexpr uint8_t G() const noexcept { return static_cast<uint8_t>(argb_ >> 8); }
    [[nodiscard]] constexpr uint8_t B() const noexcept { return static_cast<uint8_t>(argb_); }

    friend constexpr bool operator==(Color a, Color b) noexcept {
        return a.empty_ == b.empty_ && a.argb_ == b.argb_;
    }

private:
    constexpr explicit Color(uint32_t argb) noexcept : argb_(argb), empty_(false) {}

    uint32_t argb_ = 0;
    bool empty_ = true;
};

}  // namespace Quiren::Drawing
