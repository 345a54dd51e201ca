#include "model/nodes/ChunkedString.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"

namespace Quiren::Tarnel {

ChunkedString::ChunkedString(std::u16string_view text) : length_(static_cast<int32_t>(text.size())) {
    for (size_t at = 0; at < text.size(); at += kChunkLength)
        chunks_.emplace_back(text.substr(at, kChunkLength));
}

size_t ChunkedString::Locate(int32_t offset, int32_t& inChunk) {
    if (offset < 0)
        throw IndexOutOfRangeException();
    size_t chunk = 0;
    int32_t start = 0;
    if (offset >= cachedStart_ && cachedChunk_ < chunks_.size())
        chunk = cachedChunk_, start = cachedStart_;
    for (; chunk < chunks_.size(); ++chunk) {
        auto length = static_cast<int32_t>(chunks_[chunk].size());
        if (offset - start < length) {
            cachedChunk_ = chunk;
            cachedStart_ = start;
            inChunk = offset - start;
            return chunk;
        }
        start += length;
    }
    throw IndexOutOfRangeException();
}

char16_t ChunkedString::operator[](int32_t offset) {
    int32_t inChunk = 0;
    size_t chunk = Locate(offset, inChunk);
    return chunks_[chunk][static_cast<size_t>(inChunk)];
}

String ChunkedString::Substring(int32_t offset, int32_t length) {
    if (length == 0)
        return String::Empty();
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    int32_t inChunk = 0;
    size_t chunk = Locate(offset, inChunk);
    StringBuilder result(length);
    auto left = static_cast<size_t>(length);
    for (size_t at = static_cast<size_t>(inChunk); left > 0; ++chunk, at = 0) {
        if (chunk >= chunks_.size())
            throw IndexOutOfRangeException();
        std::u16string_view piece = std::u16string_view(chunks_[chunk]).substr(at, left);
        result.Append(piece);
        left -= piece.size();
    }
    return result.ToString();
}

void ChunkedString::Insert(int32_t offset, std::u16string_view text) {
    if (offset < 0)
        throw IndexOutOfRangeException();
    // An empty string has no chunk to grow; the first insertion at 0 makes one.
    if (chunks_.empty() && offset == 0)
        chunks_.emplace_back();
    int32_t start = 0;
    for (auto& chunk : chunks_) {
        auto length = static_cast<int32_t>(chunk.size());
        if (offset - start <= length) {
            chunk.insert(static_cast<size_t>(offset - start), text);
            length_ += static_cast<int32_t>(text.size());
            Invalidate();
            return;
        }
        start += length;
    }
    throw IndexOutOfRangeException();
}

String ChunkedString::AsString() const {
    StringBuilder result(length_);
    for (const auto& chunk : chunks_)
        result.Append(chunk);
    return result.ToString();
}

}  // namespace Quiren::Tarnel
