#include "model/nodes/NodeRemover.h"

#include "base/core/Exceptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/RevisionTrackingUtil.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"

namespace Quiren::Tarnel {

namespace {

// The children of `composite`, held: moving them one by one changes the list.
std::vector<Ref<Node>> ChildrenOf(const CompositeNode* composite) {
    std::vector<Ref<Node>> children;
    for (Node* child = composite->FirstChild(); child; child = child->NextSibling())
        children.emplace_back(child);
    return children;
}

// The nodes strictly between `from` and `to`, siblings, held.
std::vector<Ref<Node>> NodesBetween(const Node* from, const Node* to) {
    std::vector<Ref<Node>> nodes;
    for (Node* n = from->NextSibling(); n && n != to; n = n->NextSibling())
        nodes.emplace_back(n);
    return nodes;
}

// Each node after `anchor` in `container`, keeping their order (null anchor: first).
void InsertAllAfter(CompositeNode* container, Node* anchor, const std::vector<Ref<Node>>& nodes) {
    Node* cursor = anchor;
    for (const Ref<Node>& node : nodes) {
        container->InsertAfter(node.Get(), cursor);
        cursor = node.Get();
    }
}

void InsertAllAtFront(CompositeNode* container, const std::vector<Ref<Node>>& nodes) {
    Ref<Node> front(container->FirstChild());
    for (const Ref<Node>& node : nodes)
        container->InsertBefore(node.Get(), front.Get());
}

bool IsType(const Node* node, NodeType nodeType) noexcept {
    return node && node->NodeType() == nodeType;
}

Node* JoinPreviousOf(const Node* node) noexcept {
    return NodeUtil::IsInlineLevelNode(node) ? node->PreviousSibling() : node->PreviousNonAnnotationSibling();
}

// The headers and footers of `from` that `to` lacks or links to its previous section move to `to`.
void JoinHeadersFooters(Section* from, Section* to) {
    for (const Ref<Node>& node : ChildrenOf(from)) {
        if (node->NodeType() != NodeType::HeaderFooter)
            continue;
        auto* headerFooter = static_cast<HeaderFooter*>(node.Get());
        HeaderFooter* own = nullptr;
        for (Node* child = to->FirstChild(); child; child = child->NextSibling())
            if (IsType(child, NodeType::HeaderFooter) &&
                static_cast<HeaderFooter*>(child)->HeaderFooterType() == headerFooter->HeaderFooterType())
                own = static_cast<HeaderFooter*>(child);
        if (own && !own->IsLinkedToPrevious())
            continue;
        if (own)
            own->Remove();
        to->AppendChild(headerFooter);
    }
}

}  // namespace

NodeRemover::NodeRemover(NodeRange range, int32_t joinMode, bool keepStartBlock)
    : NodeTraverser(std::move(range)), joinMode_(joinMode), keepStartBlock_(keepStartBlock) {
    if (Range().IsTableColumnBookmarkRange())
        throw ArgumentException(u"Table column bookmark range removal is not supported.", u"range");
}

void NodeRemover::Remove(Node* startNode, Node* endNode) {
    Remove(startNode, true, endNode, true, kJoinToPrevious);
}

void NodeRemover::Remove(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
                         int32_t joinMode) {
    Remove(NodeRange(startNode, includeStart, endNode, includeEnd), joinMode, false);
}

void NodeRemover::Remove(const NodeRange& range, int32_t joinMode, bool keepStartBlock) {
    NodeRemover remover(range, joinMode, keepStartBlock);
    remover.RemoveCore();
}

void NodeRemover::RemoveCore() {
    Traverse();
    RemoveNodes();
    JoinNodes(joinMode_);
}

void NodeRemover::RemoveNodes() {
    for (const Ref<Node>& node : nodesToRemove_)
        if (node->ParentNode())
            node->Remove();
}

void NodeRemover::AddNodeToRemove(Node* node) {
    nodesToRemove_.emplace_back(node);
}

void NodeRemover::OnNonCompositeNode() {
    if (!removeLocked_)
        AddNodeToRemove(CurrentNode());
}

void NodeRemover::OnMiddleNodeAncestor() {
    if (removeLocked_)
        return;
    Node* node = CurrentNode();
    if (IsLogicalAncestorOfStartNode(node))
        EmptyKeepingFirstBlocks(static_cast<CompositeNode*>(node));
    else
        AddNodeToRemove(node);
}

void NodeRemover::OnEndNodeAncestor() {
    Node* node = CurrentNode();
    if (!IsLogicalAncestorOfStartNode(node))
        joinCandidates_.emplace_back(static_cast<CompositeNode*>(node));
}

// A marker fits every level by its type, so "not inline-level" is judged by where it stands.
bool NodeRemover::IsLogicalAncestorOfStartNode(const Node* node) const {
    constexpr int32_t kInlineLevel = 6;
    const Node* start = Range().Start().Node();
    return keepStartBlock_ && NodeUtil::IsCrossStructureAnnotation(start) &&
           start->NodeLevel() != kInlineLevel && start->NextNonAnnotationSibling() == node;
}

// A table so treated keeps its first row, that row its first cell, and so on down to the first
// paragraph, which keeps no children.
void NodeRemover::EmptyKeepingFirstBlocks(CompositeNode* composite) {
    CompositeNode* last = composite;
    for (Node* child = composite->FirstNonAnnotationChild();
         child && child->IsComposite() && !NodeUtil::IsInlineLevelNode(child);
         child = last->FirstNonAnnotationChild()) {
        for (Node* sibling = child->NextSibling(); sibling; sibling = sibling->NextSibling())
            AddNodeToRemove(sibling);
        last = static_cast<CompositeNode*>(child);
    }
    for (Node* child = last->FirstChild(); child; child = child->NextSibling())
        AddNodeToRemove(child);
}

void NodeRemover::JoinNodes(int32_t joinMode) {
    switch (joinMode) {
        case kJoinNone:
            return;
        case kJoinToPrevious:
            JoinToPreviousSibling();
            return;
        case kJoinToNext:
            JoinToNextSibling();
            return;
        default:
            throw ArgumentOutOfRangeException(u"joinMode");
    }
}

void NodeRemover::JoinToPreviousSibling() {
    for (const Ref<CompositeNode>& candidate : joinCandidates_) {
        CompositeNode* node = candidate.Get();
        if (!node->ParentNode())
            continue;
        Node* previous = JoinPreviousOf(node);
        if (!previous || IsType(previous, NodeType::Table) || IsType(node, NodeType::Table) ||
            IsType(previous, NodeType::StructuredDocumentTag))
            continue;
        if (IsType(node, NodeType::Section)) {
            auto* section = static_cast<Section*>(node);
            Body* target =
                IsType(previous, NodeType::Section) ? static_cast<Section*>(previous)->Body() : nullptr;
            Body* source = section->Body();
            if (target && source)
                InsertAllAfter(target, target->LastChild(), ChildrenOf(source));
            if (IsType(section->NextSibling(), NodeType::Section))
                JoinHeadersFooters(section, static_cast<Section*>(section->NextSibling()));
            node->Remove();
            continue;
        }
        CompositeNode* container =
            previous->IsComposite() ? static_cast<CompositeNode*>(previous) : previous->ParentNode();
        Node* anchor = previous->IsComposite() ? container->LastChild() : previous;
        std::vector<Ref<Node>> between =
            NodeUtil::IsInlineLevelNode(node) ? std::vector<Ref<Node>>{} : NodesBetween(previous, node);
        InsertAllAfter(container, anchor, ChildrenOf(node));
        InsertAllAfter(container, anchor, between);
        node->Remove();
    }
}

void NodeRemover::JoinToNextSibling() {
    for (const Ref<CompositeNode>& candidate : joinCandidates_) {
        CompositeNode* node = candidate.Get();
        if (!node->ParentNode())
            continue;
        Node* previous = JoinPreviousOf(node);
        if (!previous || IsType(previous, NodeType::Table) || IsType(node, NodeType::Table) ||
            IsType(node, NodeType::StructuredDocumentTag) || IsType(node, NodeType::OfficeMath))
            continue;
        if (IsType(node, NodeType::Section)) {
            if (!IsType(previous, NodeType::Section))
                continue;
            auto* source = static_cast<Section*>(previous);
            Body* from = source->Body();
            Body* to = static_cast<Section*>(node)->Body();
            if (from && to)
                InsertAllAtFront(to, ChildrenOf(from));
            JoinHeadersFooters(source, static_cast<Section*>(node));
            previous->Remove();
            continue;
        }
        if (!NodeUtil::IsInlineLevelNode(node))
            InsertAllAtFront(node, NodesBetween(previous, node));
        if (!previous->IsComposite()) {
            // The merge target would be the candidate's own parent. A smart tag is unwrapped
            // there; any other candidate is left as it is.
            if (IsType(node, NodeType::SmartTag)) {
                Revisions::SuspendTrackRevisionsDocument suspend(node->Document());
                Ref<Node> keep(node);
                if (node->FirstChild())
                    node->ParentNode()->InsertBefore(node->FirstChild(), nullptr, node);
                node->Remove();
            }
            continue;
        }
        DocumentBase* document = previous->Document();
        auto* trackable = dynamic_cast<Revisions::ITrackableNode*>(previous);
        if (document && document->IsTrackRevisionsEnabled() && trackable) {
            Revisions::RevisionTrackingUtil::AddDeleteRevision(*trackable, document->CurrentEditSession());
            continue;
        }
        Revisions::SuspendTrackRevisionsDocument suspend(document);
        InsertAllAtFront(node, ChildrenOf(static_cast<CompositeNode*>(previous)));
        previous->Remove();
    }
}

void NodeRemover::RemoveSameParent(Node* startNode, Node* endNode) {
    if (!startNode)
        throw ArgumentNullException(u"startNode");
    if (endNode && endNode->ParentNode() != startNode->ParentNode())
        throw ArgumentException(u"Start and end nodes must have the same parent.");
    // An end before the start would otherwise remove everything after the start.
    const Node* probe = startNode;
    while (probe && probe != endNode)
        probe = probe->NextSibling();
    if (probe != endNode)
        throw ArgumentException(u"The end node must follow the start node.", u"endNode");
    Ref<Node> node(startNode);
    while (node && node.Get() != endNode) {
        Ref<Node> next(node->NextSibling());
        node->Remove();
        node = std::move(next);
    }
}

}  // namespace Quiren::Tarnel
