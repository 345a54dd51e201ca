// Ascent, descent and line spacing of a font in design units.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren {

class FontLineMeasurements : public Object {
public:
    FontLineMeasurements(int32_t ascent, int32_t descent, int32_t lineSpacing) noexcept
        : ascent_(ascent), descent_(descent), lineSpacing_(lineSpacing) {}

    [[nodiscard]] int32_t Ascent() const noexcept { return ascent_; }
    [[nodiscard]] int32_t Descent() const noexcept { return descent_; }
    [[nodiscard]] int32_t LineSpacing() const noexcept { return lineSpacing_; }
    [[nodiscard]] int32_t CellHeight() const noexcept { return ascent_ + descent_; }

private:
    int32_t ascent_;
    int32_t descent_;
    int32_t lineSpacing_;
};

}  // namespace Quiren
