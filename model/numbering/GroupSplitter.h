// Splits a number into groups of decimal digits, least significant group first.
#pragma once

#include <cstdint>
#include <vector>

namespace Quiren::Numbering {

class GroupSplitter {
public:
    GroupSplitter() = delete;

    // Groups of `digits` (1, 3, 4 or 5) digits: 1,234,567 by 3 gives 567, 234, 1; 0 gives one group
    // 0. A negative value raises the argument-out-of-range error naming "value", another width the
    // one naming "digits".
    static std::vector<int32_t> SplitToGroups(int64_t value, int32_t digits);
    static int64_t DivisorByDigitNumber(int32_t digits);
};

}  // namespace Quiren::Numbering
