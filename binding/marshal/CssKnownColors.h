// The named colours of the CSS colour parser: the 147 extended CSS colour keywords (with both
// "gray" and "grey" spellings) and 43 short forms ("dk", "lt", "med"). Built once on first use,
// read-only afterwards; lookups ignore case. There is no entry for transparent.
#pragma once

#include "base/core/String.h"
#include "binding/marshal/CssColor.h"

namespace Quiren::NodeJs {

class CssKnownColors {
public:
    // The colour of the name, or the empty colour.
    static CssColor FromName(const String& name);
    [[nodiscard]] static size_t CountForTesting();
};

}  // namespace Quiren::NodeJs
