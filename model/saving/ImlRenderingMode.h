// Whether page output draws ink itself or its fallback picture.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_IML_RENDERING_MODE(X) X(Fallback, 0) X(InkML, 1)
QUIREN_ENUM(ImlRenderingMode, QUIREN_IML_RENDERING_MODE)

}  // namespace Quiren::Tarnel::Saving
