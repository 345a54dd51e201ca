// What a style formats.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_STYLE_TYPE(X) X(Paragraph, 1) X(Character, 2) X(Table, 3) X(List, 4)
QUIREN_ENUM(StyleType, QUIREN_STYLE_TYPE)

}  // namespace Quiren::Tarnel
