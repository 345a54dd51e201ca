// Checks shared by the table readers of the font-file folders.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"

namespace Quiren::Fonts::Detail {

// Raises the end-of-stream error unless `bytes` more bytes remain, so that a count read from a
// file cannot drive an allocation or a loop the data cannot back.
inline void EnsureAvailable(IO::BigEndianBinaryReader& reader, int64_t bytes) {
    Stream* stream = reader.BaseStream();
    if (bytes < 0 || stream->Length() - stream->Position() < bytes)
        throw EndOfStreamException();
}

// bytes[offset .. offset + 3] little-endian; outside the array the index error.
inline uint32_t ReadUInt32LittleEndian(const ByteArray& bytes, int32_t offset) {
    return uint32_t{bytes[offset]} | uint32_t{bytes[offset + 1]} << 8 | uint32_t{bytes[offset + 2]} << 16 |
           uint32_t{bytes[offset + 3]} << 24;
}

}  // namespace Quiren::Fonts::Detail
