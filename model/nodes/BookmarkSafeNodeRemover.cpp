#include "model/nodes/BookmarkSafeNodeRemover.h"

#include <vector>

#include "model/nodes/CompositeNode.h"
#include "model/nodes/IBookmarkNode.h"

namespace Quiren::Tarnel {

namespace {

const IBookmarkNode* AsBookmarkNode(const Node* node) {
    return dynamic_cast<const IBookmarkNode*>(node);
}

}  // namespace

void BookmarkSafeNodeRemover::AddNodeToRemove(Node* node) {
    if (node->IsComposite() && node->ParentNode()) {
        std::vector<Ref<Node>> markers;
        for (Node* n = node->NextPreOrder(node); n; n = n->NextPreOrder(node))
            if (AsBookmarkNode(n))
                markers.emplace_back(n);
        CompositeNode* parent = node->ParentNode();
        for (auto it = markers.rbegin(); it != markers.rend(); ++it)
            if (parent->CanInsert(it->Get()))
                parent->InsertAfter(it->Get(), node);
    } else if (const IBookmarkNode* marker = AsBookmarkNode(CurrentNode())) {
        if (!names_.erase(marker->Name()))
            names_.insert(marker->Name());
    }
    NodeRemover::AddNodeToRemove(node);
}

// The partner lies among the markers right outside the range: after its end for a start, before
// its start for an end. A bound node the range does not include is itself outside.
Node* BookmarkSafeNodeRemover::FindPartnerOutside(const Node* marker) const {
    const bool isStart = marker->NodeType() == NodeType::BookmarkStart;
    const DocumentPosition& bound = isStart ? Range().End() : Range().Start();
    Node* n = bound.Node();
    if (!n)
        return nullptr;
    const bool included = isStart ? !bound.IsStart() : !bound.IsEnd();
    if (included)
        n = isStart ? n->NextSibling() : n->PreviousSibling();
    const String& name = AsBookmarkNode(marker)->Name();
    const NodeType partnerType = isStart ? NodeType::BookmarkEnd : NodeType::BookmarkStart;
    for (; n && AsBookmarkNode(n); n = isStart ? n->NextSibling() : n->PreviousSibling())
        if (n->NodeType() == partnerType && AsBookmarkNode(n)->Name() == name)
            return n;
    return nullptr;
}

void BookmarkSafeNodeRemover::RemoveNodes() {
    for (const Ref<Node>& node : NodesToRemove()) {
        if (!node->ParentNode())
            continue;
        const IBookmarkNode* marker = AsBookmarkNode(node.Get());
        if (!marker || !names_.count(marker->Name())) {
            node->Remove();
            continue;
        }
        if (Ref<Node> partner(FindPartnerOutside(node.Get())); partner) {
            partner->Remove();
            node->Remove();
        }
    }
}

}  // namespace Quiren::Tarnel
