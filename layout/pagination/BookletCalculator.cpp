#include "layout/pagination/BookletCalculator.h"

#include <algorithm>
#include <array>

#include "model/document/Document.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"

namespace Quiren::Tarnel::Layout {

namespace {

// Whole quarters rounded up: the sheets a run of pages fills.
int64_t SheetsFor(int64_t pages) {
    return pages / 4 + (pages % 4 != 0 ? 1 : 0);
}

}  // namespace

std::vector<BookletSignature> BookletCalculator::GetBookletSignatures(int32_t pageCount,
                                                                      int32_t pagesPerBookletSetting,
                                                                      MultiplePagesType multiplePages) {
    std::vector<BookletSignature> signatures;
    if (pageCount <= 0)
        return signatures;
    // 64-bit throughout: the last booklet's blank pages may reach past 2^31 - 1 on the way.
    const int64_t perBooklet = GetPagesPerBooklet(pagesPerBookletSetting, pageCount);
    const int64_t booklets = pageCount / perBooklet + (pageCount % perBooklet != 0 ? 1 : 0);
    int64_t sheetsLeft = SheetsFor(pageCount);
    signatures.reserve(static_cast<size_t>(sheetsLeft * 2));
    const bool reverse = multiplePages == MultiplePagesType::BookFoldPrintingReverse;
    for (int64_t booklet = 0; booklet < booklets; ++booklet) {
        int64_t sheets = std::min(sheetsLeft, perBooklet / 4);
        sheetsLeft -= sheets;
        int64_t first = booklet * perBooklet;
        int64_t last = first + 4 * sheets - 1;
        for (int64_t sheet = 0; sheet < sheets; ++sheet) {
            auto lo = static_cast<int32_t>(first + 2 * sheet);
            auto hi = static_cast<int32_t>(last - 2 * sheet);
            if (reverse) {
                signatures.emplace_back(lo, hi);
                signatures.emplace_back(hi - 1, lo + 1);
            } else {
                signatures.emplace_back(hi, lo);
                signatures.emplace_back(lo + 1, hi - 1);
            }
        }
    }
    return signatures;
}

int32_t BookletCalculator::GetPagesPerBooklet(int32_t setting, int32_t pageCount) {
    if (setting == 0 || setting > kMaxPagesPerBooklet)
        return kMaxPagesPerBooklet;
    if (setting < 0)
        return GetAutoPagesPerBooklet(pageCount);
    return setting % 4 == 0 ? setting : setting + (4 - setting % 4);
}

int32_t BookletCalculator::GetAutoPagesPerBooklet(int32_t pageCount) {
    static constexpr std::array<int32_t, 5> kCandidates{24, 28, 32, 36, 40};
    int32_t best = kCandidates[0];
    int32_t bestRemainder = -1;
    for (int32_t candidate : kCandidates) {
        int32_t remainder = pageCount % candidate;
        if (remainder == 0)
            return candidate;
        if (remainder > bestRemainder) {
            best = candidate;
            bestRemainder = remainder;
        }
    }
    return best;
}

Quiren::Drawing::SizeF BookletCalculator::GetBookletPageSize(Tarnel::Document& document) {
    double width = 0;
    double height = 0;
    for (const Ref<Section>& section : document.Sections()->ToArray()) {
        Tarnel::PageSetup& pageSetup = *section->PageSetup();
        width = std::max(width, pageSetup.PageWidth());
        height = std::max(height, pageSetup.PageHeight());
    }
    if (height >= width)
        return {static_cast<float>(width * 2), static_cast<float>(height)};
    return {static_cast<float>(width), static_cast<float>(height * 2)};
}

}  // namespace Quiren::Tarnel::Layout
