#include "model/saving/PageRange.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

PageRange::PageRange(int32_t from, int32_t to) : from_(from), to_(to) {
    if (from < 0)
        throw ArgumentOutOfRangeException(u"from");
    if (to < from)
        throw ArgumentOutOfRangeException(u"to");
}

}  // namespace Quiren::Tarnel::Saving
