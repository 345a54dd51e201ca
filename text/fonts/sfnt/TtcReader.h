// Reads the header of a TrueType collection and moves the stream to one face's offset table.
#pragma once

#include <cstdint>

#include "base/core/Array.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

// Borrows the reader. A header whose face count the file cannot hold is refused before anything
// is allocated.
class TtcReader {
public:
    explicit TtcReader(IO::BigEndianBinaryReader& reader) : reader_(&reader) {}

    // From position 0: false for another tag, a version other than 1 or 2, no faces, or more faces
    // than the file has room for offsets.
    [[nodiscard]] bool TryReadHeader();
    // An index outside the faces raises the index-out-of-range error.
    void SeekToFont(int32_t index);

    [[nodiscard]] int32_t NumberOfFonts() const noexcept { return numberOfFonts_; }
    [[nodiscard]] const Array<uint32_t>& OffsetTables() const noexcept { return offsetTables_; }

private:
    IO::BigEndianBinaryReader* reader_ = nullptr;  // borrowed
    int32_t numberOfFonts_ = 0;
    Array<uint32_t> offsetTables_;
};

}  // namespace Quiren::Fonts
