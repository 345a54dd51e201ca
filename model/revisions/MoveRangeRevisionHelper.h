// How one move range lies in the tree once markers displaced by content controls are resolved: the
// first and last nodes it covers, the level at which it spans, and whether the content controls and
// paragraphs that only wrap the moved content stay when the move is accepted or rejected.
#pragma once

#include "base/core/Object.h"
#include "model/nodes/MoveRange.h"
#include "model/nodes/RangeBound.h"

namespace Quiren::Tarnel {
class Node;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {

class MoveRangeRevisionHelper {
public:
    // InvalidOperationException ("Wrong move range.") when the first and last covered nodes share
    // no ancestor. The range must be defined.
    explicit MoveRangeRevisionHelper(MoveRange* range);

    [[nodiscard]] MoveRange* Range() const noexcept { return range_.Get(); }
    [[nodiscard]] Node* StartNode() const noexcept { return startNode_.Get(); }
    [[nodiscard]] Node* EndNode() const noexcept { return endNode_.Get(); }
    [[nodiscard]] Node* TopStartNode() const noexcept { return topStartNode_.Get(); }
    [[nodiscard]] Node* TopEndNode() const noexcept { return topEndNode_.Get(); }
    [[nodiscard]] Node* RangeParent() const noexcept { return rangeParent_.Get(); }

    [[nodiscard]] bool IsMoveTo() const noexcept;
    [[nodiscard]] bool IsInsideSdt() const noexcept;
    [[nodiscard]] bool CanNestInlineSdts() const noexcept { return IsInsideSdt(); }
    [[nodiscard]] bool IsRangeStartInFirstSdt() const;
    [[nodiscard]] bool IsRangeEndDisplaced() const noexcept;
    [[nodiscard]] bool IsRangeEndInLastSdt() const;
    [[nodiscard]] bool IsMiddleParagraphPreserved() const;
    [[nodiscard]] bool IsMiddleSdtPreserved() const { return IsMiddleParagraphPreserved(); }
    [[nodiscard]] bool IsNonRevisedNodePreserved() const { return IsMiddleParagraphPreserved(); }
    [[nodiscard]] bool IsFirstSdtPreserved() const;
    [[nodiscard]] bool IsLastSdtPreserved() const;
    [[nodiscard]] bool IsLastSdtNestedInFirst() const;
    [[nodiscard]] bool IsLastParagraphPreserved() const;

    // The content control is the range's first (last) top content control or nested at its very
    // beginning (end), annotation markers aside.
    [[nodiscard]] bool IsFirstSdt(Node* sdt) const;
    [[nodiscard]] bool IsLastSdt(Node* sdt) const;
    // The paragraph is the last top node or the last paragraph inside it before the end marker.
    [[nodiscard]] bool IsLastParagraph(Node* paragraph) const;
    // The node carries the move revision of the range's direction.
    [[nodiscard]] bool HasMoveRevision(const Node* node) const;
    // The node or a node below it does.
    [[nodiscard]] bool ContainsMoveRevision(Node* node) const;
    // Descends through first children.
    [[nodiscard]] static Node* GetDeepestFirstChild(Node* node) noexcept;

private:
    void CalcBoundNodes();

    Ref<MoveRange> range_;
    Ref<RangeBound> startBound_;
    Ref<RangeBound> endBound_;
    Ref<Node> startNode_;
    Ref<Node> endNode_;
    Ref<Node> topStartNode_;
    Ref<Node> topEndNode_;
    Ref<Node> rangeParent_;
    mutable Ref<Node> lastParagraph_;  // found on first use
    mutable bool lastParagraphFound_ = false;
};

}  // namespace Quiren::Tarnel::Revisions
