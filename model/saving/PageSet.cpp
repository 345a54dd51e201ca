#include "model/saving/PageSet.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

PageSet::PageSet(std::vector<int32_t> pages) : isAll_(false) {
    for (int32_t page : pages)
        if (page < 0)
            throw ArgumentOutOfRangeException(u"pages");
    pages_ = std::move(pages);
}

namespace {
std::vector<int32_t> ToVector(const Array<int32_t>& pages) {
    if (pages.IsNull())
        throw ArgumentNullException(u"pages");
    return std::vector<int32_t>(pages.begin(), pages.end());
}
}  // namespace

PageSet::PageSet(const Array<int32_t>& pages) : PageSet(ToVector(pages)) {}

std::vector<int32_t> PageSet::GetPageIndices(int32_t pageCount) const {
    std::vector<int32_t> result;
    if (isAll_) {
        for (int32_t page = 0; page < pageCount; ++page)
            result.push_back(page);
        return result;
    }
    for (int32_t page : pages_)
        if (page < pageCount)
            result.push_back(page);
    return result;
}

}  // namespace Quiren::Tarnel::Saving
