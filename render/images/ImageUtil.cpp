#include "render/images/ImageUtil.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"
#include "base/util/MathUtil.h"

namespace Quiren::Rendering {

namespace {

int16_t ClampToInt16(int32_t value) noexcept {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> signature) noexcept {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

uint16_t ReadUInt16At(std::span<const uint8_t> bytes, size_t offset) noexcept {
    return IO::LittleEndian::Get16(bytes.data() + offset);
}

uint32_t ReadUInt32At(std::span<const uint8_t> bytes, size_t offset) noexcept {
    return IO::LittleEndian::Get32(bytes.data() + offset);
}

// The sizes a bitmap's own header may have: the core header, the info header and its later,
// longer versions (with masks, OS/2's, version 4 and version 5).
constexpr uint32_t kDibCoreHeaderSize = 12;
constexpr uint32_t kDibInfoHeaderSize = 40;
constexpr std::array<uint32_t, 7> kDibHeaderSizes = {12, 40, 52, 56, 64, 108, 124};
// Compressions whose colour masks follow a plain info header.
constexpr uint32_t kDibBitFields = 3;
constexpr uint32_t kDibAlphaBitFields = 6;

bool IsEmf(std::span<const uint8_t> bytes) noexcept {
    // The header record (type 1) carries the signature " EMF" at byte 40.
    constexpr uint32_t kEmfSignature = 0x464D4520u;
    return bytes.size() >= 44 && ReadUInt32At(bytes, 0) == 1 && ReadUInt32At(bytes, 40) == kEmfSignature;
}

bool IsStandardWmf(std::span<const uint8_t> bytes) noexcept {
    // Memory (1) or disk (2) metafile, a nine-word header, version 1 or 3.
    if (bytes.size() < 18)
        return false;
    const uint16_t type = ReadUInt16At(bytes, 0);
    const uint16_t version = ReadUInt16At(bytes, 4);
    return (type == 1 || type == 2) && ReadUInt16At(bytes, 2) == 9 &&
           (version == 0x0100 || version == 0x0300);
}

// The bytes between the end of the bitmap's header and its pixels: colour masks and palette.
uint64_t DibTableSize(std::span<const uint8_t> bytes, uint32_t headerSize) noexcept {
    if (headerSize == kDibCoreHeaderSize) {
        const uint16_t bitCount = ReadUInt16At(bytes, 10);
        return bitCount <= 8 ? (uint64_t{1} << bitCount) * 3 : 0;
    }
    const uint16_t bitCount = ReadUInt16At(bytes, 14);
    const uint32_t compression = ReadUInt32At(bytes, 16);
    const uint32_t colorsUsed = ReadUInt32At(bytes, 32);
    uint64_t masks = 0;
    if (headerSize == kDibInfoHeaderSize && compression == kDibBitFields)
        masks = 12;
    else if (headerSize == kDibInfoHeaderSize && compression == kDibAlphaBitFields)
        masks = 16;
    const uint64_t colors = colorsUsed != 0 ? colorsUsed : bitCount <= 8 ? uint64_t{1} << bitCount : 0;
    return masks + colors * 4;
}

}  // namespace

FileFormat ImageUtil::GetImageType(std::span<const uint8_t> bytes) noexcept {
    if (StartsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
        return FileFormat::Png;
    if (StartsWith(bytes, {0xFF, 0xD8, 0xFF}))
        return FileFormat::Jpeg;
    if (StartsWith(bytes, {'G', 'I', 'F', '8', '7', 'a'}) ||
        StartsWith(bytes, {'G', 'I', 'F', '8', '9', 'a'}))
        return FileFormat::Gif;
    // "BM" alone starts too many texts: the bitmap header must follow the file header.
    if (StartsWith(bytes, {'B', 'M'}) && bytes.size() > kBmpFileHeaderSize &&
        IsDib(bytes.subspan(kBmpFileHeaderSize)))
        return FileFormat::Bmp;
    if (StartsWith(bytes, {'I', 'I', 0x2A, 0x00}) || StartsWith(bytes, {'M', 'M', 0x00, 0x2A}))
        return FileFormat::Tiff;
    if (IsEmf(bytes))
        return FileFormat::Emf;
    if (StartsWith(bytes, {0xD7, 0xCD, 0xC6, 0x9A}) || IsStandardWmf(bytes))
        return FileFormat::Wmf;
    if (StartsWith(bytes, {'R', 'I', 'F', 'F'}) && bytes.size() >= 12 &&
        std::memcmp(bytes.data() + 8, "WEBP", 4) == 0)
        return FileFormat::WebP;
    return FileFormat::Unknown;
}

bool ImageUtil::IsDib(std::span<const uint8_t> bytes) noexcept {
    if (bytes.size() < 4)
        return false;
    const uint32_t headerSize = ReadUInt32At(bytes, 0);
    if (std::find(kDibHeaderSizes.begin(), kDibHeaderSizes.end(), headerSize) == kDibHeaderSizes.end() ||
        bytes.size() <= headerSize)
        return false;
    if (headerSize == kDibCoreHeaderSize) {
        const uint16_t bitCount = ReadUInt16At(bytes, 10);
        return ReadUInt16At(bytes, 4) > 0 && ReadUInt16At(bytes, 6) > 0 && ReadUInt16At(bytes, 8) == 1 &&
               (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24);
    }
    const auto width = static_cast<int32_t>(ReadUInt32At(bytes, 4));
    const auto height = static_cast<int32_t>(ReadUInt32At(bytes, 8));
    const uint16_t bitCount = ReadUInt16At(bytes, 14);
    return width > 0 && height != 0 && ReadUInt16At(bytes, 12) == 1 &&
           (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
            bitCount == 32);
}

std::vector<uint8_t> ImageUtil::PrependBmpHeader(std::span<const uint8_t> bytes) {
    if (!IsDib(bytes))
        throw ArgumentException(u"The bytes are not a device-independent bitmap.", u"bytes");
    const uint32_t headerSize = ReadUInt32At(bytes, 0);
    // The file header's fields are 32-bit; an offset past the end (a palette larger than the
    // bytes) is clamped to the end rather than wrapped.
    const uint64_t fileSize = std::min<uint64_t>(kBmpFileHeaderSize + uint64_t{bytes.size()}, UINT32_MAX);
    const uint64_t pixelOffset = std::min<uint64_t>(
        kBmpFileHeaderSize + uint64_t{headerSize} + DibTableSize(bytes, headerSize), fileSize);
    std::vector<uint8_t> out;
    out.reserve(kBmpFileHeaderSize + bytes.size());
    out.push_back('B');
    out.push_back('M');
    IO::LittleEndian::Put32(out, static_cast<uint32_t>(fileSize));
    IO::LittleEndian::Put32(out, 0);  // two reserved words
    IO::LittleEndian::Put32(out, static_cast<uint32_t>(pixelOffset));
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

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
        IO::LittleEndian::Put16(out, word);
        checksum ^= word;
    }
    IO::LittleEndian::Put16(out, checksum);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

}  // namespace Quiren::Rendering
