// Move ranges while accepting and rejecting: the unrevised nodes that a handled move leaves inside
// its range, and the removal of ranges that no longer hold moved content.
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/nodes/MoveRangeEnd.h"
#include "model/nodes/MoveRangeStart.h"

#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/MarkupLevel.h"
#include "model/nodes/MoveRange.h"
#include "model/revisions/MoveRangeRevisionHelper.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/RevisionUtil.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel::Revisions {

namespace {

// Whether an unmoved node of the range goes with the move: content controls and paragraphs that
// only wrap the moved content go, the first and last ones stay when the range's markers say so.
bool IsNodeForRemoval(Node* node, const MoveRangeRevisionHelper& helper) {
    if (node->NodeType() == NodeType::StructuredDocumentTag) {
        if (helper.IsMiddleSdtPreserved())
            return false;
        if (helper.IsFirstSdtPreserved() && helper.IsFirstSdt(node))
            return false;
        if (!helper.IsLastSdtPreserved())
            return true;
        return !helper.IsLastSdt(node);
    }
    const bool isParagraph = node->NodeType() == NodeType::Paragraph;
    if (!isParagraph && RevisionUtil::GetInlineRunPr(node) == nullptr)
        return false;
    if (isParagraph && (node == helper.EndNode() || helper.EndNode()->IsAncestorNode(node)))
        return false;
    if (helper.IsMiddleParagraphPreserved())
        return false;
    if (!isParagraph || !helper.IsLastParagraphPreserved())
        return true;
    return !helper.IsLastParagraph(node);
}

// The last content control of a range split by the move is nested back into its first one.
bool IsToNestInFirstSdt(Node* node, const MoveRangeRevisionHelper& helper) {
    return node->NodeType() == NodeType::StructuredDocumentTag && helper.IsLastSdtNestedInFirst() &&
           helper.IsLastSdt(node) && helper.TopStartNode()->NodeType() == NodeType::StructuredDocumentTag;
}

// The next node of the range in post-order (children before their parent), wrapping from the top
// back to the range's first node. Null when nothing of the range carries the move any more.
Node* NextNodeOfMoveRange(Node* node, const MoveRangeRevisionHelper& helper, bool isEmpty, bool& wrapped) {
    if (isEmpty)
        return nullptr;
    Node* end = helper.EndNode();
    if (node != end && !end->IsAncestorNode(node) && node->NextSibling())
        return MoveRangeRevisionHelper::GetDeepestFirstChild(node->NextSibling());
    Node* parent = node->ParentNode();
    if (parent && parent != helper.RangeParent())
        return parent;
    // A second wrap means the walk started outside the cycle: it would never come back.
    if (wrapped)
        return nullptr;
    wrapped = true;
    return MoveRangeRevisionHelper::GetDeepestFirstChild(helper.StartNode());
}

}  // namespace

void RevisionUtil::ProcessNextUnmovedNodes(RevisionHandlingContext& context) {
    MoveRange* range = context.CurrentMoveRange();
    Node* current = context.CurrentNode();
    if (!range || !current || !range->IsDefined())
        return;
    Ref<MoveRange> keep(range);
    const MoveRangeRevisionHelper helper(range);
    if (helper.IsNonRevisedNodePreserved())
        return;
    // Handling only schedules removals, so whether the range still holds moved content does not
    // change during the walk.
    const bool isEmpty = range->IsEmpty();
    bool wrapped = false;
    for (Node* node = NextNodeOfMoveRange(current, helper, isEmpty, wrapped); node && node != current;
         node = NextNodeOfMoveRange(node, helper, isEmpty, wrapped)) {
        // Content controls carry move revisions too (on their contents' run properties).
        if (!dynamic_cast<IMoveTrackableNode*>(node) && node->NodeType() != NodeType::StructuredDocumentTag)
            continue;
        if (helper.HasMoveRevision(node))
            return;
        if (IsNodeForRemoval(node, helper))
            context.AddDelayedNode(node);
        else if (IsToNestInFirstSdt(node, helper))
            context.AddSdtNesting(helper.TopStartNode(), helper.TopEndNode(), helper.CanNestInlineSdts());
    }
}

namespace {

bool IsInsideNode(const Node* node, const Node* ancestor) {
    return node == ancestor || node->IsAncestorNode(ancestor);
}

// Whether a content control may join its receiver: nothing that stays lies between them, and an
// inline one only goes where inline controls may nest and where it does not break a move whose
// other side still exists with content after it.
bool CanNestSdt(Node* sdt, Node* receiver, RevisionHandlingContext& context) {
    for (Node* node = sdt->PreviousPreOrder(nullptr); node && !IsInsideNode(node, receiver);
         node = node->PreviousPreOrder(nullptr))
        if (dynamic_cast<ITrackableNode*>(node) && !context.IsDeletingNode(node))
            return false;
    const auto* control = static_cast<Markup::StructuredDocumentTag*>(sdt);
    if (control->Level() != Markup::MarkupLevel::Inline)
        return true;
    if (!context.CanNestInlineSdts(receiver))
        return false;
    const bool isMoveTo = !context.IsAcceptance();
    Ref<MoveRange> range = MoveRangeFinder::FindMoveRange(sdt, isMoveTo);
    if (!range || !range->IsDefined())
        return true;
    if (!MoveRangeFinder::FindMoveRangeStartByName(sdt->Document(), range->Start()->Name(), !isMoveTo))
        return true;
    Node* next = sdt->NextNonMarkupCompositeLimited();
    while (next && (next->NodeType() != NodeType::Paragraph || context.IsDeletingNode(next)))
        next = next->NextNonMarkupCompositeLimited();
    return !next || !context.HasPreservedTrackables(next, true);
}

bool HoldsParagraphOrTable(Node* node) {
    for (Node* current = node->NextPreOrder(node); current; current = current->NextPreOrder(node))
        if (current->NodeType() == NodeType::Paragraph || current->NodeType() == NodeType::Table)
            return true;
    return false;
}

// The last content control inside the node (at any depth), or the node itself.
Node* LastNestedSdt(Node* node) {
    Node* last = node;
    for (Node* current = node->NextPreOrder(node); current; current = current->NextPreOrder(node))
        if (current->NodeType() == NodeType::StructuredDocumentTag)
            last = current;
    return last;
}

}  // namespace

std::vector<RevisionUtil::SdtNestingPlan> RevisionUtil::PlanSdtNesting(RevisionHandlingContext& context) {
    std::vector<SdtNestingPlan> plans;
    for (Node* receiver : context.ParentsForNestedSdts()) {
        SdtNestingPlan plan{Ref<Node>(receiver), {}};
        for (Node* sdt : context.GetMovingNestedSdts(receiver))
            plan.sdts.emplace_back(Ref<Node>(sdt), CanNestSdt(sdt, receiver, context));
        plans.push_back(std::move(plan));
    }
    return plans;
}

void RevisionUtil::NestSdts(const std::vector<SdtNestingPlan>& plans) {
    for (const SdtNestingPlan& plan : plans) {
        Node* receiver = plan.receiver.Get();
        if (!receiver->ParentNode() || HoldsParagraphOrTable(receiver))
            continue;
        Node* target = LastNestedSdt(receiver);
        for (const auto& [sdt, canNest] : plan.sdts) {
            // A control removed meanwhile, or one the target lies in, cannot move.
            if (canNest && sdt->ParentNode() && !target->IsAncestorNode(sdt.Get()) && target != sdt.Get())
                static_cast<CompositeNode*>(target)->AppendChild(sdt.Get());
            target = sdt.Get();
        }
        static_cast<Markup::StructuredDocumentTag*>(target)->InsertDefaultContentIfEmpty();
    }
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
