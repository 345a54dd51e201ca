// The colour syntax of VML attributes, written from the drawing model's colours.
//
// FIXME: reading VML colours comes with the VML shape reader.
#pragma once

#include "base/core/String.h"
#include "drawing/DrColor.h"

namespace Quiren::Tarnel::Vml {

class VmlColor {
public:
    VmlColor() = delete;

    // Short forms allowed, lower case.
    [[nodiscard]] static String ColorToVml(Quiren::Drawing::DrColor color);
    // The VML text of a colour: "this" for the empty colour; for the reserved alpha 239, "window"
    // (red 17) or a reference to another colour of the shape ("fill darken(64)"); a palette name
    // for a palette colour (all four bytes equal); "#rgb" for an opaque colour whose components
    // each repeat one digit when short forms are allowed; else "#rrggbb" (the alpha is not
    // written). Null for a reserved colour with no text: such an attribute is left out.
    [[nodiscard]] static String ColorToVml(Quiren::Drawing::DrColor color, bool allowShort, bool upperCase);
    // The palette name of a colour, or an empty text.
    [[nodiscard]] static String PalColorToVml(Quiren::Drawing::DrColor color);
};

}  // namespace Quiren::Tarnel::Vml
