// Sends a DocumentVisitor over a range: each container's start visit as the walk enters it, its
// end visit as the walk leaves it, and each leaf extracted (copied, runs cut to the range) and
// visited. The visitor's answers do not stop the walk.
#pragma once

#include <cstdint>

#include "model/nodes/NodeEnumerator.h"

namespace Quiren::Tarnel {

class DocumentVisitor;

class NodeRangeVisitingHelper : public NodeEnumerator {
public:
    // The visitor and modifier (may be null) must outlive the helper.
    NodeRangeVisitingHelper(NodeRange range, DocumentVisitor& visitor, INodeModifier* modifier,
                            int32_t behavior)
        : NodeEnumerator(std::move(range), false),
          visitor_(visitor),
          modifier_(modifier),
          behavior_(behavior) {}

    void SendVisitorToNodeRange();

protected:
    // NodeEnumerator:
    void OnMoved(PositionMoveKind kind) override;

private:
    DocumentVisitor& visitor_;  // not owned
    INodeModifier* modifier_;   // not owned; may be null
    int32_t behavior_;
};

}  // namespace Quiren::Tarnel
