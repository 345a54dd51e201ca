// Reads a colour from CSS text: a named colour (CssKnownColors), a system colour name, "#rgb" /
// "#rrggbb" (the "#" optional), or an rgb()/rgba() text found anywhere in the string (case
// ignored). The text is used as it is (not trimmed). Every reader answers the empty colour when it
// does not apply and never throws. `ToCssColor` writes "#RRGGBB" for opaque colours and
// "rgba(r, g, b, a.a)" otherwise.
#pragma once

#include "base/core/String.h"
#include "base/drawing/Color.h"

namespace Quiren::NodeJs {

class CssColorParser {
public:
    static Drawing::Color ParseColor(const String& text);
    static Drawing::Color ParseColorName(const String& text);
    static Drawing::Color ParseSystemColor(const String& text);
    static Drawing::Color ParseHexColor(const String& text);
    static Drawing::Color ParseRGBColor(const String& text);
    static Drawing::Color ParseRGBAColor(const String& text);
    // The empty colour gives the empty string.
    static String ToCssColor(Drawing::Color color);
};

}  // namespace Quiren::NodeJs
