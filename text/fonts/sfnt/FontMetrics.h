// The OS/2 table: weights, line metrics, embedding permissions, PANOSE and coverage bits.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Array.h"
#include "text/fonts/sfnt/FontCodepageRanges.h"
#include "text/fonts/sfnt/FontFsType.h"
#include "text/fonts/sfnt/FontUnicodeRanges.h"
#include "text/fonts/sfnt/TTTable.h"
#include "text/fontsources/data/FontPanose.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

// Version 0 stops after usWinDescent, version 1 after the code-page ranges; version 2 and later
// are held in the layout of version 4 (the optical-size fields of version 5 are dropped).
class FontMetrics : public TTTable {
public:
    // usWinAscent + usWinDescent (as signed values) of 0 raises "Invalid font metrics.".
    explicit FontMetrics(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    // Bits 6-15 of fsSelection need version 4: raise 2+ to 4, clear them in 0 and 1.
    void FixVersionCompatibility();

    [[nodiscard]] bool UseTypoMetrics() const noexcept { return (FsSelection & 0x80) != 0; }
    [[nodiscard]] bool IsLegacyHebrew() const noexcept { return Version == 0 && (FsSelection >> 8) == 177; }
    [[nodiscard]] bool IsLegacyArabicSimplified() const noexcept {
        return Version == 0 && (FsSelection >> 8) == 178;
    }
    [[nodiscard]] bool IsLegacyArabicTraditional() const noexcept {
        return Version == 0 && (FsSelection >> 8) == 179;
    }
    // fsSelection bits 0, 1, 4, 5 as italic, underline, strikeout, bold.
    [[nodiscard]] int32_t Style() const noexcept;

    uint16_t Version = 0;
    int16_t XAvgCharWidth = 0;
    uint16_t WeightClass = 0;
    uint16_t WidthClass = 0;
    Ref<FontFsType> FsType;
    // ySubscriptXSize ... sFamilyClass, in file order.
    std::array<int16_t, 11> ScriptFields{};
    Ref<FontPanose> Panose;
    Ref<FontUnicodeRanges> UnicodeRanges;
    ByteArray VendorId;
    uint16_t FsSelection = 0;
    uint16_t FirstCharIndex = 0;
    uint16_t LastCharIndex = 0;
    int16_t TypoAscender = 0;
    int16_t TypoDescender = 0;
    int16_t TypoLineGap = 0;
    int16_t WinAscent = 0;
    int16_t WinDescent = 0;
    Ref<FontCodepageRanges> CodepageRanges;
    int16_t XHeight = 0;
    int16_t CapHeight = 0;
    uint16_t DefaultChar = 0;
    uint16_t BreakChar = 0;
    uint16_t MaxContext = 0;
};

}  // namespace Quiren::Fonts
