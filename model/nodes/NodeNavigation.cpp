// The read-only queries that find the way around the tree: ancestors, siblings, document order,
// walks that look through markup nodes, and the level at which a node stands. All are loops over
// the links; none caches and none recurses.
#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

Node* Node::ParentAsNode() const noexcept {
    return parent_;
}

CompositeNode* Node::GetAncestor(Tarnel::NodeType nodeType) const noexcept {
    for (CompositeNode* p = parent_; p; p = p->parent_)
        if (p->NodeType() == nodeType)
            return p;
    return nullptr;
}

CompositeNode* Node::GetStoryAncestor(Tarnel::NodeType nodeType) const noexcept {
    for (CompositeNode* p = parent_; p; p = p->parent_) {
        if (nodeType != NodeType::Any && p->NodeType() == nodeType)
            return p;
        if (NodeUtil::IsStoryNodeType(p))
            return nodeType == NodeType::Any ? p : nullptr;
    }
    return nullptr;
}

bool Node::IsAncestorNode(const Node* node) const {
    if (!node)
        throw ArgumentNullException(u"node");
    for (const CompositeNode* p = parent_; p && p != this; p = p->parent_)
        if (p == node)
            return true;
    return false;
}

Node* Node::GetTopmostAncestor() const noexcept {
    if (!parent_)
        return Document();
    CompositeNode* top = parent_;
    while (top->parent_)
        top = top->parent_;
    return top;
}

CompositeNode* Node::FirstNonMarkupParentNode() const noexcept {
    CompositeNode* p = parent_;
    while (p && NodeUtil::IsMarkupNode(p))
        p = p->parent_;
    return p;
}

CompositeNode* Node::FirstMeaningfulParentNode() const noexcept {
    CompositeNode* p = parent_;
    while (p && (NodeUtil::IsMarkupNode(p) || p->NodeType() == NodeType::OfficeMath))
        p = p->parent_;
    return p;
}

bool Node::IsRemoved() const noexcept {
    return GetAncestor(NodeType::Document) == nullptr;
}

std::vector<Node*> Node::GetAncestors() const {
    std::vector<Node*> stack;
    for (const Node* n = this; n; n = n->parent_)
        stack.push_back(const_cast<Node*>(n));
    return stack;
}

namespace {

// Pops the common tops of both ancestor stacks; the last node popped, or null.
Node* PopCommonAncestor(std::vector<Node*>& a, std::vector<Node*>& b) noexcept {
    Node* common = nullptr;
    while (!a.empty() && !b.empty() && a.back() == b.back()) {
        common = a.back();
        a.pop_back();
        b.pop_back();
    }
    return common;
}

}  // namespace

Node* Node::GetCommonAncestor(const Node* a, const Node* b) {
    if (!a || !b)
        return nullptr;
    if (a == b)
        return const_cast<Node*>(a);
    std::vector<Node*> stackA = a->GetAncestors();
    std::vector<Node*> stackB = b->GetAncestors();
    return PopCommonAncestor(stackA, stackB);
}

bool Node::IsAbove(const Node* a, const Node* b) {
    if (!a || !b)
        return false;
    std::vector<Node*> stackA = a->GetAncestors();
    std::vector<Node*> stackB = b->GetAncestors();
    if (!PopCommonAncestor(stackA, stackB))
        return false;
    if (stackA.empty())
        return !stackB.empty();
    if (stackB.empty())
        return false;
    // Both tops are children of the common ancestor: whichever comes first in its list.
    for (const Node* n = stackA.back(); n; n = n->next_)
        if (n == stackB.back())
            return true;
    return false;
}

namespace {

constexpr int32_t kLevelBlock = 3;
constexpr int32_t kLevelRow = 4;
constexpr int32_t kLevelCell = 5;
constexpr int32_t kLevelInline = 6;
constexpr int32_t kLevelNone = 7;

// The level of `node` whose parent (may be null) stands at `parentOwnLevel`.
int32_t LevelUnder(const Node* node, const Node* parent, int32_t parentOwnLevel) {
    switch (node->NodeType()) {
        case NodeType::Document:
            return 0;
        case NodeType::Section:
            return 1;
        case NodeType::Body:
        case NodeType::HeaderFooter:
            return 2;
        default:
            break;
    }
    bool isInline = NodeUtil::IsInlineLevelNode(node);
    bool isBlock = NodeUtil::IsBlockLevelNode(node);
    bool isCell = NodeUtil::IsCellLevelNode(node);
    bool isRow = NodeUtil::IsRowLevelNode(node);
    NodeType parentType = parent ? parent->NodeType() : NodeType::Null;
    int32_t parentLevel = parentType == NodeType::StructuredDocumentTag ? parentOwnLevel : kLevelNone;
    if (isRow &&
        ((!isInline && !isBlock && !isCell) || parentLevel == kLevelRow || parentType == NodeType::Table))
        return kLevelRow;
    if (isCell && ((!isInline && !isBlock) || parentLevel == kLevelCell || parentType == NodeType::Row))
        return kLevelCell;
    if (isBlock) {
        if (!isInline || parentLevel == kLevelBlock)
            return kLevelBlock;
        if (parent && parentOwnLevel != kLevelBlock && parentLevel != kLevelInline &&
            parentType != NodeType::SmartTag && parentType != NodeType::OfficeMath)
            return kLevelBlock;
    }
    return isInline ? kLevelInline : kLevelNone;
}

bool HasFixedLevel(const Node* node) {
    switch (node->NodeType()) {
        case NodeType::Document:
        case NodeType::Section:
        case NodeType::Body:
        case NodeType::HeaderFooter:
            return true;
        default:
            return false;
    }
}

}  // namespace

int32_t Node::NodeLevel() const {
    // A level depends on the parent's level only, so the chain is computed from the nearest
    // ancestor whose level is fixed downwards, without recursion.
    std::vector<const Node*> chain;
    const Node* n = this;
    while (n && !HasFixedLevel(n)) {
        chain.push_back(n);
        n = n->parent_;
    }
    int32_t level = n ? LevelUnder(n, nullptr, kLevelNone) : kLevelNone;
    const Node* parent = n;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        level = LevelUnder(*it, parent, level);
        parent = *it;
    }
    return level;
}

String Node::GetNodeId() const {
    StringBuilder builder;
    for (const Node* n = this; n->parent_; n = n->parent_) {
        int32_t index = 0;
        for (const Node* s = n->previous_; s; s = s->previous_)
            ++index;
        if (n != this)
            builder.Append(u'.');
        builder.Append(index);
    }
    return builder.ToString();
}

Node* Node::PreviousNonAnnotationSibling() const noexcept {
    Node* s = previous_;
    while (s && NodeUtil::IsCrossStructureAnnotation(s))
        s = s->previous_;
    return s;
}

Node* Node::NextNonAnnotationSibling() const noexcept {
    Node* s = next_;
    while (s && NodeUtil::IsCrossStructureAnnotation(s))
        s = s->next_;
    return s;
}

bool Node::IsFirstNonZeroLengthChild() const noexcept {
    for (const Node* s = previous_; s; s = s->previous_)
        if (!NodeUtil::IsZln(s))
            return false;
    return true;
}

bool Node::IsLastNonZeroLengthChild() const noexcept {
    for (const Node* s = next_; s; s = s->next_)
        if (!NodeUtil::IsZln(s))
            return false;
    return true;
}

Node* Node::NextSiblingOfType(Tarnel::NodeType nodeType) const noexcept {
    Node* s = next_;
    while (s && s->NodeType() != nodeType)
        s = s->next_;
    return s;
}

Node* Node::PreviousSiblingOfType(Tarnel::NodeType nodeType) const noexcept {
    Node* s = previous_;
    while (s && s->NodeType() != nodeType)
        s = s->previous_;
    return s;
}

Node* Node::NextSiblingOfTypes(std::span<const Tarnel::NodeType> nodeTypes) const noexcept {
    Node* s = next_;
    while (s && !s->HasType(nodeTypes))
        s = s->next_;
    return s;
}

bool Node::HasType(std::span<const Tarnel::NodeType> nodeTypes) const noexcept {
    return std::find(nodeTypes.begin(), nodeTypes.end(), NodeType()) != nodeTypes.end();
}

Node* Node::NextPreOrder(const Node* rootNode) const noexcept {
    if (isComposite_) {
        if (Node* child = static_cast<const CompositeNode*>(this)->FirstChild())
            return child;
    }
    for (const Node* n = this; n && n != rootNode; n = n->parent_)
        if (n->next_)
            return n->next_;
    return nullptr;
}

Node* Node::PreviousPreOrder(const Node* rootNode) const noexcept {
    Node* n = previous_;
    if (!n)
        return parent_ == rootNode ? nullptr : parent_;
    while (n->isComposite_) {
        Node* last = static_cast<CompositeNode*>(n)->LastChild();
        if (!last)
            break;
        n = last;
    }
    return n;
}

Node* Node::NextPreOrderOfType(const Node* rootNode, Tarnel::NodeType nodeType) const noexcept {
    Node* n = NextPreOrder(rootNode);
    while (n && n->NodeType() != nodeType)
        n = n->NextPreOrder(rootNode);
    return n;
}

Node* Node::PreviousPreOrderOfType(const Node* rootNode, Tarnel::NodeType nodeType) const noexcept {
    Node* n = PreviousPreOrder(rootNode);
    while (n && n->NodeType() != nodeType)
        n = n->PreviousPreOrder(rootNode);
    return n;
}

Node* Node::NonMarkupNodeLimited(bool forward) const noexcept {
    const Node* from = this;
    while (true) {
        for (Node* s = forward ? from->next_ : from->previous_; s; s = forward ? s->next_ : s->previous_) {
            if (!NodeUtil::IsMarkupNode(s))
                return s;
            if (Node* inner = static_cast<CompositeNode*>(s)->FindNonMarkupDescendant(forward, false))
                return inner;
        }
        if (!NodeUtil::IsMarkupNode(from->parent_))
            return nullptr;
        from = from->parent_;
    }
}

Node* Node::NextNonMarkupNodeLimited() const noexcept {
    return NonMarkupNodeLimited(true);
}

Node* Node::PreviousNonMarkupNodeLimited() const noexcept {
    return NonMarkupNodeLimited(false);
}

Node* Node::NextNonMarkupCompositeLimited() const noexcept {
    Node* n = NextNonMarkupNodeLimited();
    while (n && !n->isComposite_)
        n = n->NextNonMarkupNodeLimited();
    return n;
}

Node* Node::PreviousNonMarkupCompositeLimited() const noexcept {
    Node* n = PreviousNonMarkupNodeLimited();
    while (n && !n->isComposite_)
        n = n->PreviousNonMarkupNodeLimited();
    return n;
}

Node* CompositeNode::FindNonMarkupDescendant(bool forward, bool compositeOnly) const noexcept {
    const Node* n = forward ? firstChild_ : lastChild_;
    while (n) {
        if (NodeUtil::IsMarkupNode(n)) {
            auto* markup = static_cast<const CompositeNode*>(n);
            if (Node* inner = forward ? markup->firstChild_ : markup->lastChild_) {
                n = inner;
                continue;
            }
        } else if (!compositeOnly || n->isComposite_) {
            return const_cast<Node*>(n);
        }
        // On to the sibling, climbing out of the markup nodes whose content is exhausted.
        while (n != this && !(forward ? n->next_ : n->previous_))
            n = n->parent_;
        n = n == this ? nullptr : (forward ? n->next_ : n->previous_);
    }
    return nullptr;
}

Node* CompositeNode::FirstNonAnnotationChild() const noexcept {
    Node* c = firstChild_;
    while (c && NodeUtil::IsCrossStructureAnnotation(c))
        c = c->next_;
    return c;
}

Node* CompositeNode::LastNonAnnotationChild() const noexcept {
    Node* c = lastChild_;
    while (c && NodeUtil::IsCrossStructureAnnotation(c))
        c = c->previous_;
    return c;
}

}  // namespace Quiren::Tarnel
