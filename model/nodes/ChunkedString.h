// The text of a node text index, held in chunks of 1000 characters so that an insertion rewrites
// one chunk and a read near the last read starts from the chunk it used. Chunks are cut once, when
// the string is made; an insertion grows its chunk and never re-cuts.
//
// Reads and insertions at an offset beyond the text raise IndexOutOfRangeException.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/core/String.h"

namespace Quiren::Tarnel {

class ChunkedString {
public:
    static constexpr int32_t kChunkLength = 1000;

    explicit ChunkedString(std::u16string_view text);

    // The character at `offset`.
    [[nodiscard]] char16_t operator[](int32_t offset);
    // `length` characters from `offset`, across chunks; "" for length 0.
    [[nodiscard]] String Substring(int32_t offset, int32_t length);
    // Inserts into the chunk in which `offset` falls; an offset equal to a chunk's length belongs
    // to that chunk, so appending at the end grows the last chunk.
    void Insert(int32_t offset, std::u16string_view text);
    [[nodiscard]] String AsString() const;

    [[nodiscard]] int32_t Length() const noexcept { return length_; }
    void SetLength(int32_t value) noexcept { length_ = value; }
    void Invalidate() noexcept { cachedChunk_ = 0, cachedStart_ = 0; }

    [[nodiscard]] int32_t ChunkCountForTesting() const noexcept {
        return static_cast<int32_t>(chunks_.size());
    }
    [[nodiscard]] int32_t ChunkLengthForTesting(int32_t chunk) const {
        return static_cast<int32_t>(chunks_.at(static_cast<size_t>(chunk)).size());
    }

private:
    // Finds the chunk holding `offset` (from the cached chunk when possible) and caches it; returns
    // the chunk number and sets `inChunk` to the offset inside it.
    size_t Locate(int32_t offset, int32_t& inChunk);

    std::vector<std::u16string> chunks_;
    int32_t length_ = 0;
    size_t cachedChunk_ = 0;
    int32_t cachedStart_ = 0;
};

}  // namespace Quiren::Tarnel
