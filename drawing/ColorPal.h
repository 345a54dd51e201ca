// The adapter between the drawing model's DrColor and the public API's Color, with the two system
// colours the drawing model names (window and window text).
#pragma once

#include "base/core/String.h"
#include "base/drawing/Color.h"
#include "drawing/DrColor.h"

namespace Quiren::Drawing {

class ColorPal {
public:
    ColorPal() = delete;

    // Empty to empty; a colour equal to DrColor::Window() to the system window colour; any
    // other colour keeps its ARGB.
    [[nodiscard]] static Color ToNativeColor(DrColor color) noexcept;
    // The ARGB of the colour; the empty Color gives the empty DrColor.
    [[nodiscard]] static DrColor FromNativeColor(Color color) noexcept;
    // The name lower-cased invariantly: "window" and "windowtext" give those system colours, any
    // other name the empty colour.
    [[nodiscard]] static DrColor GetSystemColor(const String& name);
};

}  // namespace Quiren::Drawing
