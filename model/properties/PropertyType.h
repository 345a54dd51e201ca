// The kind of value a document property holds.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Properties {

#define QUIREN_PROPERTY_TYPE(X) \
    X(Boolean, 0)               \
    X(DateTime, 1)              \
    X(Double, 2) X(Number, 3) X(String, 4) X(StringArray, 5) X(ObjectArray, 6) X(ByteArray, 7) X(Other, 8)
QUIREN_ENUM(PropertyType, QUIREN_PROPERTY_TYPE)

}  // namespace Quiren::Tarnel::Properties
