#include "render/images/ImageUtil.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"
#include "base/util/FoundationResourceUtil.h"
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

namespace {

uint16_t ReadUInt16BigAt(std::span<const uint8_t> bytes, size_t offset) noexcept {
    return static_cast<uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

uint32_t ReadUInt32BigAt(std::span<const uint8_t> bytes, size_t offset) noexcept {
    return uint32_t{ReadUInt16BigAt(bytes, offset)} << 16 | ReadUInt16BigAt(bytes, offset + 2);
}

// PICT data starts with the picture size and frame; the version opcode follows.
constexpr size_t kPictFileHeaderSize = 512;
// The part of a text an SVG test looks at: the first element sits near the start of any real file.
constexpr size_t kSvgScanLimit = 64 * 1024;
// The metres in an inch, for pixels-per-metre resolutions.
constexpr double kMetresPerInch = 0.0254;

bool IsIgnoredBeforeMarkup(uint8_t c) noexcept {
    return c == 0xFE || c == 0xFF || c == 0xEF || c == 0xBB || c == 0xBF || c == 0x00 || c == 0x0D ||
           c == 0x0A || c == 0x09 || c == 0x20;
}

bool IsNameChar(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
}

// The name of the first element of the markup, or empty. Only single-byte text is read: a UTF-16
// document's NULs are dropped first, which keeps ASCII names intact.
std::string FirstElementName(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(std::min(bytes.size(), kSvgScanLimit));
    for (size_t i = 0; i < bytes.size() && i < kSvgScanLimit; ++i)
        if (bytes[i] != 0)
            text.push_back(static_cast<char>(bytes[i]));
    size_t pos = 0;
    while (true) {
        pos = text.find('<', pos);
        if (pos == std::string::npos || pos + 1 >= text.size())
            return {};
        const char next = text[pos + 1];
        if (next == '?' || next == '!') {
            // Declarations, comments, processing instructions and the document type end at the
            // next '>' (a comment at its "-->"); an internal subset is not looked into.
            const bool comment = text.compare(pos, 4, "<!--") == 0;
            const size_t end = comment ? text.find("-->", pos + 4) : text.find('>', pos + 2);
            if (end == std::string::npos)
                return {};
            pos = end + 1;
            continue;
        }
        size_t end = pos + 1;
        while (end < text.size() && IsNameChar(text[end]))
            ++end;
        return text.substr(pos + 1, end - pos - 1);
    }
}

Rendering::ImageSizeCore DefaultImageSize() noexcept {
    return Rendering::ImageSizeCore::CreateWithResolution(100, 100, 96);
}

Rendering::ImageSizeCore PngSize(std::span<const uint8_t> bytes) noexcept {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return {};
    const auto width = static_cast<int32_t>(ReadUInt32BigAt(bytes, 16));
    const auto height = static_cast<int32_t>(ReadUInt32BigAt(bytes, 20));
    double xDpi = 0;
    double yDpi = 0;
    // Every step moves forward by at least 12 bytes, so the walk ends.
    for (size_t pos = 8; pos + 8 <= bytes.size();) {
        const uint64_t length = ReadUInt32BigAt(bytes, pos);
        const uint8_t* type = bytes.data() + pos + 4;
        if (std::memcmp(type, "pHYs", 4) == 0) {
            if (length >= 9 && pos + 17 <= bytes.size() && bytes[pos + 16] == 1) {
                xDpi = ReadUInt32BigAt(bytes, pos + 8) * kMetresPerInch;
                yDpi = ReadUInt32BigAt(bytes, pos + 12) * kMetresPerInch;
            }
            break;
        }
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0)
            break;
        pos += 12 + length;
    }
    return Rendering::ImageSizeCore::CreateWithResolution(width, height, xDpi, yDpi);
}

bool IsJpegFrameMarker(uint8_t marker) noexcept {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Rendering::ImageSizeCore JpegSize(std::span<const uint8_t> bytes) noexcept {
    double xDpi = 0;
    double yDpi = 0;
    size_t pos = 2;
    // Each segment moves forward by at least four bytes, so the walk ends.
    while (pos + 4 <= bytes.size()) {
        if (bytes[pos] != 0xFF)
            return {};
        const uint8_t marker = bytes[pos + 1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        const size_t length = ReadUInt16BigAt(bytes, pos + 2);
        if (length < 2)
            return {};
        const size_t body = pos + 4;
        if (IsJpegFrameMarker(marker)) {
            if (body + 5 > bytes.size())
                return {};
            const int32_t height = ReadUInt16BigAt(bytes, body + 1);
            const int32_t width = ReadUInt16BigAt(bytes, body + 3);
            return Rendering::ImageSizeCore::CreateWithResolution(width, height, xDpi, yDpi);
        }
        if (marker == 0xE0 && length >= 14 && body + 12 <= bytes.size() &&
            std::memcmp(bytes.data() + body, "JFIF", 4) == 0) {
            const uint8_t units = bytes[body + 7];
            const double x = ReadUInt16BigAt(bytes, body + 8);
            const double y = ReadUInt16BigAt(bytes, body + 10);
            if (units == 1) {
                xDpi = x;
                yDpi = y;
            } else if (units == 2) {
                xDpi = x * 2.54;
                yDpi = y * 2.54;
            }
        }
        pos += 2 + length;
    }
    return {};
}

Rendering::ImageSizeCore GifSize(std::span<const uint8_t> bytes) noexcept {
    if (bytes.size() < 10)
        return {};
    return Rendering::ImageSizeCore::CreateWithResolution(ReadUInt16At(bytes, 6), ReadUInt16At(bytes, 8), 0);
}

Rendering::ImageSizeCore BmpSize(std::span<const uint8_t> bytes) noexcept {
    constexpr size_t kHeader = Rendering::ImageUtil::kBmpFileHeaderSize;
    if (bytes.size() < kHeader + 4)
        return {};
    const uint32_t headerSize = ReadUInt32At(bytes, kHeader);
    if (headerSize == kDibCoreHeaderSize && bytes.size() >= kHeader + 8)
        return Rendering::ImageSizeCore::CreateWithResolution(ReadUInt16At(bytes, kHeader + 4),
                                                              ReadUInt16At(bytes, kHeader + 6), 0);
    if (headerSize < kDibInfoHeaderSize || bytes.size() < kHeader + kDibInfoHeaderSize)
        return {};
    const auto width = static_cast<int32_t>(ReadUInt32At(bytes, kHeader + 4));
    const auto height = static_cast<int32_t>(ReadUInt32At(bytes, kHeader + 8));
    const double xDpi = static_cast<int32_t>(ReadUInt32At(bytes, kHeader + 24)) * kMetresPerInch;
    const double yDpi = static_cast<int32_t>(ReadUInt32At(bytes, kHeader + 28)) * kMetresPerInch;
    // A top-down bitmap stores its height negated; INT32_MIN has no positive value and stays 0.
    const int32_t absHeight = height == INT32_MIN ? 0 : std::abs(height);
    return Rendering::ImageSizeCore::CreateWithResolution(width, absHeight, xDpi, yDpi);
}

}  // namespace

bool ImageUtil::IsPng(std::span<const uint8_t> bytes) noexcept {
    return StartsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
}

bool ImageUtil::IsJpeg(std::span<const uint8_t> bytes) noexcept {
    return StartsWith(bytes, {0xFF, 0xD8});
}

bool ImageUtil::IsGif(std::span<const uint8_t> bytes) noexcept {
    return bytes.size() >= 4 && StartsWith(bytes, {'G', 'I', 'F'});
}

bool ImageUtil::IsPict(std::span<const uint8_t> bytes) noexcept {
    if (bytes.size() < 14)
        return false;
    const uint16_t opcode = ReadUInt16BigAt(bytes, 10);
    if (opcode == 0x0011)
        return ReadUInt16BigAt(bytes, 12) == 0x02FF;
    return opcode == 0x0111 && bytes.size() >= 24 && bytes[22] == 0x11 && bytes[23] == 0x01;
}

bool ImageUtil::IsPictFile(std::span<const uint8_t> bytes) noexcept {
    return bytes.size() > kPictFileHeaderSize + 12 && IsPict(bytes.subspan(kPictFileHeaderSize));
}

bool ImageUtil::IsIco(std::span<const uint8_t> bytes) noexcept {
    if (bytes.size() < 6 || ReadUInt16At(bytes, 0) != 0 || ReadUInt16At(bytes, 2) != 1)
        return false;
    const size_t count = ReadUInt16At(bytes, 4);
    if (count == 0 || 6 + count * 16 > bytes.size())
        return false;
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = 6 + i * 16;
        if (bytes[entry + 3] != 0 || ReadUInt16At(bytes, entry + 4) > 1)
            return false;
    }
    return true;
}

bool ImageUtil::IsSvg(std::span<const uint8_t> bytes) noexcept {
    const size_t head = std::min<size_t>(bytes.size(), 200);
    size_t first = 0;
    while (first < head && IsIgnoredBeforeMarkup(bytes[first]))
        ++first;
    if (first == head || bytes[first] != '<')
        return false;
    try {
        const std::string name = FirstElementName(bytes);
        const size_t colon = name.rfind(':');
        return (colon == std::string::npos ? name : name.substr(colon + 1)) == "svg";
    } catch (...) {
        return false;  // out of memory for the copy: not worth failing a sniff
    }
}

bool ImageUtil::IsStandardMetafile(std::span<const uint8_t> bytes) noexcept {
    return IsStandardWmf(bytes);
}

ImageSizeCore ImageUtil::GetMetafileSize(std::span<const uint8_t> bytes) noexcept {
    constexpr uint16_t kSetWindowExt = 0x020C;
    constexpr uint16_t kEndOfFile = 0x0000;
    if (!IsStandardWmf(bytes))
        return DefaultImageSize();
    // Records follow the nine-word header: a size in words (at least 3), then the function.
    size_t pos = 18;
    int32_t width = 0;
    int32_t height = 0;
    while (pos + 6 <= bytes.size()) {
        const uint64_t words = ReadUInt32At(bytes, pos);
        const uint16_t function = ReadUInt16At(bytes, pos + 4);
        if (words < 3 || function == kEndOfFile)
            break;
        if (function == kSetWindowExt && pos + 10 <= bytes.size()) {
            height = std::abs(static_cast<int16_t>(ReadUInt16At(bytes, pos + 6)));
            width = std::abs(static_cast<int16_t>(ReadUInt16At(bytes, pos + 8)));
        }
        if (words * 2 > bytes.size() - pos)
            break;
        pos += static_cast<size_t>(words * 2);
    }
    if (width == 0 || height == 0)
        return DefaultImageSize();
    return ImageSizeCore::CreateWithResolution(width, height, 1440);
}

ImageSizeCore ImageUtil::GetImageSize(std::span<const uint8_t> bytes) noexcept {
    switch (GetImageType(bytes)) {
        case FileFormat::Png:
            return PngSize(bytes);
        case FileFormat::Jpeg:
            return JpegSize(bytes);
        case FileFormat::Gif:
            return GifSize(bytes);
        case FileFormat::Bmp:
            return BmpSize(bytes);
        default:
            return DefaultImageSize();
    }
}

ByteArray ImageUtil::GetNoImageBytes() {
    static std::mutex lock;
    // Never destroyed: the immortal elements stay reachable for the life of the process.
    static ByteArray* bytes = nullptr;
    std::lock_guard guard(lock);
    if (!bytes) {
        Ref<MemoryStream> stream =
            Common::FoundationResourceUtil::FetchResourceStream(String(u"Quiren.Resources.NoImage.png"));
        ByteArray read = stream->ToArray();
        read.MakeImmortal();
        bytes = new ByteArray(std::move(read));
    }
    return *bytes;
}

Ref<MemoryStream> ImageUtil::GetNoImageStream() {
    return MemoryStream::Create(GetNoImageBytes(), false);
}

}  // namespace Quiren::Rendering
