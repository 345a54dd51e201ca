// Orders shapes by their z-order, keeping the list order among equal values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/core/Object.h"
#include "drawing/shapes/ShapeBase.h"

namespace Quiren::Tarnel::Drawing {

class ShapeZOrderSorter {
public:
    ShapeZOrderSorter() = delete;

    // Ascending ZOrder; ties keep their positions in the list (a stable sort). The keys are read
    // once and sorted with their positions, so the shapes themselves are touched twice.
    static void Sort(std::vector<Ref<ShapeBase>>& shapes) {
        std::vector<std::pair<int32_t, size_t>> keys;
        keys.reserve(shapes.size());
        for (size_t i = 0; i < shapes.size(); ++i)
            keys.emplace_back(shapes[i]->ZOrder(), i);
        std::sort(keys.begin(), keys.end());
        std::vector<Ref<ShapeBase>> sorted;
        sorted.reserve(shapes.size());
        for (const auto& [zOrder, index] : keys)
            sorted.push_back(std::move(shapes[index]));
        shapes = std::move(sorted);
    }
};

}  // namespace Quiren::Tarnel::Drawing
