#include "drawing/DrColorUtil.h"

#include <algorithm>
#include <cstdlib>

#include "base/util/MathUtil.h"

namespace Quiren::Drawing {

DrColor DrColorUtil::AlphaBlend(DrColor foreground, DrColor background) noexcept {
    const float alpha = static_cast<float>(foreground.A()) / 255;
    return DrColor(255, AlphaBlend(background.R(), foreground.R(), alpha),
                   AlphaBlend(background.G(), foreground.G(), alpha),
                   AlphaBlend(background.B(), foreground.B(), alpha));
}

int32_t DrColorUtil::AlphaBlend(int32_t from, int32_t to, float fraction) noexcept {
    return MathUtil::DoubleToInt(static_cast<float>(from) + static_cast<float>(to - from) * fraction);
}

DrColor DrColorUtil::GetLerpColor(DrColor from, DrColor to, float fraction) noexcept {
    const float f = MathUtil::FitToRange(fraction, 0.0f, 1.0f);
    return DrColor(GetLerpColorComponent(from.A(), to.A(), f), GetLerpColorComponent(from.R(), to.R(), f),
                   GetLerpColorComponent(from.G(), to.G(), f), GetLerpColorComponent(from.B(), to.B(), f));
}

int32_t DrColorUtil::GetLerpColorComponent(int32_t from, int32_t to, float fraction) noexcept {
    if (from == to)
        return from;
    return MathUtil::Truncate(static_cast<float>(to - from) * fraction + static_cast<float>(from));
}

std::array<uint8_t, 4> DrColorUtil::ConvertToCmyk(uint8_t red, uint8_t green, uint8_t blue) noexcept {
    float c = 1 - red / 255.0f, m = 1 - green / 255.0f, y = 1 - blue / 255.0f;
    const float k = std::min({c, m, y});
    if (k == 1) {
        c = m = y = 0;
    } else {
        c = (c - k) / (1 - k);
        m = (m - k) / (1 - k);
        y = (y - k) / (1 - k);
    }
    auto byte = [](float v) { return static_cast<uint8_t>(MathUtil::Truncate(v * 255)); };
    return {byte(c), byte(m), byte(y), byte(k)};
}

int32_t DrColorUtil::GetPaletteIndex(uint8_t packed, int32_t pixelIndex, int32_t bitsPerPixel) noexcept {
    if (bitsPerPixel < 1 || bitsPerPixel > 8 || pixelIndex < 0)
        return 0;
    const int32_t shift = static_cast<int32_t>((int64_t{pixelIndex} * bitsPerPixel) % 8);
    const int32_t mask = (1 << bitsPerPixel) - 1;
    return (packed & (mask << shift)) >> shift;
}

bool DrColorUtil::IsShadeOfGray(int32_t red, int32_t green, int32_t blue) noexcept {
    return std::abs(red - green) <= 9 && std::abs(green - blue) <= 9;
}

}  // namespace Quiren::Drawing
