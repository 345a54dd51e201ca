// Reads single bits and short bit fields from a stream.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/io/BitBinaryIoBase.h"

namespace Quiren {
class Stream;
}

namespace Quiren::IO {

// Holds the stream and closes it in `Dispose`. A bit read that needs a byte at the end of the
// stream raises the end-of-stream error.
class BitBinaryReader final : private BitBinaryIoBase {
public:
    BitBinaryReader(Ref<Stream> stream, bool mostSignificantFirst);

    bool ReadBit();
    // `count` bits, the first read most significant. Least-significant-first readers raise the
    // not-supported error "Reading LSB ordered values is not supported."; a count outside 0..63
    // the argument-out-of-range error "length".
    uint64_t ReadUnsignedValue(int32_t count);
    void Dispose();

private:
    Ref<Stream> stream_;
};

}  // namespace Quiren::IO
