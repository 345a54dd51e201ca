#include "text/fontsources/data/CourierNewHackUtil.h"

#include <algorithm>
#include <array>

namespace Quiren {

namespace {

struct CodePointRange {
    int32_t first;
    int32_t last;
};

// Ascending and disjoint, so one binary search answers.
constexpr std::array<CodePointRange, 33> kZeroAdvanceRanges = {{
    {0x0300, 0x0301}, {0x0303, 0x0303}, {0x0307, 0x0307}, {0x0309, 0x0309}, {0x0316, 0x0319},
    {0x031C, 0x0320}, {0x0323, 0x0326}, {0x0329, 0x0333}, {0x0339, 0x033C}, {0x0345, 0x0345},
    {0x0347, 0x0349}, {0x034D, 0x034E}, {0x0353, 0x0356}, {0x0359, 0x035A}, {0x0591, 0x05B9},
    {0x05BB, 0x05BD}, {0x05BF, 0x05BF}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E8}, {0x06EA, 0x06ED},
    {0x08D4, 0x08E1}, {0x08E3, 0x08E3}, {0x08FF, 0x08FF}, {0x1DC2, 0x1DC2}, {0x1DCA, 0x1DCA},
    {0x1DFF, 0x1DFF}, {0xFB1E, 0xFB1E}, {0xFC5E, 0xFC63},
}};

}  // namespace

bool CourierNewHackUtil::IsZeroAdvanceChar(int32_t codePoint) noexcept {
    auto range = std::upper_bound(kZeroAdvanceRanges.begin(), kZeroAdvanceRanges.end(), codePoint,
                                  [](int32_t value, const CodePointRange& r) { return value < r.first; });
    if (range == kZeroAdvanceRanges.begin())
        return false;
    --range;
    return codePoint <= range->last;
}

}  // namespace Quiren
