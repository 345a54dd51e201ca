// The OpenType figure forms.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_NUM_FORM(X) X(Default, 0) X(Lining, 1) X(OldStyle, 2)
QUIREN_ENUM(NumForm, QUIREN_NUM_FORM)

}  // namespace Quiren::Tarnel
