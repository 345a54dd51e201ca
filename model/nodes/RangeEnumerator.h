// The walk behind `Range` enumeration: the plain node walk, except that bodies are yielded (a
// section's range gives its body, then the body's content) while headers and footers are never
// entered, and that a range ending at a ranged content control's start runs on through the
// control's content.
#pragma once

#include "model/nodes/NodeEnumerator.h"

namespace Quiren::Tarnel {

class RangeEnumerator : public NodeEnumerator {
public:
    explicit RangeEnumerator(NodeRange range) : NodeEnumerator(std::move(range), false) {}

    // IDocumentPositionListener: replaces the base's repositioning.
    void NotifyMoved(PositionMoveKind kind) override;

private:
    bool inRangedControl_ = false;
};

}  // namespace Quiren::Tarnel
