// How much of DrawingML 3-D effects page output draws.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_DML_3D_EFFECTS_RENDERING_MODE(X) X(Basic, 0) X(Advanced, 1)
QUIREN_ENUM(Dml3DEffectsRenderingMode, QUIREN_DML_3D_EFFECTS_RENDERING_MODE)

}  // namespace Quiren::Tarnel::Saving
