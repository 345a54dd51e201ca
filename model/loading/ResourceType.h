// The kind of an external resource offered to the resource-loading callback.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

#define QUIREN_RESOURCE_TYPE(X) X(Image, 0) X(Font, 1) X(CssStyleSheet, 2) X(Document, 3)
QUIREN_ENUM(ResourceType, QUIREN_RESOURCE_TYPE)

}  // namespace Quiren::Tarnel::Loading
