// Colour names to colours: the extended web colour names in both "gray" and "grey" spellings and
// the abbreviated forms ("dk", "lt", "med") of preset colours, 190 names compared ignoring case.
// "transparent" and system colour names are not known. Built once on first use, read-only after.
#pragma once

#include <cstddef>

#include "base/core/String.h"
#include "drawing/DrColor.h"

namespace Quiren::Drawing {

class DrKnownColors {
public:
    DrKnownColors() = delete;

    // The colour of the name, or the empty colour for a null or unknown name.
    [[nodiscard]] static DrColor FromName(const String& name);
    [[nodiscard]] static size_t CountForTesting();
};

}  // namespace Quiren::Drawing
