// The content-control types in order and the length of tables indexed by them.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/formatting/EffectiveArrayLength.h"
#include "model/markup/SdtType.h"

namespace Quiren::Tarnel::Markup {

class SdtTypeValues {
public:
    SdtTypeValues() = delete;

    static constexpr int32_t kCount = 17;

    // The seventeen types, None (0) to EntityPicker (16).
    [[nodiscard]] static std::array<SdtType, kCount> GetValues() noexcept {
        std::array<SdtType, kCount> values{};
        for (int32_t i = 0; i < kCount; ++i)
            values[static_cast<size_t>(i)] = static_cast<SdtType>(i);
        return values;
    }
    [[nodiscard]] static constexpr int32_t GetEffectiveArrayLength() noexcept {
        return EffectiveArrayLength<SdtType>::Get();
    }
    // `expected` when it is the table's length; otherwise ArgumentException "Expected length {0},
    // the SdtType table has 17.".
    static int32_t GetEffectiveArrayLength(int32_t expected) {
        if (expected != GetEffectiveArrayLength())
            throw ArgumentException(Format(u"Expected length {0}, the SdtType table has {1}.", expected,
                                           GetEffectiveArrayLength()));
        return expected;
    }
};

static_assert(SdtTypeValues::GetEffectiveArrayLength() == SdtTypeValues::kCount);

}  // namespace Quiren::Tarnel::Markup
