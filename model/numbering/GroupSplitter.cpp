#include "model/numbering/GroupSplitter.h"

#include "base/core/Exceptions.h"

namespace Quiren::Numbering {

int64_t GroupSplitter::DivisorByDigitNumber(int32_t digits) {
    switch (digits) {
        case 1:
            return 10;
        case 3:
            return 1000;
        case 4:
            return 10000;
        case 5:
            return 100000;
        default:
            throw ArgumentOutOfRangeException(u"digits");
    }
}

std::vector<int32_t> GroupSplitter::SplitToGroups(int64_t value, int32_t digits) {
    int64_t divisor = DivisorByDigitNumber(digits);
    if (value < 0)
        throw ArgumentOutOfRangeException(u"value");
    std::vector<int32_t> groups;
    do {
        groups.push_back(static_cast<int32_t>(value % divisor));
        value /= divisor;
    } while (value > 0);
    return groups;
}

}  // namespace Quiren::Numbering
