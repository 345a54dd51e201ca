// Little helpers shared by the ZIP writer and readers: little-endian field appends, CRC-32 and the
// DOS date and time fields.
#pragma once

#include <cstdint>
#include <ctime>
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

// DOS time: seconds / 2 in bits 0-4, minutes 5-10, hours 11-15. DOS date: day 0-4, month 5-8,
// years since 1980 9-15. Years outside 1980..2107 are clamped to the nearest representable day.
inline void ToDos(const std::tm& t, uint16_t& dosTime, uint16_t& dosDate) {
    int year = t.tm_year + 1900;
    if (year < 1980) {
        dosTime = 0;
        dosDate = (1 << 5) | 1;
        return;
    }
    if (year > 2107) {
        dosTime = (23 << 11) | (59 << 5) | 29;
        dosDate = static_cast<uint16_t>((127 << 9) | (12 << 5) | 31);
        return;
    }
    dosTime = static_cast<uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    dosDate = static_cast<uint16_t>(((year - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
}

}  // namespace Quiren::Common::ZipFormat
