// `EnumListPal`: a growable list of enumeration values, kept as their 32-bit values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/core/Array.h"

namespace Quiren {

template <typename E>
class EnumListPal {
public:
    void Add(E value) { values_.push_back(static_cast<int32_t>(value)); }
    void Reverse() noexcept { std::reverse(values_.begin(), values_.end()); }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(values_.size()); }
    // A new array of the values in list order.
    [[nodiscard]] Array<E> ToArray() const {
        Array<E> result(Count());
        for (int32_t i = 0; i < Count(); ++i)
            result.Data()[i] = static_cast<E>(values_[static_cast<size_t>(i)]);
        return result;
    }

private:
    std::vector<int32_t> values_;
};

}  // namespace Quiren
