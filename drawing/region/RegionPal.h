// Turns region expressions into polygon regions and back into paths.
#pragma once

#include "drawing/paths/DrPath.h"
#include "drawing/region/DrRegion.h"
#include "drawing/region/Region.h"

namespace Quiren::Drawing {

class RegionPal {
public:
    RegionPal() = delete;

    // Right operands before left ones; an operator outside 1-5 keeps the left result.
    [[nodiscard]] static Region ToNative(const DrRegion& region);
    // One closed polyline figure per polygon, in the clipper's order.
    [[nodiscard]] static Ref<DrPath> ToPath(const DrRegion& region);
};

}  // namespace Quiren::Drawing
