// Move ranges while accepting and rejecting: the unrevised nodes that a handled move leaves inside
// its range, and the removal of ranges that no longer hold moved content.
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/nodes/MoveRangeEnd.h"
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
    // The range was found from the current node, so its start lies before the node or inside it.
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
    struct Kind {
        NodeType start;
        NodeType end;
        bool isMoveTo;
    };
    for (const Kind kind : {Kind{NodeType::MoveFromRangeStart, NodeType::MoveFromRangeEnd, false},
                            Kind{NodeType::MoveToRangeStart, NodeType::MoveToRangeEnd, true}}) {
        // One walk numbers the nodes, counts the moved ones and finds the markers of the kind;
        // ends are matched to starts by id. Each range is then tested in constant time, so many
        // (or overlapping) ranges cost no more than one walk.
        std::vector<std::pair<Ref<MoveRangeStart>, size_t>> starts;
        std::unordered_map<int32_t, std::pair<Ref<Node>, size_t>> ends;
        std::vector<uint32_t> movedBefore{0};  // moved nodes among the first i nodes
        for (Node* node = document->NextPreOrder(document); node; node = node->NextPreOrder(document)) {
            const size_t index = movedBefore.size() - 1;
            movedBefore.push_back(movedBefore.back() + (HasMoveRevision(node, kind.isMoveTo) ? 1u : 0u));
            if (node->NodeType() == kind.start)
                starts.emplace_back(static_cast<MoveRangeStart*>(node), index);
            else if (node->NodeType() == kind.end)
                ends.emplace(static_cast<MoveRangeEnd*>(node)->Id(), std::make_pair(Ref<Node>(node), index));
        }
        for (const auto& [start, startIndex] : starts) {
            const auto found = ends.find(start->Id());
            if (found == ends.end())
                continue;
            const auto& [end, endIndex] = found->second;
            // Empty: the end follows the start and nothing between them carries the move.
            if (endIndex <= startIndex || movedBefore[endIndex] != movedBefore[startIndex + 1])
                continue;
            if (end->ParentNode())
                end->Remove();
            if (start->ParentNode())
                start->Remove();
        }
    }
}

}  // namespace Quiren::Tarnel::Revisions
