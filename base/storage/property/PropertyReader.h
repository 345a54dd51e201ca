// A bounds-checked little-endian cursor over the bytes of a property-set stream.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"

namespace Quiren::Ss::Property {

// Every read checks what remains first: a count read from the data can never make a read run past
// the end, and a short read raises the end-of-stream error.
class PropertyReader {
public:
    explicit PropertyReader(std::span<const uint8_t> data) : data_(data) {}

    [[nodiscard]] size_t Position() const { return position_; }
    void SetPosition(size_t position) { position_ = position; }
    [[nodiscard]] size_t Remaining() const { return position_ < data_.size() ? data_.size() - position_ : 0; }
    void AlignTo4() { position_ = (position_ + 3) & ~static_cast<size_t>(3); }

    std::span<const uint8_t> Bytes(size_t count) {
        Need(count);
        std::span<const uint8_t> bytes = data_.subspan(position_, count);
        position_ += count;
        return bytes;
    }
    uint16_t U16() { return IO::LittleEndian::Get16(Bytes(2).data()); }
    uint32_t U32() { return IO::LittleEndian::Get32(Bytes(4).data()); }
    uint64_t U64() { return IO::LittleEndian::Get64(Bytes(8).data()); }
    // A count of items of at least `itemSize` bytes each, checked against what remains.
    uint32_t Count(size_t itemSize) {
        uint32_t count = U32();
        Need(static_cast<uint64_t>(count) * itemSize);
        return count;
    }

private:
    void Need(uint64_t count) const {
        if (count > Remaining())
            throw EndOfStreamException(u"Unable to read beyond the end of the stream.");
    }

    std::span<const uint8_t> data_;
    size_t position_ = 0;
};

}  // namespace Quiren::Ss::Property
