// A source of replacement characters for a character a font lacks.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"

namespace Quiren {

class CharacterReplacerBase : public Object {
public:
    // Appends zero or more replacement character codes for `charCode` to `candidates`.
    virtual void Replace(int32_t charCode, std::vector<int32_t>& candidates) const = 0;
};

}  // namespace Quiren
