#include "base/collections/IntBigArray.h"

#include "base/core/Exceptions.h"

namespace Quiren::Collections {

static_assert(IntBigArray::kChunkSize == 1 << 10, "the indexer splits an index with a 10-bit shift");

IntBigArray::IntBigArray(int32_t size) : size_(size) {
    if (size <= 0)
        throw ArgumentOutOfRangeException(String(), u"Size must be greater than zero.");
    int32_t chunkCount = (size + kChunkSize - 1) / kChunkSize;
    chunks_.reserve(static_cast<size_t>(chunkCount));
    for (int32_t i = 0; i < chunkCount; ++i) {
        int32_t remaining = size - i * kChunkSize;
        chunks_.emplace_back(remaining < kChunkSize ? remaining : kChunkSize);
    }
}

int32_t& IntBigArray::Entry(int32_t index) const {
    int32_t chunk = index >> 10;
    if (chunk < 0 || chunk >= static_cast<int32_t>(chunks_.size()))
        throw IndexOutOfRangeException();
    return chunks_[static_cast<size_t>(chunk)][index & (kChunkSize - 1)];
}

}  // namespace Quiren::Collections
