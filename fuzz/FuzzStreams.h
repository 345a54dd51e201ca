// Small stream helpers shared by the fuzz targets.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Array.h"
#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"

namespace Quiren::Fuzz {

// A read-only stream over a copy of the input.
inline Ref<MemoryStream> StreamOver(Input bytes) {
    return MemoryStream::Create(ByteArray(bytes), false);
}

// Reads the stream to its end (or `limit` bytes) in small blocks, so every chunk boundary is
// crossed.
inline int64_t Drain(Stream& stream, int64_t limit = INT64_MAX) {
    std::array<uint8_t, 4096> block{};
    int64_t total = 0;
    while (total < limit) {
        int32_t n = stream.Read(block);
        if (n <= 0)
            return total;
        total += n;
    }
    return total;
}

}  // namespace Quiren::Fuzz
