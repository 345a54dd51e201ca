// The length of a table indexed by the values of an enumeration: its largest value plus one.
// Code that sizes such a table with a fixed number checks it here, so that a member added to the
// enumeration cannot outgrow the table unnoticed.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/Exceptions.h"
#include "base/core/Format.h"

namespace Quiren::Tarnel {

template <typename E>
class EffectiveArrayLength {
public:
    EffectiveArrayLength() = delete;

    [[nodiscard]] static constexpr int32_t Get() noexcept {
        int32_t max = 0;
        for (const EnumMember& member : Enum::Members<E>())
            max = std::max(max, member.value);
        return max + 1;
    }
    // `defaultValue` when it equals Get(); otherwise ArgumentException naming the enumeration,
    // the given value and the computed length.
    static int32_t Check(int32_t defaultValue) {
        if (defaultValue == Get())
            return defaultValue;
        throw ArgumentException(
            Format(u"Please update defaultValue of effective array length: it should be greater "
                   u"then max value of the enum.\r\nEnum Type: {0}\r\ndefaultValue: {1}\r\n"
                   u"Calculated EffectiveArrayLength: {2}",
                   String(Enum::TypeName<E>()), defaultValue, Get()));
    }
};

}  // namespace Quiren::Tarnel
