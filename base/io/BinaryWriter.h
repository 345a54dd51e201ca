// Writes fixed-width integers in little-endian byte order to a stream.
#pragma once

#include <cstdint>
#include <span>

namespace Quiren {
class Stream;
}

namespace Quiren::IO {

// Borrows the stream.
class BinaryWriter {
public:
    explicit BinaryWriter(Stream* stream);

    [[nodiscard]] Stream* BaseStream() const { return stream_; }
    void WriteInt32(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }
    void WriteUInt32(uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt16(int16_t value) { WriteLittleEndian(static_cast<uint16_t>(value), 2); }
    void WriteUInt16(uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt64(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value), 8); }
    void WriteByte(uint8_t value) { WriteLittleEndian(value, 1); }
    void WriteBytes(std::span<const uint8_t> bytes);

private:
    void WriteLittleEndian(uint64_t value, int32_t width);

    Stream* stream_ = nullptr;  // borrowed
};

}  // namespace Quiren::IO
