#include "base/util/NullableBoolUtil.h"

#include "base/core/Exceptions.h"

namespace Quiren {

bool NullableBoolUtil::GetValue(int8_t value) {
    if (!HasValue(value))
        throw InvalidOperationException(u"Nullable object must have a value.");
    return value == 1;
}

}  // namespace Quiren
