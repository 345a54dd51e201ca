// Where the library looks for fonts and how it substitutes missing ones. A load or save option
// carries one; the font subsystem gives it its members.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Fonts {

class FontSettings : public Object {
public:
    FontSettings() noexcept = default;
};

}  // namespace Quiren::Tarnel::Fonts
