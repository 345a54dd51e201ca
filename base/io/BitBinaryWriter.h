// Writes single bits and short bit fields to a stream.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/io/BitBinaryIoBase.h"

namespace Quiren {
class Stream;
}

namespace Quiren::IO {

// Holds the stream and closes it in `Dispose`. Call `Flush` once after the last bit: it writes the
// partial byte (unwritten bits 0) without resetting it.
class BitBinaryWriter final : private BitBinaryIoBase {
public:
    BitBinaryWriter(Ref<Stream> stream, bool mostSignificantFirst);

    void WriteBit(bool bit);
    // The low `numberOfBitsFromRight` bits, most significant first; a count outside 0..8 (byte)
    // or 0..31 (int) raises the argument-out-of-range error "numberOfBitsFromRight".
    void WriteValue(uint8_t value, int32_t numberOfBitsFromRight);
    void WriteValue(int32_t value, int32_t numberOfBitsFromRight);
    void Flush();
    void Dispose();

private:
    Ref<Stream> stream_;
};

}  // namespace Quiren::IO
