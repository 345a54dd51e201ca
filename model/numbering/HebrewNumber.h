// Hebrew numbering: letters by value (with the customary forms of 15 and 16) and the 22-letter
// alphabet with repeated tav. Both cycle after 392.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/String.h"
#include "base/core/StringBuilder.h"

namespace Quiren::Numbering {

class HebrewNumber {
public:
    HebrewNumber() = delete;

    // 0 or less gives the empty text.
    static String ToHebrew1(int64_t number);
    static String ToHebrew2(int64_t number);
    // At the tens position of `digits` (most significant first): writes טו or טז for 15 and 16 and
    // answers true, else false.
    static bool ProcessHebrew1SpecialNumbers(const std::vector<int32_t>& digits, size_t position,
                                             StringBuilder& out);
};

}  // namespace Quiren::Numbering
