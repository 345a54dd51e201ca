// Which pages a fixed-page save writes, in which order. The pages are zero-based indices; those at
// or past the document's page count are left out when the set is applied.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "model/saving/PageRange.h"

namespace Quiren::Tarnel::Saving {

class PageSet : public Object {
public:
    // Every page, in page order.
    PageSet() noexcept = default;
    // The given pages in the given order; a negative index raises ArgumentOutOfRangeException
    // naming "pages".
    explicit PageSet(std::vector<int32_t> pages);
    // The same from an array; a null array raises ArgumentNullException naming "pages".
    explicit PageSet(const Array<int32_t>& pages);
    // The pages of the ranges, range after range; a null array or range raises
    // ArgumentNullException naming "ranges".
    explicit PageSet(const Array<Ref<PageRange>>& ranges);

    [[nodiscard]] static Ref<PageSet> All() { return MakeRef<PageSet>(); }
    [[nodiscard]] bool IsAll() const noexcept { return isAll_; }

    // The page indices this set takes from a document of `pageCount` pages, in order. A range
    // yields no more pages than the document has, however far it reaches.
    [[nodiscard]] std::vector<int32_t> GetPageIndices(int32_t pageCount) const;

private:
    struct Span {
        int32_t from;
        int32_t to;
    };

    bool isAll_ = true;
    std::vector<Span> spans_;  // single pages are spans of one page
};

}  // namespace Quiren::Tarnel::Saving
