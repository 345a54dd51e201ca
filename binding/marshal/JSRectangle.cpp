#include "binding/marshal/JSRectangle.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

bool JSRectangle::Contains(const JSPoint* point) const {
    if (!point)
        throw ArgumentNullException(u"point");
    // 64-bit sums: x + width may leave the 32-bit range.
    return int64_t{x_} <= point->X() && point->X() < int64_t{x_} + width_ && int64_t{y_} <= point->Y() &&
           point->Y() < int64_t{y_} + height_;
}

}  // namespace Quiren::Tarnel
