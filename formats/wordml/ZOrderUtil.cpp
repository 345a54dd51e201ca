#include "formats/wordml/ZOrderUtil.h"

#include <algorithm>
#include <limits>

namespace Quiren::Tarnel::WordML {

namespace {

// Sums are made in 64 bits and wrapped to 32, since signed overflow is undefined in C++.
int32_t Wrap(int64_t value) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

}  // namespace

int32_t ZOrderUtil::ZIndexToZOrder(int32_t zIndex, bool behindText) noexcept {
    return Wrap(behindText ? int64_t{zIndex} + kFrontOffset : int64_t{zIndex} - kFrontOffset);
}

int32_t ZOrderUtil::ZOrderToZIndex(int32_t zOrder, bool behindText) noexcept {
    int64_t scaled = int64_t{zOrder} * kZOrderStep;
    return Wrap(behindText ? scaled - kFrontOffset : scaled + kFrontOffset);
}

int32_t ZOrderUtil::TruncateLongToInt(int64_t value) noexcept {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace Quiren::Tarnel::WordML
