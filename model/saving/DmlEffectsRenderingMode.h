// How much of DrawingML effects (shadows, glows, reflections) page output draws.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_DML_EFFECTS_RENDERING_MODE(X) X(Simplified, 0) X(None, 1) X(Fine, 2)
QUIREN_ENUM(DmlEffectsRenderingMode, QUIREN_DML_EFFECTS_RENDERING_MODE)

}  // namespace Quiren::Tarnel::Saving
