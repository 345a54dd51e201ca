// Reads fixed-width integers in big-endian (network) byte order from a stream.
#pragma once

#include <cstdint>

#include "base/core/Array.h"

namespace Quiren {
class Stream;
}

namespace Quiren::IO {

// Borrows the stream. Fixed-width reads raise the end-of-stream error when fewer bytes remain than
// the width ("End of stream reached with {n} bytes left to read"); `ReadBytes` and `Read` return
// short results instead.
class BigEndianBinaryReader {
public:
    explicit BigEndianBinaryReader(Stream* stream);

    [[nodiscard]] Stream* BaseStream() const { return stream_; }
    [[nodiscard]] bool IsEndOfStream() const;

    int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
    uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadBigEndian(4)); }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
    uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadBigEndian(2)); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadBigEndian(8)); }
    // 0 to 16,777,215: first byte * 65536 + second * 256 + third.
    int32_t ReadUInt24() { return static_cast<int32_t>(ReadBigEndian(3)); }
    uint8_t ReadByte() { return static_cast<uint8_t>(ReadBigEndian(1)); }
    int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
    // Up to `count` bytes, fewer only at the end of the stream.
    ByteArray ReadBytes(int32_t count);
    int32_t Read(const ByteArray& buffer, int32_t index, int32_t count);
    // `count` characters, each one byte widened unchanged.
    Array<char16_t> ReadByteChars(int32_t count);

private:
    uint64_t ReadBigEndian(int32_t width);

    Stream* stream_ = nullptr;  // borrowed
};

}  // namespace Quiren::IO
