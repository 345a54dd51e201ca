// Helpers shared by the list model's sources.
#pragma once

#include <cstdint>

#include "base/util/MathUtil.h"

namespace Quiren::Tarnel::Lists::ListsInternal {

// A hash of a position in points. Positions come from whole twips, so values equal within the
// comparison tolerance hash alike.
inline uint32_t HashDouble(double value) noexcept {
    return static_cast<uint32_t>(MathUtil::DoubleToInt(value * 20.0));
}

}  // namespace Quiren::Tarnel::Lists::ListsInternal
