// Colour forms of the Word binary format: the 32-bit Word XP colour (red in the low byte, 255 minus
// alpha in the top byte, 0xFF000000 automatic), the colour reference, the 17-entry Word 97 colour
// index and the OfficeArt lighten/darken colour records. Nothing here fails.
#pragma once

#include <cstdint>

#include "drawing/DrColor.h"

namespace Quiren::Tarnel::WordML {

class WordColorUtil {
public:
    WordColorUtil() = delete;
    using DrColor = Quiren::Drawing::DrColor;

    static constexpr uint32_t kAutoColor = 0xFF000000;
    static constexpr int32_t kWord97ColorCount = 17;

    [[nodiscard]] static uint32_t ColorToWordXPColor(DrColor color) noexcept;
    [[nodiscard]] static DrColor WordXPColorToColor(uint32_t value) noexcept;
    [[nodiscard]] static uint32_t ColorToColorRef(DrColor color) noexcept;
    // An index outside 0-16 gives the automatic colour.
    [[nodiscard]] static uint32_t Word97ColorToWordXPColor(int32_t index) noexcept;
    // The nearest entry (ties to the later one); 0 only for the automatic colour.
    [[nodiscard]] static int32_t WordXPColorToWord97Color(uint32_t value) noexcept;
    [[nodiscard]] static DrColor Word97ColorToColor(int32_t index) noexcept {
        return WordXPColorToColor(Word97ColorToWordXPColor(index));
    }
    [[nodiscard]] static int32_t ColorToWord97Color(DrColor color) noexcept {
        return WordXPColorToWord97Color(ColorToWordXPColor(color));
    }
    // +p for a lighten record, -p for a darken one, 0 for anything else.
    [[nodiscard]] static int32_t MsoRecordToExtColorModifier(uint32_t record) noexcept;
    // 0 outside -255..255.
    [[nodiscard]] static uint32_t ExtColorModifierToMsoRecord(int32_t modifier) noexcept;
};

}  // namespace Quiren::Tarnel::WordML
