#include "render/images/ImageUtil.h"

#include <gtest/gtest.h>

namespace Quiren::Rendering {
namespace {

TEST(ImageUtilTest, PlaceableHeaderCarriesSizeResolutionAndChecksum) {
    const uint8_t picture[] = {1, 0, 9, 0};
    std::vector<uint8_t> bytes =
        ImageUtil::PrependWmfPlaceableHeader(picture, ImageSizeCore::CreateWithResolution(1, 2, 96));
    ASSERT_EQ(bytes.size(), ImageUtil::kWmfPlaceableHeaderSize + 4);
    const auto word = [&](size_t i) { return static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8); };
    EXPECT_EQ(word(0) | word(1) << 16, ImageUtil::kWmfPlaceableKey);
    EXPECT_EQ(word(5), 1);  // right
    EXPECT_EQ(word(6), 2);  // bottom
    EXPECT_EQ(word(7), 96);
    uint16_t checksum = 0;
    for (size_t i = 0; i < 10; ++i)
        checksum ^= word(i);
    EXPECT_EQ(word(10), checksum);
    EXPECT_EQ(bytes[22], 1);
    EXPECT_EQ(bytes.back(), 0);
    // Sizes beyond the 16-bit fields are clamped.
    std::vector<uint8_t> large =
        ImageUtil::PrependWmfPlaceableHeader({}, ImageSizeCore::CreateWithResolution(70000, 1, 1e9));
    EXPECT_EQ(large[10] | large[11] << 8, 32767);
    EXPECT_EQ(large[14] | large[15] << 8, 65535);
}

}  // namespace
}  // namespace Quiren::Rendering
