// Z-index of VML and DrawingML markup to the model's z-order and back. The two are not inverse:
// writing multiplies by 1,024, reading does not divide. Results wrap to 32 bits; nothing fails.
#pragma once

#include <cstdint>

#include "drawing/shapes/ZOrderUtil.h"

namespace Quiren::Tarnel::WordML {

class ZOrderUtil {
public:
    ZOrderUtil() = delete;

    // The drawing model's front base and step; unlike the model's positions, the markup values
    // wrap instead of clamping.
    static constexpr int64_t kFrontOffset = Drawing::ZOrderUtil::kFrontBase;
    static constexpr int64_t kZOrderStep = Drawing::ZOrderUtil::kStep;

    [[nodiscard]] static int32_t ZIndexToZOrder(int32_t zIndex, bool behindText) noexcept;
    [[nodiscard]] static int32_t ZOrderToZIndex(int32_t zOrder, bool behindText) noexcept;
    // Clamped to the 32-bit range.
    [[nodiscard]] static int32_t TruncateLongToInt(int64_t value) noexcept;
};

}  // namespace Quiren::Tarnel::WordML
