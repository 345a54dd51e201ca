// Which pages a fixed-page save writes, in which order. The pages are zero-based indices; those at
// or past the document's page count are left out when the set is applied.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"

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

    [[nodiscard]] static Ref<PageSet> All() { return MakeRef<PageSet>(); }
    [[nodiscard]] bool IsAll() const noexcept { return isAll_; }

    // The page indices this set takes from a document of `pageCount` pages, in order.
    [[nodiscard]] std::vector<int32_t> GetPageIndices(int32_t pageCount) const;

private:
    bool isAll_ = true;
    std::vector<int32_t> pages_;
};

}  // namespace Quiren::Tarnel::Saving
