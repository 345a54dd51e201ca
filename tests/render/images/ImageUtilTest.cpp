#include "render/images/ImageUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"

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

std::vector<uint8_t> ImageBytes(std::initializer_list<int> head, size_t size = 0) {
    std::vector<uint8_t> bytes;
    for (int value : head)
        bytes.push_back(static_cast<uint8_t>(value));
    if (bytes.size() < size)
        bytes.resize(size);
    return bytes;
}

void PutLittleEndian(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

struct DibFields {
    uint32_t headerSize = 40;
    int32_t width = 2;
    int32_t height = 2;
    uint16_t planes = 1;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    uint32_t trailing = 16;  // bytes after the header, for palette and pixels
};

// A bitmap without file header: its header, then zeros standing for palette and pixels.
std::vector<uint8_t> MakeDib(const DibFields& fields) {
    std::vector<uint8_t> bytes(fields.headerSize + fields.trailing);
    PutLittleEndian(bytes, 0, fields.headerSize, 4);
    if (fields.headerSize == 12) {
        PutLittleEndian(bytes, 4, static_cast<uint32_t>(fields.width), 2);
        PutLittleEndian(bytes, 6, static_cast<uint32_t>(fields.height), 2);
        PutLittleEndian(bytes, 8, fields.planes, 2);
        PutLittleEndian(bytes, 10, fields.bitCount, 2);
        return bytes;
    }
    PutLittleEndian(bytes, 4, static_cast<uint32_t>(fields.width), 4);
    PutLittleEndian(bytes, 8, static_cast<uint32_t>(fields.height), 4);
    PutLittleEndian(bytes, 12, fields.planes, 2);
    PutLittleEndian(bytes, 14, fields.bitCount, 2);
    PutLittleEndian(bytes, 16, fields.compression, 4);
    PutLittleEndian(bytes, 32, fields.colorsUsed, 4);
    return bytes;
}

TEST(ImageUtilTest, ImageTypeFollowsTheLeadingSignature) {
    std::vector<uint8_t> emf = ImageBytes({1, 0, 0, 0}, 44);
    PutLittleEndian(emf, 40, 0x464D4520u, 4);
    std::vector<uint8_t> bmp = ImageBytes({'B', 'M'}, 14);
    const std::vector<uint8_t> dib = MakeDib({});
    bmp.insert(bmp.end(), dib.begin(), dib.end());
    std::vector<uint8_t> emfWithoutSignature = emf;
    emfWithoutSignature[41] = 'X';
    const struct {
        const char* label;
        std::vector<uint8_t> bytes;
        FileFormat expected;
    } cases[] = {
        {"png", ImageBytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0}), FileFormat::Png},
        {"png cut short", ImageBytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A}), FileFormat::Unknown},
        {"jpeg", ImageBytes({0xFF, 0xD8, 0xFF, 0xE0}), FileFormat::Jpeg},
        {"gif 87", ImageBytes({'G', 'I', 'F', '8', '7', 'a'}), FileFormat::Gif},
        {"gif 89", ImageBytes({'G', 'I', 'F', '8', '9', 'a', 1}), FileFormat::Gif},
        {"gif of another version", ImageBytes({'G', 'I', 'F', '8', '8', 'a'}), FileFormat::Unknown},
        {"bmp", bmp, FileFormat::Bmp},
        {"BM and no bitmap header", ImageBytes({'B', 'M', 'W', ' ', 'i', 's'}, 80), FileFormat::Unknown},
        {"tiff little endian", ImageBytes({'I', 'I', 42, 0}), FileFormat::Tiff},
        {"tiff big endian", ImageBytes({'M', 'M', 0, 42}), FileFormat::Tiff},
        {"emf", emf, FileFormat::Emf},
        {"emf record without signature", emfWithoutSignature, FileFormat::Unknown},
        {"placeable wmf", ImageBytes({0xD7, 0xCD, 0xC6, 0x9A}), FileFormat::Wmf},
        {"standard wmf", ImageBytes({1, 0, 9, 0, 0, 3}, 18), FileFormat::Wmf},
        {"wmf of an unknown version", ImageBytes({1, 0, 9, 0, 0, 2}, 18), FileFormat::Unknown},
        {"webp", ImageBytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}), FileFormat::WebP},
        {"riff of sound", ImageBytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}),
         FileFormat::Unknown},
        {"bare bitmap", dib, FileFormat::Unknown},
        {"empty", {}, FileFormat::Unknown},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(ImageUtil::GetImageType(row.bytes), row.expected);
    }
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(ImageUtilTest, DibNeedsAKnownHeaderOnePlaneAndAKnownDepth) {
    const struct {
        const char* label;
        std::vector<uint8_t> bytes;
        bool expected;
    } cases[] = {
        {"info header", MakeDib({}), true},
        {"version 5 header, bottom-up rows negative", MakeDib({.headerSize = 124, .height = -2}), true},
        {"core header", MakeDib({.headerSize = 12, .bitCount = 8}), true},
        {"core header of 16 bits", MakeDib({.headerSize = 12, .bitCount = 16}), false},
        {"unknown header size", MakeDib({.headerSize = 41}), false},
        {"two planes", MakeDib({.planes = 2}), false},
        {"seven bits", MakeDib({.bitCount = 7}), false},
        {"no width", MakeDib({.width = 0}), false},
        {"no height", MakeDib({.height = 0}), false},
        {"header alone", Truncated(MakeDib({}), 40), false},
        {"three bytes", ImageBytes({40, 0, 0}), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(ImageUtil::IsDib(row.bytes), row.expected);
    }
}

TEST(ImageUtilTest, BmpHeaderPointsPastHeaderMasksAndPalette) {
    const struct {
        const char* label;
        DibFields fields;
        uint32_t pixelOffset;
    } cases[] = {
        {"24 bits, no palette", {}, 14 + 40},
        {"8 bits, full palette", {.bitCount = 8, .trailing = 256 * 4 + 4}, 14 + 40 + 256 * 4},
        {"8 bits, two colours used", {.bitCount = 8, .colorsUsed = 2}, 14 + 40 + 2 * 4},
        {"16 bits with masks", {.bitCount = 16, .compression = 3}, 14 + 40 + 12},
        {"32 bits with alpha mask", {.bitCount = 32, .compression = 6}, 14 + 40 + 16},
        {"masks inside a version 4 header", {.headerSize = 108, .bitCount = 16, .compression = 3}, 14 + 108},
        {"core header, 1 bit", {.headerSize = 12, .bitCount = 1}, 14 + 12 + 2 * 3},
        // A palette larger than the bytes is clamped to the end of the file.
        {"colours used beyond the bytes", {.bitCount = 8, .colorsUsed = 0xFFFFFFFFu}, 14 + 40 + 16},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        const std::vector<uint8_t> dib = MakeDib(row.fields);
        const std::vector<uint8_t> bmp = ImageUtil::PrependBmpHeader(dib);
        ASSERT_EQ(bmp.size(), ImageUtil::kBmpFileHeaderSize + dib.size());
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(IO::LittleEndian::Get32(bmp.data() + 2), bmp.size());
        EXPECT_EQ(IO::LittleEndian::Get32(bmp.data() + 6), 0u);
        EXPECT_EQ(IO::LittleEndian::Get32(bmp.data() + 10), row.pixelOffset);
        EXPECT_TRUE(std::equal(dib.begin(), dib.end(), bmp.begin() + 14));
        EXPECT_EQ(ImageUtil::GetImageType(bmp), FileFormat::Bmp);
    }
    EXPECT_THROW((void)ImageUtil::PrependBmpHeader(ImageBytes({'n', 'o', 'p', 'e'})), ArgumentException);
}

}  // namespace
}  // namespace Quiren::Rendering
