// The device-independent colour of the whole library: one packed 32-bit ARGB value (alpha in bits
// 24-31, then red, green, blue), a plain immutable value. The packed value 0 is the empty colour,
// which formatting uses for "automatic"; a colour with alpha 0 and any other RGB is not empty.
// A missing colour, where one can be missing, is an empty std::optional<DrColor>.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Drawing {

class DrColor {
public:
    // The empty colour.
    constexpr DrColor() noexcept = default;
    // The packed value unchanged.
    explicit constexpr DrColor(int32_t argb) noexcept : argb_(argb) {}
    // Components are clamped into 0-255 (negative values give 0, 256 and above 255).
    constexpr DrColor(int32_t alpha, int32_t red, int32_t green, int32_t blue) noexcept
        : argb_(Pack(Clamp(alpha), Clamp(red), Clamp(green), Clamp(blue))) {}
    constexpr DrColor(int32_t red, int32_t green, int32_t blue) noexcept : DrColor(255, red, green, blue) {}
    // The clamped alpha with the red, green and blue of `base`.
    constexpr DrColor(int32_t alpha, DrColor base) noexcept : DrColor(alpha, base.R(), base.G(), base.B()) {}

    static constexpr DrColor FromArgb(int32_t red, int32_t green, int32_t blue) noexcept {
        return DrColor(red, green, blue);
    }
    static constexpr DrColor FromArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue) noexcept {
        return DrColor(alpha, red, green, blue);
    }

    // Shared values.
    static constexpr DrColor Empty() noexcept { return DrColor(); }
    static constexpr DrColor Black() noexcept { return DrColor(static_cast<int32_t>(0xFF000000u)); }
    static constexpr DrColor White() noexcept { return DrColor(static_cast<int32_t>(0xFFFFFFFFu)); }
    static constexpr DrColor Transparent() noexcept { return DrColor(0x00FFFFFF); }
    // Stands for the system window colour where a colour is converted to the platform's.
    static constexpr DrColor Window() noexcept { return DrColor(static_cast<int32_t>(0xEF110000u)); }

    [[nodiscard]] constexpr int32_t A() const noexcept { return Component(24); }
    [[nodiscard]] constexpr int32_t R() const noexcept { return Component(16); }
    [[nodiscard]] constexpr int32_t G() const noexcept { return Component(8); }
    [[nodiscard]] constexpr int32_t B() const noexcept { return Component(0); }
    [[nodiscard]] constexpr int32_t ToArgb() const noexcept { return argb_; }
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return argb_ == 0; }
    // Red, green and blue equal; alpha is not considered.
    [[nodiscard]] constexpr bool IsGray() const noexcept { return R() == G() && G() == B(); }
    // (299 R + 587 G + 114 B) / 255000 in single precision: 0 for black, 1 for white.
    [[nodiscard]] float GetLuminance() const noexcept;
    // The same colour made opaque; the empty colour stays empty.
    [[nodiscard]] constexpr DrColor ToColorFixAlpha() const noexcept {
        return IsEmpty() ? *this : DrColor(255, R(), G(), B());
    }

    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept { return argb_; }
    // "DrColor [FF0000FF]" for opaque blue.
    [[nodiscard]] String ToString() const;
    friend constexpr bool operator==(DrColor a, DrColor b) noexcept { return a.argb_ == b.argb_; }

private:
    static constexpr int32_t Clamp(int32_t v) noexcept { return v < 0 ? 0 : (v > 255 ? 255 : v); }
    static constexpr int32_t Pack(int32_t a, int32_t r, int32_t g, int32_t b) noexcept {
        return static_cast<int32_t>((static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
                                    (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b));
    }
    [[nodiscard]] constexpr int32_t Component(int shift) const noexcept {
        return static_cast<int32_t>((static_cast<uint32_t>(argb_) >> shift) & 0xFFu);
    }

    int32_t argb_ = 0;
};

}  // namespace Quiren::Drawing
