// The font header table ('head'): em size, bounding box, style and the loca offset size.
#pragma once

#include <cstdint>

#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class FontHeader : public TTTable {
public:
    // A version other than 1.0 or 2.0 raises "Unsupported font head version.", a wrong magic number
    // "Unsupported font head magic number." (not-supported errors).
    [[nodiscard]] static Ref<FontHeader> Read(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const override;

    [[nodiscard]] bool IsLocaShort() const noexcept { return IndexToLocFormat == 0; }
    void SetIsLocaShort(bool value) noexcept { IndexToLocFormat = value ? 0 : 1; }
    // macStyle bits 0-2 as bold, italic, underline.
    [[nodiscard]] int32_t Style() const noexcept;

    uint32_t Version = 0;
    uint32_t FontRevision = 0;
    uint32_t CheckSumAdjustment = 0;
    uint32_t MagicNumber = 0;
    uint16_t Flags = 0;
    uint16_t UnitsPerEm = 0;
    int64_t Created = 0;
    int64_t Modified = 0;
    int16_t XMin = 0;
    int16_t YMin = 0;
    int16_t XMax = 0;
    int16_t YMax = 0;
    uint16_t MacStyle = 0;
    uint16_t LowestRecPpem = 0;
    int16_t FontDirectionHint = 0;
    int16_t IndexToLocFormat = 0;
    int16_t GlyphDataFormat = 0;
};

}  // namespace Quiren::Fonts
