// A fixed-size array of 32-bit integers kept in chunks of 1024 entries, so that a large table
// needs no single large block. Entries start at 0. An index whose chunk or entry does not exist
// raises the index-out-of-range error; there is no other check against the size.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::Collections {

class IntBigArray : public Object {
public:
    static constexpr int32_t kChunkSize = 1024;

    // A size of 0 or less raises the argument-out-of-range error "Size must be greater than zero.".
    explicit IntBigArray(int32_t size);

    [[nodiscard]] int32_t Size() const noexcept { return size_; }
    [[nodiscard]] int32_t Item(int32_t index) const { return Entry(index); }
    void SetItem(int32_t index, int32_t value) { Entry(index) = value; }
    [[nodiscard]] int32_t ChunkCountForTesting() const noexcept {
        return static_cast<int32_t>(chunks_.size());
    }
    [[nodiscard]] int32_t ChunkLengthForTesting(int32_t chunk) const { return chunks_.at(chunk).Length(); }

private:
    int32_t& Entry(int32_t index) const;

    std::vector<Array<int32_t>> chunks_;
    int32_t size_ = 0;
};

}  // namespace Quiren::Collections
