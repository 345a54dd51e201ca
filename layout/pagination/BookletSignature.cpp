#include "layout/pagination/BookletSignature.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Layout {

BookletSignature::BookletSignature(int32_t page0, int32_t page1) : page0_(page0), page1_(page1) {
    if (page0 < 0)
        throw ArgumentOutOfRangeException(u"page0", u"Page index is out of range.");
    if (page1 < 0)
        throw ArgumentOutOfRangeException(u"page1", u"Page index is out of range.");
}

}  // namespace Quiren::Tarnel::Layout
