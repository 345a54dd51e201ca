// Reads fixed-width integers in little-endian byte order from a stream.
#pragma once

#include <cstdint>

#include "base/core/Array.h"

namespace Quiren {
class Stream;
}

namespace Quiren::IO {

// Borrows the stream. Fixed-width reads raise the end-of-stream error when fewer bytes remain than
// the width; `ReadBytes` returns a short result at the end of the stream instead.
class BinaryReader {
public:
    explicit BinaryReader(Stream* stream);

    [[nodiscard]] Stream* BaseStream() const { return stream_; }
    // Bytes between the position and the end of the stream (0 when the position is past it).
    [[nodiscard]] int64_t Remaining() const;

    int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
    uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
    uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadLittleEndian(8)); }
    uint8_t ReadByte() { return static_cast<uint8_t>(ReadLittleEndian(1)); }
    // Up to `count` bytes, fewer only at the end of the stream; a negative count raises the
    // argument-out-of-range error.
    ByteArray ReadBytes(int32_t count);

private:
    uint64_t ReadLittleEndian(int32_t width);

    Stream* stream_ = nullptr;  // borrowed
};

}  // namespace Quiren::IO
