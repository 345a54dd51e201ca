#include "model/nodes/NodeRange.h"

#include "model/nodes/BookmarkStart.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeRangeVisitingHelper.h"
#include "model/nodes/NodeRemover.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

namespace {

DocumentPosition Bound(Node* node, bool atStart) {
    return atStart ? DocumentPosition::CreatePositionBefore(node)
                   : DocumentPosition::CreatePositionAfter(node);
}

}  // namespace

NodeRange::NodeRange(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
                     BookmarkStart* bookmarkStart)
    : start_(Bound(startNode, includeStart)), end_(Bound(endNode, !includeEnd)) {
    SetColumnBookmark(bookmarkStart);
}

NodeRange::NodeRange(DocumentPosition start, DocumentPosition end, BookmarkStart* bookmarkStart)
    : start_(std::move(start)), end_(std::move(end)) {
    SetColumnBookmark(bookmarkStart);
}

const NodeRange& NodeRange::VoidRange() noexcept {
    static const NodeRange range;
    return range;
}

void NodeRange::SetColumnBookmark(BookmarkStart* bookmarkStart) {
    if (!bookmarkStart || !bookmarkStart->IsColumn())
        return;
    CompositeNode* table = bookmarkStart->GetAncestor(NodeType::Table);
    if (!table)
        return;
    bookmarkTable_ = table;
    firstColumn_ = bookmarkStart->FirstColumn();
    lastColumn_ = bookmarkStart->LastColumn();
}

DocumentBase* NodeRange::Document() const noexcept {
    return IsVoid() ? nullptr : start_.Node()->Document();
}

bool NodeRange::IsEmpty() const {
    if (!end_.Node() || end_.Node()->NodeType() != NodeType::Run)
        return start_.IsEqual(end_);
    if (!IsSameNode())
        return false;
    return start_.Offset() >= end_.Offset() || start_.IsEnd();
}

Node* NodeRange::FirstRangeNode() const {
    DocumentPosition position = start_.Clone();
    if (!IsStartIncluded())
        position.MoveNext(true);
    return position.Node();
}

Node* NodeRange::Isolate() {
    Node* head = nullptr;
    if (start_.Node() && start_.Node()->NodeType() == NodeType::Run && !start_.IsEnd()) {
        const int32_t oldOffset = start_.Offset();
        head = static_cast<Run*>(start_.Node())->SplitBefore(oldOffset);
        start_.ResetLength();
        start_.MoveNodeStart();
        if (IsSameNode()) {
            end_.ResetLength();
            if (end_.Offset() != -1)
                end_.SetOffset(end_.Offset() - oldOffset);
        }
    }
    if (end_.Node() && end_.Node()->NodeType() == NodeType::Run && end_.Offset() > 0) {
        static_cast<Run*>(end_.Node())->SplitAfter(end_.Offset());
        end_.ResetLength();
        end_.MoveNodeEnd();
        if (IsSameNode())
            start_.ResetLength();
    }
    return head;
}

Node* NodeRange::GetReferenceNode() const noexcept {
    if (end_.IsStart())
        return end_.Node();
    return end_.Node()->NextOrParent();
}

Ref<Node> NodeRange::Remove() {
    Isolate();
    Ref<Node> reference(GetReferenceNode());
    NodeRemover::Remove(*this, NodeRemover::kJoinToPrevious, false);
    return reference;
}

void NodeRange::Accept(DocumentVisitor& visitor, INodeModifier* modifier, int32_t behavior) {
    NodeRangeVisitingHelper helper(*this, visitor, modifier, behavior);
    helper.SendVisitorToNodeRange();
}

CompositeNode* NodeRange::GetSameAncestor(NodeType nodeType) const noexcept {
    if (IsVoid())
        return nullptr;
    CompositeNode* ancestor = start_.Node()->GetAncestor(nodeType);
    return ancestor && ancestor == end_.Node()->GetAncestor(nodeType) ? ancestor : nullptr;
}

bool NodeRange::IsInSameAncestorOrSelf(NodeType nodeType) const noexcept {
    if (IsVoid())
        return false;
    return NodeUtil::GetAncestorOrSelf(start_.Node(), nodeType) ==
           NodeUtil::GetAncestorOrSelf(end_.Node(), nodeType);
}

}  // namespace Quiren::Tarnel
