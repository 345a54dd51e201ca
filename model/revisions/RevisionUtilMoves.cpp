// Move ranges while accepting and rejecting: the unrevised nodes that a handled move leaves inside
// its range, and the removal of ranges that no longer hold moved content.
#include <vector>

#include "model/nodes/MoveRangeStart.h"

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/MoveRange.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/RevisionUtil.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel::Revisions {

namespace {

// Whether the node may be removed as unmoved content of the range: inline nodes always, a
// paragraph unless it holds the range's end marker.
bool IsNodeForRemoval(Node* node, const MoveRange& range) {
    if (node->NodeType() == NodeType::Paragraph)
        return !range.End()->IsAncestorNode(node);
    return RevisionUtil::GetInlineRunPr(node) != nullptr;
}

}  // namespace

void RevisionUtil::ProcessNextUnmovedNodes(RevisionHandlingContext& context) {
    MoveRange* range = context.CurrentMoveRange();
    Node* current = context.CurrentNode();
    if (!range || !current || !range->IsDefined())
        return;
    // FIXME: a range whose markers a content control displaced is walked like any other; the
    // controls it splits keep their unrevised paragraphs only by chance.
    const bool isMoveTo = range->IsMoveTo();
    Ref<MoveRange> keep(range);
    Node* start = range->Start();
    Node* end = range->End();
    if (!current->IsAncestorNode(start) && !Node::IsAbove(start, current))
        return;
    // Walks on from the current node to the end marker, then round from the start marker back to
    // the current node; each step stops at the first node that still carries the move.
    const auto visit = [&](Node* node) {
        if (!dynamic_cast<IMoveTrackableNode*>(node) || current->IsAncestorNode(node))
            return true;
        if (HasMoveRevision(node, isMoveTo))
            return false;
        if (IsNodeForRemoval(node, *range))
            context.AddDelayedNode(node);
        return true;
    };
    for (Node* node = current->NextPreOrder(nullptr); node && node != end; node = node->NextPreOrder(nullptr))
        if (!visit(node))
            return;
    for (Node* node = start->NextPreOrder(nullptr); node && node != current;
         node = node->NextPreOrder(nullptr))
        if (!visit(node))
            return;
}

void RevisionUtil::DeleteMoveRanges(DocumentBase* document) {
    for (NodeType type : {NodeType::MoveFromRangeStart, NodeType::MoveToRangeStart}) {
        std::vector<Ref<MoveRangeStart>> starts;
        for (Node* node = document->NextPreOrder(document); node; node = node->NextPreOrder(document))
            if (node->NodeType() == type)
                starts.emplace_back(static_cast<MoveRangeStart*>(node));
        for (const Ref<MoveRangeStart>& start : starts) {
            if (start->IsRemoved())
                continue;
            auto range = MakeRef<MoveRange>(start.Get());
            if (range->IsDefined() && range->IsEmpty())
                range->Remove();
        }
    }
}

}  // namespace Quiren::Tarnel::Revisions
