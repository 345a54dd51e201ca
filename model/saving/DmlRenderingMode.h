// Whether page output draws DrawingML shapes themselves or their fallback pictures.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_DML_RENDERING_MODE(X) X(Fallback, 0) X(DrawingML, 1)
QUIREN_ENUM(DmlRenderingMode, QUIREN_DML_RENDERING_MODE)

}  // namespace Quiren::Tarnel::Saving
