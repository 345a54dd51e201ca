// Which laid-out pages go onto which side of which sheet when a document is printed as folded
// booklets, how many pages one booklet takes, and the size of one side of a sheet. Stateless.
#pragma once

#include <cstdint>
#include <vector>

#include "base/drawing/SizeF.h"
#include "layout/pagination/BookletSignature.h"
#include "model/formatting/SectionEnums.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Layout {

class BookletCalculator {
public:
    // The most pages one booklet holds: the largest multiple of 4 an int32 can count, so that a
    // booklet of the whole document never overflows its page arithmetic.
    static constexpr int32_t kMaxPagesPerBooklet = 2147483644;

    BookletCalculator() = delete;

    // Two signatures per sheet (front, then back), sheet after sheet, booklet after booklet.
    // `pagesPerBookletSetting` is the first section's sheets-per-booklet value (it counts pages);
    // `multiplePages` BookFoldPrintingReverse swaps the halves of each side. No pages, no
    // signatures.
    [[nodiscard]] static std::vector<BookletSignature> GetBookletSignatures(int32_t pageCount,
                                                                            int32_t pagesPerBookletSetting,
                                                                            MultiplePagesType multiplePages);
    // 0 or above kMaxPagesPerBooklet: one booklet for the whole document; negative: the automatic
    // choice; otherwise the setting raised to a multiple of 4.
    [[nodiscard]] static int32_t GetPagesPerBooklet(int32_t setting, int32_t pageCount);
    // The first of 24, 28, 32, 36 and 40 that divides the page count, else the one leaving the
    // fullest last booklet (the earlier one on a tie).
    [[nodiscard]] static int32_t GetAutoPagesPerBooklet(int32_t pageCount);
    // In points: twice the widest page wide when pages are at least as high as wide (side by
    // side), else twice the highest page high (one above the other).
    [[nodiscard]] static Quiren::Drawing::SizeF GetBookletPageSize(Tarnel::Document& document);
};

}  // namespace Quiren::Tarnel::Layout
