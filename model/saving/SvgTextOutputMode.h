// How SVG output writes text: as SVG fonts, as text in the fonts of the machine that shows it, or
// as placed glyph outlines.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_SVG_TEXT_OUTPUT_MODE(X) X(UseSvgFonts, 0) X(UseTargetMachineFonts, 1) X(UsePlacedGlyphs, 2)
QUIREN_ENUM(SvgTextOutputMode, QUIREN_SVG_TEXT_OUTPUT_MODE)

}  // namespace Quiren::Tarnel::Saving
