// The paper sizes in order and the length of tables indexed by them.
#pragma once

#include <array>
#include <cstdint>

#include "model/formatting/EffectiveArrayLength.h"
#include "model/formatting/PaperSize.h"

namespace Quiren::Tarnel {

class PaperSizeAOTHelper {
public:
    PaperSizeAOTHelper() = delete;

    // The twenty paper sizes, A3 (0) to Custom (19).
    [[nodiscard]] static std::array<PaperSize, 20> GetValues() noexcept {
        std::array<PaperSize, 20> values{};
        for (int32_t i = 0; i < 20; ++i)
            values[static_cast<size_t>(i)] = static_cast<PaperSize>(i);
        return values;
    }
    [[nodiscard]] static constexpr int32_t GetEffectiveArrayLength() noexcept {
        return EffectiveArrayLength<PaperSize>::Get();
    }
    // `defaultValue` when it is 20; otherwise ArgumentException naming PaperSize.
    static int32_t GetEffectiveArrayLength(int32_t defaultValue) {
        return EffectiveArrayLength<PaperSize>::Check(defaultValue);
    }
};

}  // namespace Quiren::Tarnel
