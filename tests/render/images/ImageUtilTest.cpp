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

std::vector<uint8_t> BigEndian32(uint32_t v) {
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

// A PNG header of 20 by 10 pixels, with a pHYs chunk when `pixelsPerUnit` is not 0.
std::vector<uint8_t> PngHeader(uint32_t pixelsPerUnit, uint8_t unit) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {20u, 10u})
        for (uint8_t b : BigEndian32(v))
            png.push_back(b);
    png.insert(png.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});  // depth, colour, methods, CRC
    if (pixelsPerUnit != 0) {
        png.insert(png.end(), {0, 0, 0, 9, 'p', 'H', 'Y', 's'});
        for (int i = 0; i < 2; ++i)
            for (uint8_t b : BigEndian32(pixelsPerUnit))
                png.push_back(b);
        png.insert(png.end(), {unit, 0, 0, 0, 0});
    }
    png.insert(png.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0});
    return png;
}

TEST(ImageUtilTest, SizesComeFromTheHeaders) {
    ImageSizeCore png = ImageUtil::GetImageSize(PngHeader(3780, 1));
    EXPECT_EQ(png.WidthPixels, 20);
    EXPECT_EQ(png.HeightPixels, 10);
    EXPECT_NEAR(png.HorizontalResolution, 96.012, 0.001);
    EXPECT_FALSE(png.IsOriginalResolutionZero);
    ImageSizeCore unitless = ImageUtil::GetImageSize(PngHeader(3780, 0));
    EXPECT_EQ(unitless.HorizontalResolution, 96);
    EXPECT_TRUE(unitless.IsOriginalResolutionZero);

    // JFIF in dots per centimetre, then the frame header.
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0,   16, 'J', 'F', 'I', 'F',  0,
                                       1,    2,    2,    0,    118, 0,  118, 0,   0,   0xFF, 0xC0,
                                       0,    11,   8,    0,    30,  0,  40,  3,   0,   0,    0};
    ImageSizeCore jfif = ImageUtil::GetImageSize(jpeg);
    EXPECT_EQ(jfif.WidthPixels, 40);
    EXPECT_EQ(jfif.HeightPixels, 30);
    EXPECT_NEAR(jfif.HorizontalResolution, 299.72, 1e-9);
    // Cut before the frame: an empty size, never a read past the end.
    ImageSizeCore cut = ImageUtil::GetImageSize(std::span<const uint8_t>(jpeg).first(24));
    EXPECT_EQ(cut.WidthPixels, 0);

    const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 7, 0, 5, 0, 0, 0, 0};
    EXPECT_EQ(ImageUtil::GetImageSize(gif).WidthPixels, 7);
    EXPECT_EQ(ImageUtil::GetImageSize(gif).HeightPixels, 5);

    // A top-down bitmap stores a negative height.
    std::vector<uint8_t> bmp = {'B', 'M'};
    for (uint32_t v :
         {0u, 0u, 54u, 40u, 3u, static_cast<uint32_t>(-4), 0x00180001u, 0u, 0u, 3780u, 3780u, 0u, 0u})
        IO::LittleEndian::Put32(bmp, v);
    bmp.resize(bmp.size() + 36);
    ImageSizeCore bitmap = ImageUtil::GetImageSize(bmp);
    EXPECT_EQ(bitmap.WidthPixels, 3);
    EXPECT_EQ(bitmap.HeightPixels, 4);

    const std::string svg = "\xEF\xBB\xBF <?xml version='1.0'?><!-- x --><svg:svg xmlns:svg='s'/>";
    const std::span<const uint8_t> svgBytes(reinterpret_cast<const uint8_t*>(svg.data()), svg.size());
    EXPECT_TRUE(ImageUtil::IsSvg(svgBytes));
    EXPECT_EQ(ImageUtil::GetImageSize(svgBytes).WidthPixels, 100);
    const std::string html = "<html><svg/></html>";
    EXPECT_FALSE(ImageUtil::IsSvg(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(html.data()), html.size())));
}

TEST(ImageUtilTest, IconAndPictSignatures) {
    std::vector<uint8_t> icon = {0, 0, 1, 0, 1, 0};
    EXPECT_FALSE(ImageUtil::IsIco(icon));  // the entry is missing
    icon.resize(22);
    EXPECT_TRUE(ImageUtil::IsIco(icon));
    icon[6 + 3] = 1;  // reserved byte
    EXPECT_FALSE(ImageUtil::IsIco(icon));

    std::vector<uint8_t> pict(14);
    pict[11] = 0x11;
    pict[12] = 0x02;
    pict[13] = 0xFF;
    EXPECT_TRUE(ImageUtil::IsPict(pict));
    std::vector<uint8_t> file(512, 0);
    file.insert(file.end(), pict.begin(), pict.end());
    EXPECT_TRUE(ImageUtil::IsPictFile(file));
    file.resize(524);
    EXPECT_FALSE(ImageUtil::IsPictFile(file));
}

}  // namespace
}  // namespace Quiren::Rendering
