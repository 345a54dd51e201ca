#include "model/revisions/MoveRangeRevisionHelper.h"

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/MoveRange.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/RangeBound.h"
#include "model/revisions/RevisionUtil.h"

namespace Quiren::Tarnel::Revisions {

namespace {

bool IsSdtNode(const Node* node) noexcept {
    return node && node->NodeType() == NodeType::StructuredDocumentTag;
}

// `inner` lies strictly inside `outer`.
bool IsInside(const Node* inner, const Node* outer) {
    return inner && outer && inner->IsAncestorNode(outer);
}

DisplacedByType DisplacementOf(const Node* marker) {
    const auto* displaceable = dynamic_cast<const IDisplaceableByCustomXml*>(marker);
    return displaceable ? displaceable->DisplacedByCustomXml() : DisplacedByType::None;
}

// The node a bound stands for: the displacing content control when the marker was displaced into
// (or out of) it the way that covers the control, else the displaced marker; without displacement
// the bound node itself or the nearest following (preceding) sibling of its ancestors.
Node* BoundNode(const RangeBound& bound, bool isStart) {
    if (Node* displacing = bound.DisplacingNode()) {
        const bool inside = bound.IsAnnotationAChildOfSdt();
        const DisplacedByType covering =
            inside == isStart ? DisplacedByType::Previous : DisplacedByType::Next;
        return bound.DisplacedByType() == covering ? displacing : bound.DisplacedAnnotation();
    }
    Node* node = bound.Node();
    if (bound.IsNodeIncluded() || NodeUtil::IsCrossStructureAnnotation(node))
        return node;
    for (Node* level = node; level; level = level->ParentNode())
        if (Node* sibling = level->GetNearestSibling(isStart))
            return sibling;
    return node;
}

// Raises the node to the child of `ancestor` that holds it (the ancestor itself stays).
Node* RaiseTo(Node* node, const Node* ancestor) {
    while (node != ancestor && node->ParentNode() != ancestor)
        node = node->ParentNode();
    return node;
}

// Climbing from the content control through content-control parents, each level stands at the
// range's beginning (end): nothing but annotation markers before (after) it unless it is next to
// the marker or holds it, and it is not wholly on the far side of the marker. True when the climb
// reaches the top content control.
bool ClimbsToTopSdt(Node* sdt, Node* top, Node* marker, bool first) {
    if (!IsSdtNode(top))
        return false;
    for (Node* level = sdt; level;) {
        if (level == top)
            return true;
        const bool contains = IsInside(marker, level);
        Node* other = first ? level->PreviousNonAnnotationSibling() : level->NextNonAnnotationSibling();
        if (other && level->GetNearestSibling(!first) != marker && !contains)
            return false;
        if (!contains && Node::IsAbove(level, marker) == first)
            return false;
        Node* parent = level->ParentNode();
        if (!IsSdtNode(parent))
            return false;
        level = parent;
    }
    return false;
}

Ref<RangeBound> BoundOf(Node* marker, bool isStart) {
    Ref<RangeBound> bound = AnnotationUtil::GetAnnotationRangeBound(marker, isStart);
    if (!bound)
        bound = MakeRef<RangeBound>(marker, true);
    return bound;
}

}  // namespace

MoveRangeRevisionHelper::MoveRangeRevisionHelper(MoveRange* range) : range_(range) {
    startBound_ = BoundOf(range->Start(), true);
    endBound_ = BoundOf(range->End(), false);
    CalcBoundNodes();
}

void MoveRangeRevisionHelper::CalcBoundNodes() {
    Node* start = BoundNode(*startBound_, true);
    Node* end = BoundNode(*endBound_, false);
    Node* topStart = start;
    Node* topEnd = end;
    if (start != end) {
        Node* common = Node::GetCommonAncestor(start, end);
        if (!common)
            throw InvalidOperationException(u"Wrong move range.");
        topStart = RaiseTo(start, common);
        topEnd = RaiseTo(end, common);
    }
    // A first (last) top node whose covered part is only its unmoved tail (head) is not in the
    // range: the range really begins after it (ends before it).
    if (topStart != start && topStart != topEnd && !ContainsMoveRevision(topStart)) {
        Node* level = start;
        while (level != topStart && !level->NextNonAnnotationSibling()) {
            const Node* parent = level->ParentNode();
            if (parent->NodeType() == NodeType::Paragraph && HasMoveRevision(parent))
                break;
            level = level->ParentNode();
        }
        if (level == topStart && topStart->NextSibling())
            topStart = topStart->NextSibling();
    }
    if (topEnd != end && topEnd != topStart && !ContainsMoveRevision(topEnd)) {
        Node* level = end;
        while (level != topEnd && !level->PreviousNonAnnotationSibling())
            level = level->ParentNode();
        if (level == topEnd && topEnd->PreviousSibling())
            topEnd = topEnd->PreviousSibling();
    }
    // Annotation markers at the edges are not where the range begins or ends.
    while (topStart != topEnd && NodeUtil::IsCrossStructureAnnotation(topStart) && topStart->NextSibling() &&
           topStart->NextSibling() != topEnd)
        topStart = topStart->NextSibling();
    while (topEnd != topStart && NodeUtil::IsCrossStructureAnnotation(topEnd) && topEnd->PreviousSibling() &&
           topEnd->PreviousSibling() != topStart)
        topEnd = topEnd->PreviousSibling();
    topStartNode_ = topStart;
    topEndNode_ = topEnd;
    rangeParent_ = topStart->ParentNode();
    if (Node::IsAbove(start, topStart))
        start = GetDeepestFirstChild(topStart);
    if (end != topEnd && !IsInside(end, topEnd) && Node::IsAbove(topEnd, end))
        end = topEnd;
    startNode_ = start;
    endNode_ = end;
}

bool MoveRangeRevisionHelper::IsMoveTo() const noexcept {
    return range_->IsMoveTo();
}

bool MoveRangeRevisionHelper::IsInsideSdt() const noexcept {
    return IsSdtNode(rangeParent_.Get());
}

bool MoveRangeRevisionHelper::IsRangeStartInFirstSdt() const {
    Node* marker = range_->Start();
    return IsSdtNode(topStartNode_.Get()) && IsInside(marker, topStartNode_.Get()) &&
           IsSdtNode(marker->ParentNode());
}

bool MoveRangeRevisionHelper::IsRangeEndDisplaced() const noexcept {
    return endBound_->DisplacingNode() && endBound_->DisplacingNode() == topEndNode_.Get();
}

bool MoveRangeRevisionHelper::IsRangeEndInLastSdt() const {
    Node* marker = range_->End();
    return IsSdtNode(topEndNode_.Get()) && IsInside(marker, topEndNode_.Get()) &&
           (IsSdtNode(marker->ParentNode()) || DisplacementOf(marker) == DisplacedByType::Next);
}

bool MoveRangeRevisionHelper::IsMiddleParagraphPreserved() const {
    return IsInsideSdt() && IsRangeEndDisplaced() && !IsRangeEndInLastSdt();
}

bool MoveRangeRevisionHelper::IsFirstSdtPreserved() const {
    if (IsMiddleSdtPreserved())
        return true;
    return IsRangeStartInFirstSdt() && (!IsRangeEndDisplaced() || IsRangeEndInLastSdt() || !IsInsideSdt());
}

bool MoveRangeRevisionHelper::IsLastSdtPreserved() const {
    if (IsMiddleSdtPreserved() || (IsRangeEndDisplaced() && IsRangeEndInLastSdt()))
        return true;
    if (IsRangeEndInLastSdt())
        return false;
    return IsInside(range_->End(), topEndNode_.Get());
}

bool MoveRangeRevisionHelper::IsLastSdtNestedInFirst() const {
    return IsRangeStartInFirstSdt() && IsRangeEndDisplaced() && IsRangeEndInLastSdt();
}

bool MoveRangeRevisionHelper::IsLastParagraphPreserved() const {
    return IsMiddleParagraphPreserved() || (IsSdtNode(topEndNode_.Get()) && IsRangeEndDisplaced());
}

bool MoveRangeRevisionHelper::IsFirstSdt(Node* sdt) const {
    return ClimbsToTopSdt(sdt, topStartNode_.Get(), range_->Start(), true);
}

bool MoveRangeRevisionHelper::IsLastSdt(Node* sdt) const {
    return ClimbsToTopSdt(sdt, topEndNode_.Get(), range_->End(), false);
}

bool MoveRangeRevisionHelper::IsLastParagraph(Node* paragraph) const {
    Node* top = topEndNode_.Get();
    if (paragraph == top)
        return true;
    if (!top->IsComposite())
        return false;
    if (!lastParagraphFound_) {
        lastParagraphFound_ = true;
        // Backwards in document order from the end marker: the first paragraph inside the top node.
        Node* marker = range_->End();
        if (Node::IsAbove(top, marker))
            for (Node* node = marker->PreviousPreOrder(nullptr); node && node != top;
                 node = node->PreviousPreOrder(nullptr))
                if (node->NodeType() == NodeType::Paragraph && IsInside(node, top)) {
                    lastParagraph_ = node;
                    break;
                }
    }
    return paragraph == lastParagraph_.Get();
}

bool MoveRangeRevisionHelper::HasMoveRevision(const Node* node) const {
    return RevisionUtil::HasMoveRevision(node, IsMoveTo());
}

bool MoveRangeRevisionHelper::ContainsMoveRevision(Node* node) const {
    for (Node* current = node; current; current = current->NextPreOrder(node))
        if (HasMoveRevision(current))
            return true;
    return false;
}

Node* MoveRangeRevisionHelper::GetDeepestFirstChild(Node* node) noexcept {
    while (node->IsComposite() && static_cast<CompositeNode*>(node)->FirstChild())
        node = static_cast<CompositeNode*>(node)->FirstChild();
    return node;
}

}  // namespace Quiren::Tarnel::Revisions
