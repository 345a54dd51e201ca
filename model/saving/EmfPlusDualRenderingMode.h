// How a metafile that carries both EMF+ and plain EMF records is drawn: EMF+ with the plain records
// as fallback, EMF+ only, or the plain records only.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_EMF_PLUS_DUAL_RENDERING_MODE(X) X(EmfPlusWithFallback, 0) X(EmfPlus, 1) X(Emf, 2)
QUIREN_ENUM(EmfPlusDualRenderingMode, QUIREN_EMF_PLUS_DUAL_RENDERING_MODE)

}  // namespace Quiren::Tarnel::Saving
