// The pitch of a font: whether its glyphs share one advance width.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Fonts {

#define QUIREN_FONT_PITCH(X) X(Default, 0) X(Fixed, 1) X(Variable, 2)
QUIREN_ENUM(FontPitch, QUIREN_FONT_PITCH)

}  // namespace Quiren::Tarnel::Fonts
