#include "render/images/ImageUtil.h"

#include <algorithm>

#include "base/util/MathUtil.h"

namespace Quiren::Rendering {

namespace {

void PutUInt16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

int16_t ClampToInt16(int32_t value) noexcept {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

std::vector<uint8_t> ImageUtil::PrependWmfPlaceableHeader(std::span<const uint8_t> bytes,
                                                          const ImageSizeCore& imageSize) {
    // The header's words: key (two), handle, left, top, right, bottom, units per inch, reserved
    // (two); the checksum is their exclusive or.
    const int32_t unitsPerInch = MathUtil::DoubleToInt(imageSize.HorizontalResolution);
    const uint16_t words[10] = {
        static_cast<uint16_t>(kWmfPlaceableKey & 0xFFFF),
        static_cast<uint16_t>(kWmfPlaceableKey >> 16),
        0,
        0,
        0,
        static_cast<uint16_t>(ClampToInt16(imageSize.WidthPixels)),
        static_cast<uint16_t>(ClampToInt16(imageSize.HeightPixels)),
        static_cast<uint16_t>(std::clamp<int32_t>(unitsPerInch, 1, UINT16_MAX)),
        0,
        0,
    };
    std::vector<uint8_t> out;
    out.reserve(kWmfPlaceableHeaderSize + bytes.size());
    uint16_t checksum = 0;
    for (uint16_t word : words) {
        PutUInt16(out, word);
        checksum ^= word;
    }
    PutUInt16(out, checksum);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

}  // namespace Quiren::Rendering
