// Orders shapes by their z-order, keeping the list order among equal values.
#pragma once

#include <algorithm>
#include <vector>

#include "base/core/Object.h"
#include "drawing/shapes/ShapeBase.h"

namespace Quiren::Tarnel::Drawing {

class ShapeZOrderSorter {
public:
    ShapeZOrderSorter() = delete;

    // Ascending ZOrder; ties keep their positions in the list (a stable sort).
    static void Sort(std::vector<Ref<ShapeBase>>& shapes) {
        std::stable_sort(shapes.begin(), shapes.end(), [](const Ref<ShapeBase>& a, const Ref<ShapeBase>& b) {
            return a->ZOrder() < b->ZOrder();
        });
    }
};

}  // namespace Quiren::Tarnel::Drawing
