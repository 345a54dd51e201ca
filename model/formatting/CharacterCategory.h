// The script class of a character, which picks one of a run's four fonts.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_CHARACTER_CATEGORY(X) X(Other, 0) X(FarEast, 1) X(ComplexScript, 2) X(Ascii, 3)
QUIREN_ENUM(CharacterCategory, QUIREN_CHARACTER_CATEGORY)

}  // namespace Quiren::Tarnel
