// Writes fixed-width integers in big-endian (network) byte order to a stream.
#pragma once

#include <cstdint>

#include "base/core/Array.h"

namespace Quiren {
class Stream;
}

namespace Quiren::IO {

// Borrows the stream.
class BigEndianBinaryWriter {
public:
    explicit BigEndianBinaryWriter(Stream* stream);

    [[nodiscard]] Stream* BaseStream() const { return stream_; }
    void WriteInt32(int32_t value) { WriteBigEndian(static_cast<uint32_t>(value), 4); }
    void WriteUInt32(uint32_t value) { WriteBigEndian(value, 4); }
    void WriteInt16(int16_t value) { WriteBigEndian(static_cast<uint16_t>(value), 2); }
    void WriteUInt16(uint16_t value) { WriteBigEndian(value, 2); }
    void WriteInt64(int64_t value) { WriteBigEndian(static_cast<uint64_t>(value), 8); }
    // Bits 16-23, then 8-15, then 0-7 of the value.
    void WriteUInt24(int32_t value) { WriteBigEndian(static_cast<uint32_t>(value), 3); }
    void WriteByte(uint8_t value);
    void WriteSByte(int8_t value) { WriteByte(static_cast<uint8_t>(value)); }
    void WriteBytes(const ByteArray& buffer, int32_t index, int32_t count);
    void WriteBytes(const ByteArray& buffer);
    void Flush();

private:
    void WriteBigEndian(uint64_t value, int32_t width);

    Stream* stream_ = nullptr;  // borrowed
};

}  // namespace Quiren::IO
