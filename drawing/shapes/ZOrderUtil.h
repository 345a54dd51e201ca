// The z-index a package writer stores for a floating shape from the shape's place in its story's
// z-order, and back.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Quiren::Tarnel::Drawing {

class ZOrderUtil {
public:
    ZOrderUtil() = delete;

    // Shapes in front of the text count up from here; legacy shapes behind the text from the
    // negative base, so that every one of them sorts below the text.
    static constexpr int64_t kFrontBase = 0x0F000000;
    static constexpr int64_t kBehindBase = static_cast<int32_t>(0xF1000000u);
    static constexpr int64_t kStep = 1024;
    // The last position whose behind index is still negative (the behind range is the smaller
    // of the two), so that every index reads back to its position; positions beyond it share
    // the last index.
    static constexpr int32_t kMaxPosition = static_cast<int32_t>(-kBehindBase / kStep - 1);

    [[nodiscard]] static constexpr int32_t ZOrderToZIndex(int32_t position, bool behindText) noexcept {
        const int64_t p = std::clamp(position, 0, kMaxPosition);
        return static_cast<int32_t>((behindText ? kBehindBase : kFrontBase) + p * kStep);
    }
    // A negative index is one of the behind range.
    [[nodiscard]] static constexpr int32_t ZIndexToZOrder(int32_t zIndex) noexcept {
        const int64_t base = zIndex < 0 ? kBehindBase : kFrontBase;
        return static_cast<int32_t>((zIndex - base) / kStep);
    }
};

static_assert(ZOrderUtil::ZOrderToZIndex(ZOrderUtil::kMaxPosition, false) > 0);
static_assert(ZOrderUtil::ZOrderToZIndex(ZOrderUtil::kMaxPosition, true) < 0);

}  // namespace Quiren::Tarnel::Drawing
