// Post-order evaluation of region trees with an explicit stack, shared by the tree operations and
// the conversion to polygons: clip trees may be far deeper than the call stack allows.
#pragma once

#include <utility>
#include <vector>

#include "drawing/region/DrRegion.h"

namespace Quiren::Drawing::RegionInternal {

// `leaf(region)` gives a leaf's result; `shortCut(composite)` may answer a composite without
// evaluating its operands (an empty result means evaluate them); `combine(composite, left, right)`
// joins the operands' results.
template <typename Result, typename Leaf, typename ShortCut, typename Combine>
Result Evaluate(const DrRegion& root, Leaf&& leaf, ShortCut&& shortCut, Combine&& combine) {
    struct Frame {
        const DrRegion* node;
        bool expanded;
    };
    std::vector<Frame> stack{{&root, false}};
    std::vector<Result> results;
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        const auto* composite = dynamic_cast<const DrRegionComposite*>(frame.node);
        if (composite == nullptr) {
            results.push_back(leaf(*frame.node));
            continue;
        }
        if (frame.expanded) {
            Result right = std::move(results.back());
            results.pop_back();
            Result left = std::move(results.back());
            results.pop_back();
            results.push_back(combine(*composite, std::move(left), std::move(right)));
            continue;
        }
        if (auto early = shortCut(*composite)) {
            results.push_back(std::move(early));
            continue;
        }
        stack.push_back({composite, true});
        stack.push_back({composite->Right().Get(), false});
        stack.push_back({composite->Left().Get(), false});
    }
    return std::move(results.back());
}

}  // namespace Quiren::Drawing::RegionInternal
