// The DrawingML effects a run's text can carry.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_TEXT_DML_EFFECT(X) \
    X(Glow, 0) X(Fill, 1) X(Shadow, 2) X(Outline, 3) X(Effect3D, 4) X(Reflection, 5)
QUIREN_ENUM(TextDmlEffect, QUIREN_TEXT_DML_EFFECT)

}  // namespace Quiren::Tarnel
