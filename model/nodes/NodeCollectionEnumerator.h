// The enumerator of a live node collection or of a composite's children. It holds the node it
// stands on and the node from which it got there, so that the caller may remove the node just
// returned: the walk then resumes from the node before. When both are gone, the next step raises
// InvalidOperationException "Document structure was changed.".
#pragma once

#include <cstdint>

#include "model/nodes/INodeCollection.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class NodeCollectionEnumerator {
public:
    // `owner` keeps `collection` alive (it is the collection itself, or the object that holds it).
    NodeCollectionEnumerator(Ref<Object> owner, INodeCollection* collection);

    bool MoveNext();
    // InvalidOperationException "Invalid position of the enumerator." before the first MoveNext
    // and after the end.
    [[nodiscard]] Node* Current() const;
    void Reset();

    // The number of nodes a fresh enumeration yields.
    [[nodiscard]] static int32_t GetCount(Ref<Object> owner, INodeCollection* collection);

private:
    Ref<Object> owner_;
    INodeCollection* collection_ = nullptr;  // kept alive by owner_
    Ref<Node> previous_;
    Ref<Node> current_;
};

// The same enumerator yielding its nodes as T.
template <typename T>
class TypedNodeEnumerator : public NodeCollectionEnumerator {
public:
    using NodeCollectionEnumerator::NodeCollectionEnumerator;
    explicit TypedNodeEnumerator(NodeCollectionEnumerator other)
        : NodeCollectionEnumerator(std::move(other)) {}
    [[nodiscard]] T* Current() const { return Node::As<T>(NodeCollectionEnumerator::Current()); }
};

}  // namespace Quiren::Tarnel
