// Vietnamese cardinal text up to one thousand.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Numbering {

class VietnameseNumber {
public:
    VietnameseNumber() = delete;

    // 0 gives "không", 1000 "một ngàn"; a negative number the empty text; above 1000, where the
    // words stop, the decimal digits.
    static String ToVietnameseCardinal(int64_t number);
};

}  // namespace Quiren::Numbering
