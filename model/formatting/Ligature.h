// The OpenType ligature sets a run allows (flags).
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_LIGATURE(X) \
    X(None, 0) X(Standard, 1) X(Contextual, 2) X(Historical, 4) X(Discretional, 8) X(All, 15)
QUIREN_ENUM(Ligature, QUIREN_LIGATURE)

}  // namespace Quiren::Tarnel
