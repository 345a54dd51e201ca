// Z-index of VML and DrawingML markup to the model's z-order and back. The two are not inverse:
// writing multiplies by 1,024, reading does not divide. Results wrap to 32 bits; nothing fails.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::WordML {

class ZOrderUtil {
public:
    ZOrderUtil() = delete;

    // The offset between the bands of shapes in front of and behind the text.
    static constexpr int64_t kFrontOffset = 0x0F000000;
    static constexpr int64_t kZOrderStep = 1024;

    [[nodiscard]] static int32_t ZIndexToZOrder(int32_t zIndex, bool behindText) noexcept;
    [[nodiscard]] static int32_t ZOrderToZIndex(int32_t zOrder, bool behindText) noexcept;
    // Clamped to the 32-bit range.
    [[nodiscard]] static int32_t TruncateLongToInt(int64_t value) noexcept;
};

}  // namespace Quiren::Tarnel::WordML
