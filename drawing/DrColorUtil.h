// Small colour arithmetic: alpha blending, interpolation, CMYK, palette indexes of packed pixels
// and a tolerant grey test.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/DrColor.h"

namespace Quiren::Drawing {

class DrColorUtil {
public:
    DrColorUtil() = delete;

    // The foreground over the background by the foreground's alpha; opaque.
    [[nodiscard]] static DrColor AlphaBlend(DrColor foreground, DrColor background) noexcept;
    // from + (to - from) * fraction, rounded halves to even.
    [[nodiscard]] static int32_t AlphaBlend(int32_t from, int32_t to, float fraction) noexcept;
    // The fraction clamped into 0-1; each component by GetLerpColorComponent.
    [[nodiscard]] static DrColor GetLerpColor(DrColor from, DrColor to, float fraction) noexcept;
    // Truncated toward zero; equal components stay exactly.
    [[nodiscard]] static int32_t GetLerpColorComponent(int32_t from, int32_t to, float fraction) noexcept;
    // Cyan, magenta, yellow and black bytes.
    [[nodiscard]] static std::array<uint8_t, 4> ConvertToCmyk(uint8_t red, uint8_t green,
                                                              uint8_t blue) noexcept;
    // The index of a pixel inside one byte of packed pixels, counted from the low bits. Bits per
    // pixel outside 1-8 give 0.
    [[nodiscard]] static int32_t GetPaletteIndex(uint8_t packed, int32_t pixelIndex,
                                                 int32_t bitsPerPixel) noexcept;
    // Red-green and green-blue differences at most 9.
    [[nodiscard]] static bool IsShadeOfGray(int32_t red, int32_t green, int32_t blue) noexcept;
    [[nodiscard]] static bool IsShadeOfGray(DrColor color) noexcept {
        return IsShadeOfGray(color.R(), color.G(), color.B());
    }
};

}  // namespace Quiren::Drawing
