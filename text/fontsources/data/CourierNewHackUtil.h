// The characters Courier New draws without advance although its glyphs carry one.
#pragma once

#include <cstdint>

namespace Quiren {

class CourierNewHackUtil {
public:
    CourierNewHackUtil() = delete;

    // Combining marks of Latin, Hebrew and Arabic that the face stores with a non-zero advance but
    // that text shows stacked on the previous letter: 173 code points.
    [[nodiscard]] static bool IsZeroAdvanceChar(int32_t codePoint) noexcept;
};

}  // namespace Quiren
