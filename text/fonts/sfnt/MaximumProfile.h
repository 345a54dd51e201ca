// The maximum profile table ('maxp'): the glyph count and, in version 1.0, the TrueType limits.
#pragma once

#include <array>
#include <cstdint>

#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class MaximumProfile : public TTTable {
public:
    static constexpr uint32_t kVersion05 = 0x00005000;
    static constexpr uint32_t kVersion10 = 0x00010000;

    // A version other than 0.5 or 1.0 raises "Unsupported maximum profile version.".
    explicit MaximumProfile(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const override;

    uint32_t Version = kVersion10;
    int32_t NumGlyphs = 0;
    // maxPoints ... maxComponentDepth (version 1.0 only), in file order.
    std::array<uint16_t, 13> Limits{};
};

}  // namespace Quiren::Fonts
