#include "model/saving/PageSet.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

PageSet::PageSet(std::vector<int32_t> pages) : isAll_(false) {
    for (int32_t page : pages)
        if (page < 0)
            throw ArgumentOutOfRangeException(u"pages");
    spans_.reserve(pages.size());
    for (int32_t page : pages)
        spans_.push_back({page, page});
}

namespace {
std::vector<int32_t> ToVector(const Array<int32_t>& pages) {
    if (pages.IsNull())
        throw ArgumentNullException(u"pages");
    return std::vector<int32_t>(pages.begin(), pages.end());
}
}  // namespace

PageSet::PageSet(const Array<int32_t>& pages) : PageSet(ToVector(pages)) {}

PageSet::PageSet(const Array<Ref<PageRange>>& ranges) : isAll_(false) {
    if (ranges.IsNull())
        throw ArgumentNullException(u"ranges");
    for (const Ref<PageRange>& range : ranges)
        if (!range)
            throw ArgumentNullException(u"ranges");
    for (const Ref<PageRange>& range : ranges)
        spans_.push_back({range->From(), range->To()});
}

std::vector<int32_t> PageSet::GetPageIndices(int32_t pageCount) const {
    std::vector<int32_t> result;
    if (isAll_) {
        for (int32_t page = 0; page < pageCount; ++page)
            result.push_back(page);
        return result;
    }
    for (const Span& span : spans_) {
        // `to` is capped first, so a range reaching 2^31 - 1 neither overflows nor outruns the
        // document.
        int32_t last = std::min(span.to, pageCount - 1);
        for (int32_t page = span.from; page <= last; ++page)
            result.push_back(page);
    }
    return result;
}

}  // namespace Quiren::Tarnel::Saving
