#include "model/nodes/NodeCollection.h"

#include <limits>

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/EmptyCompositeNode.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

NodeCollection::NodeCollection(CompositeNode* container, Tarnel::NodeType nodeType, bool isDeep)
    : NodeCollection(container, NodeTypeMatcher::GetMatcher(nodeType), isDeep) {}

NodeCollection::NodeCollection(CompositeNode* container, std::vector<Tarnel::NodeType> nodeTypes, bool isDeep)
    : NodeCollection(container, MakeRef<NodeTypeMatcher>(std::move(nodeTypes)), isDeep) {}

NodeCollection::NodeCollection(CompositeNode* container, Ref<NodeMatcher> matcher, bool isDeep)
    : OwnedObject(nullptr), container_(container), containerRef_(container), isDeep_(isDeep) {
    if (!container)
        throw ArgumentNullException(u"container");
    Init(std::move(matcher));
}

NodeCollection::NodeCollection(const Object* owner, CompositeNode* container, Tarnel::NodeType nodeType,
                               bool isDeep)
    : NodeCollection(owner, container, NodeTypeMatcher::GetMatcher(nodeType), isDeep) {}

NodeCollection::NodeCollection(const Object* owner, CompositeNode* container, Ref<NodeMatcher> matcher,
                               bool isDeep)
    : OwnedObject(owner), container_(container), isDeep_(isDeep) {
    if (!owner)
        containerRef_ = container;
    if (!container)
        throw ArgumentNullException(u"container");
    Init(std::move(matcher));
}

void NodeCollection::Init(Ref<NodeMatcher> matcher) {
    if (!matcher)
        throw ArgumentNullException(u"matcher");
    matcher_ = std::move(matcher);
    document_ = container_->Document();
    skipMarkup_ = !isDeep_ && !NodeUtil::IsMarkupNode(container_) && matcher_->IsSkipMarkupNodes();
    Invalidate();
}

int32_t NodeCollection::DocumentTreeChangeCount() const noexcept {
    return document_ ? document_->TreeChangeCount() : 0;
}

void NodeCollection::CheckInvalidate() noexcept {
    if (cachedChangeCount_ != DocumentTreeChangeCount())
        Invalidate();
}

void NodeCollection::Invalidate() noexcept {
    cachedChangeCount_ = DocumentTreeChangeCount();
    cachedIndex_ = -1;
    SetCachedNode(container_);
    cachedCount_ = -1;
}

void NodeCollection::SetCachedNode(Node* node) noexcept {
    cachedNode_ = node;
    cachedNodeOwner_.Reset(node == container_ ? nullptr : node);
}

Node* NodeCollection::TraverseDeep(bool isForward, const Node* node) const noexcept {
    return isForward ? node->NextPreOrder(container_) : node->PreviousPreOrder(container_);
}

Node* NodeCollection::TraverseFlat(bool isForward, const Node* node) const noexcept {
    if (node == container_)
        return isForward ? container_->FirstChild() : container_->LastChild();
    return isForward ? node->NextSibling() : node->PreviousSibling();
}

Node* NodeCollection::TraverseFlatSkipMarkupNodes(bool isForward, const Node* node) const noexcept {
    if (node == container_)
        return isForward ? container_->FirstNonMarkupDescendant() : container_->LastNonMarkupDescendant();
    Node* next = isForward ? node->NextNonMarkupNodeLimited() : node->PreviousNonMarkupNodeLimited();
    // The walk never leaves the container.
    if (next && (next == container_->NextSibling() || next == container_->PreviousSibling()))
        return nullptr;
    return next;
}

Node* NodeCollection::Step(const Node* node, bool isForward) const noexcept {
    if (isDeep_)
        return TraverseDeep(isForward, node);
    return skipMarkup_ ? TraverseFlatSkipMarkupNodes(isForward, node) : TraverseFlat(isForward, node);
}

Node* NodeCollection::FindMatchingNode(const Node* node, bool isForward) const {
    Node* n = Step(node, isForward);
    while (n && !matcher_->IsMatch(n))
        n = Step(n, isForward);
    return n;
}

Node* NodeCollection::GetNthMatchingNode(const Node* start, int64_t delta) const {
    bool forward = delta >= 0;
    Node* n = const_cast<Node*>(start);
    // The walk ends with the nodes long before any count this large.
    int64_t steps =
        forward
            ? delta
            : (delta == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -delta);
    for (int64_t i = 0; i < steps && n; ++i)
        n = FindMatchingNode(n, forward);
    return n;
}

Node* NodeCollection::GetNextMatchingNode(Node* node, Ref<Node>& current) {
    Node* previous = node;
    Node* n = Step(node, true);
    while (n && !matcher_->IsMatch(n)) {
        previous = n;
        n = Step(n, true);
    }
    current = n;
    return previous;
}

int32_t NodeCollection::Count() {
    CheckInvalidate();
    if (cachedCount_ == -1) {
        int32_t count = 0;
        for (Node* n = FindMatchingNode(container_, true); n; n = FindMatchingNode(n, true))
            ++count;
        cachedCount_ = count;
    }
    return cachedCount_;
}

Node* NodeCollection::Item(int32_t index) {
    CheckInvalidate();
    if (index < 0) {
        index += Count();
        if (index < 0)
            return nullptr;
    }
    if (index == cachedIndex_)
        return cachedNode_;
    Node* n = GetNthMatchingNode(cachedNode_, static_cast<int64_t>(index) - cachedIndex_);
    if (!n)
        return nullptr;
    cachedIndex_ = index;
    SetCachedNode(n);
    return n;
}

void NodeCollection::Add(Node* node) {
    if (isDeep_)
        throw NotSupportedException(u"Adding nodes is not yet supported for deep node collections.");
    container_->AppendChild(node);
}

void NodeCollection::Insert(int32_t index, Node* node) {
    if (isDeep_)
        throw NotSupportedException(u"Inserting nodes is not yet supported for deep node collections.");
    container_->InsertBefore(node, Item(index));
}

void NodeCollection::Remove(Node* node) {
    // The missing node is refused explicitly with the null-reference error, never dereferenced.
    if (!node)
        throw NullReferenceException();
    node->Remove();
}

void NodeCollection::RemoveAt(int32_t index) {
    Node* node = Item(index);
    if (!node)
        throw NullReferenceException();
    node->Remove();
}

void NodeCollection::Clear() {
    NodeCollectionEnumerator enumerator = GetEnumerator();
    while (enumerator.MoveNext())
        enumerator.Current()->Remove();
}

int32_t NodeCollection::IndexOf(const Node* node) {
    int32_t index = 0;
    for (Node* n = FindMatchingNode(container_, true); n; n = FindMatchingNode(n, true), ++index)
        if (n == node)
            return index;
    return -1;
}

std::vector<Ref<Node>> NodeCollection::ToNodeList() {
    std::vector<Ref<Node>> nodes;
    for (Node* n = FindMatchingNode(container_, true); n; n = FindMatchingNode(n, true))
        nodes.emplace_back(n);
    return nodes;
}

Array<Ref<Node>> NodeCollection::ToArray() {
    std::vector<Ref<Node>> nodes = ToNodeList();
    Array<Ref<Node>> array(static_cast<int32_t>(nodes.size()));
    for (size_t i = 0; i < nodes.size(); ++i)
        array[static_cast<int32_t>(i)] = std::move(nodes[i]);
    return array;
}

Ref<NodeCollection> NodeCollection::CreateEmpty() {
    auto container = MakeRef<EmptyCompositeNode>(nullptr);
    return MakeRef<NodeCollection>(container.Get(), NodeType::Any, false);
}

// Declared with CompositeNode.
Ref<NodeCollection> CompositeNode::GetChildNodes(Tarnel::NodeType nodeType, bool isDeep) {
    return MakeRef<NodeCollection>(this, nodeType, isDeep);
}

namespace {

// A composite's own child list as the enumerator sees it: every child, of every type, without
// looking through markup.
class ChildList final : public Object, public INodeCollection {
public:
    explicit ChildList(CompositeNode* container) noexcept : container_(container) {}

    Node* GetNextMatchingNode(Node* node, Ref<Node>& current) override {
        current = node == container_.Get() ? container_->FirstChild() : node->NextSibling();
        return node;
    }
    [[nodiscard]] CompositeNode* Container() const override { return container_.Get(); }

private:
    Ref<CompositeNode> container_;
};

}  // namespace

NodeCollectionEnumerator CompositeNode::GetEnumerator() {
    auto list = MakeRef<ChildList>(this);
    INodeCollection* source = list.Get();
    return NodeCollectionEnumerator(std::move(list), source);
}

}  // namespace Quiren::Tarnel
