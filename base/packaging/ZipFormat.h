// Little helpers shared by the ZIP writer and readers: record signatures, little-endian field
// appends and CRC-32.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <zlib.h>

#include "base/io/LittleEndian.h"

namespace Quiren::Common::ZipFormat {

using IO::LittleEndian::Put16;
using IO::LittleEndian::Put32;
using IO::LittleEndian::Put64;

constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr uint32_t kCentralHeaderSignature = 0x02014b50;
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint16_t kZip64ExtraId = 0x0001;
constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflate = 8;
constexpr uint16_t kFlagUtf8Name = 1u << 11;

inline uint32_t UpdateCrc(uint32_t crc, std::span<const uint8_t> bytes) {
    // zlib takes a uInt length; feed large spans in pieces.
    while (!bytes.empty()) {
        size_t n = std::min<size_t>(bytes.size(), 1u << 30);
        crc = static_cast<uint32_t>(crc32(crc, bytes.data(), static_cast<uInt>(n)));
        bytes = bytes.subspan(n);
    }
    return crc;
}

}  // namespace Quiren::Common::ZipFormat
