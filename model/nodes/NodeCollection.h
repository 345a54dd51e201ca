// The live view of the nodes of some kinds below one container: its children (flat) or all its
// descendants in document order (deep). It keeps no list: it walks the tree on demand, remembers
// the last position the indexer reached (so a loop over ascending indices costs one step per
// item) and the count, and forgets both whenever the document's tree-change counter moves.
// Changes that move no counter (the unchecked loading operations) are not seen.
//
// A flat collection looks through smart tags and content controls when its matcher asks for a
// type other than Any and the markup types, unless the container is itself a markup node.
//
// Ownership: a collection that a node caches is owned by that node and forwards its reference
// count to it; a standalone collection references its container (and so pins its document).
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/OwnedObject.h"
#include "model/nodes/INodeCollection.h"
#include "model/nodes/NodeCollectionEnumerator.h"
#include "model/nodes/NodeMatcher.h"

namespace Quiren::Tarnel {

class CompositeNode;
class DocumentBase;

class NodeCollection : public OwnedObject, public INodeCollection {
public:
    // ArgumentNullException ("container") for a null container, ("matcher") for a null matcher.
    NodeCollection(CompositeNode* container, Tarnel::NodeType nodeType, bool isDeep);
    NodeCollection(CompositeNode* container, std::vector<Tarnel::NodeType> nodeTypes, bool isDeep);
    NodeCollection(CompositeNode* container, Ref<NodeMatcher> matcher, bool isDeep);
    // The form a node caches: owned by `owner` (the container), forwarding its count there.
    // A null owner makes a standalone collection.
    NodeCollection(const Object* owner, CompositeNode* container, Tarnel::NodeType nodeType, bool isDeep);
    NodeCollection(const Object* owner, CompositeNode* container, Ref<NodeMatcher> matcher, bool isDeep);

    [[nodiscard]] int32_t Count();
    // A negative index counts from the end (-1 is the last node); null out of range.
    [[nodiscard]] Node* Item(int32_t index);
    // The container's AppendChild. NotSupportedException "Adding nodes is not yet supported for
    // deep node collections." for a deep collection.
    void Add(Node* node);
    // The container's InsertBefore the node at `index` (appended when there is none).
    // NotSupportedException "Inserting nodes is not yet supported for deep node collections." for
    // a deep collection.
    void Insert(int32_t index, Node* node);
    // Removes the node from its parent, whether or not it belongs to the collection.
    // NullReferenceException for null.
    void Remove(Node* node);
    // NullReferenceException when the index selects no node.
    void RemoveAt(int32_t index);
    void Clear();
    [[nodiscard]] int32_t IndexOf(const Node* node);
    [[nodiscard]] bool Contains(const Node* node) { return IndexOf(node) != -1; }
    [[nodiscard]] Array<Ref<Node>> ToArray();
    [[nodiscard]] std::vector<Ref<Node>> ToNodeList();
    // The nodes as T; InvalidCastException for a node of another class.
    template <typename T>
    [[nodiscard]] std::vector<Ref<T>> ToList() {
        std::vector<Ref<T>> list;
        for (Ref<Node>& node : ToNodeList())
            list.emplace_back(Node::As<T>(node.Get()));
        return list;
    }
    [[nodiscard]] NodeCollectionEnumerator GetEnumerator() {
        return NodeCollectionEnumerator(Ref<Object>(this), this);
    }
    template <typename T>
    [[nodiscard]] TypedNodeEnumerator<T> GetNodeEnumerator() {
        return TypedNodeEnumerator<T>(Ref<Object>(this), this);
    }

    [[nodiscard]] bool IsDeep() const noexcept { return isDeep_; }
    [[nodiscard]] const NodeMatcher& Matcher() const noexcept { return *matcher_; }

    // The caches are dropped when the document's counter moved since they were filled.
    void CheckInvalidate() noexcept;
    void Invalidate() noexcept;
    [[nodiscard]] int32_t DocumentTreeChangeCount() const noexcept;
    // The match `delta` matches away from `start` (backwards for a negative delta), or null.
    [[nodiscard]] Node* GetNthMatchingNode(const Node* start, int64_t delta) const;
    // The first match stepping from `node` in the direction, or null. These two call the matcher,
    // which may raise (a range's bookmark matcher does).
    [[nodiscard]] Node* FindMatchingNode(const Node* node, bool isForward) const;

    // INodeCollection:
    Node* GetNextMatchingNode(Node* node, Ref<Node>& current) override;
    [[nodiscard]] CompositeNode* Container() const override { return container_; }

    // A collection that is always empty: over a container that accepts nothing and belongs to
    // no document.
    [[nodiscard]] static Ref<NodeCollection> CreateEmpty();

protected:
    // The step of the walk from `node` (the container to start).
    [[nodiscard]] Node* Step(const Node* node, bool isForward) const noexcept;

private:
    void Init(Ref<NodeMatcher> matcher);
    void SetCachedNode(Node* node) noexcept;
    [[nodiscard]] Node* TraverseDeep(bool isForward, const Node* node) const noexcept;
    [[nodiscard]] Node* TraverseFlat(bool isForward, const Node* node) const noexcept;
    [[nodiscard]] Node* TraverseFlatSkipMarkupNodes(bool isForward, const Node* node) const noexcept;

    CompositeNode* container_ = nullptr;  // never null; kept alive by containerRef_ or the owner
    Ref<CompositeNode> containerRef_;     // standalone collections only
    DocumentBase* document_ = nullptr;    // the container's document at construction; may be null
    Ref<NodeMatcher> matcher_;
    // The node the indexer reached last, or the container. Held without pinning the document, so
    // that a collection a node caches makes no cycle; the container is not held at all (a
    // container holding itself would never be freed).
    Node* cachedNode_ = nullptr;
    NodeOwner<Node> cachedNodeOwner_;
    int32_t cachedChangeCount_ = 0;
    int32_t cachedIndex_ = -1;
    int32_t cachedCount_ = -1;
    bool isDeep_ = false;
    bool skipMarkup_ = false;
};

// A live collection of one node class, its items typed.
template <typename T>
class TypedNodeCollection : public NodeCollection {
public:
    using NodeCollection::NodeCollection;
    [[nodiscard]] T* Item(int32_t index) { return Node::As<T>(NodeCollection::Item(index)); }
    [[nodiscard]] TypedNodeEnumerator<T> GetEnumerator() { return GetNodeEnumerator<T>(); }

protected:
    template <typename U>
    [[nodiscard]] Array<Ref<U>> TypedArray() {
        std::vector<Ref<Node>> nodes = ToNodeList();
        Array<Ref<U>> array(static_cast<int32_t>(nodes.size()));
        for (size_t i = 0; i < nodes.size(); ++i)
            array[static_cast<int32_t>(i)] = Ref<U>(Node::As<U>(nodes[i].Get()));
        return array;
    }
};

}  // namespace Quiren::Tarnel
