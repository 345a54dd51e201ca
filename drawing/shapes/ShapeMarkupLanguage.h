// The markup a shape was read from and is written back in.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_SHAPE_MARKUP_LANGUAGE(X) X(Dml, 0) X(Vml, 1)
QUIREN_ENUM(ShapeMarkupLanguage, QUIREN_SHAPE_MARKUP_LANGUAGE)

}  // namespace Quiren::Tarnel::Drawing
