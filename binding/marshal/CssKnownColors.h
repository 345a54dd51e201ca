// The named colours of the CSS colour parser: the drawing model's known colours (190 names, both
// "gray" and "grey" spellings and the "dk", "lt", "med" short forms) as public colours. Lookups
// ignore case; there is no entry for transparent.
#pragma once

#include <cstddef>

#include "base/core/String.h"
#include "base/drawing/Color.h"

namespace Quiren::NodeJs {

class CssKnownColors {
public:
    // The colour of the name, or the empty colour.
    static Drawing::Color FromName(const String& name);
    [[nodiscard]] static size_t CountForTesting();
};

}  // namespace Quiren::NodeJs
