// Whether text wraps inside a text box.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_TEXT_BOX_WRAP_MODE(X) X(Square, 0) X(None, 2)
QUIREN_ENUM(TextBoxWrapMode, QUIREN_TEXT_BOX_WRAP_MODE)

}  // namespace Quiren::Tarnel::Drawing
