// The control value table ('cvt '): 16-bit values back to back.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class CvtTable : public TTTable {
public:
    // length / 2 values; an odd last byte is ignored. A length past the stream raises the
    // end-of-stream error before allocating.
    [[nodiscard]] static Ref<CvtTable> Read(IO::BigEndianBinaryReader& reader, int32_t length);
    void Write(IO::BigEndianBinaryWriter& writer) const override;

    [[nodiscard]] const Array<int16_t>& Values() const noexcept { return values_; }
    void SetValues(Array<int16_t> values) { values_ = std::move(values); }

private:
    Array<int16_t> values_ = Array<int16_t>(0);
};

}  // namespace Quiren::Fonts
