#include "model/nodes/NodeCollectionEnumerator.h"

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel {

NodeCollectionEnumerator::NodeCollectionEnumerator(Ref<Object> owner, INodeCollection* collection)
    : owner_(std::move(owner)), collection_(collection), current_(collection->Container()) {}

bool NodeCollectionEnumerator::MoveNext() {
    if (!current_)
        return false;
    Node* container = collection_->Container();
    Node* from = current_.Get();
    // The node returned last was removed: go on from the node it was reached from.
    if (from != container && !from->ParentNode()) {
        from = previous_.Get();
        if (from != container && (!from || !from->ParentNode()))
            throw InvalidOperationException(u"Document structure was changed.");
    }
    Ref<Node> next;
    Ref<Node> reachedFrom(collection_->GetNextMatchingNode(from, next));
    previous_ = std::move(reachedFrom);
    current_ = std::move(next);
    return current_ != nullptr;
}

Node* NodeCollectionEnumerator::Current() const {
    if (!current_ || current_.Get() == collection_->Container())
        throw InvalidOperationException(u"Invalid position of the enumerator.");
    return current_.Get();
}

void NodeCollectionEnumerator::Reset() {
    previous_ = nullptr;
    current_ = collection_->Container();
}

int32_t NodeCollectionEnumerator::GetCount(Ref<Object> owner, INodeCollection* collection) {
    NodeCollectionEnumerator enumerator(std::move(owner), collection);
    int32_t count = 0;
    while (enumerator.MoveNext())
        ++count;
    return count;
}

}  // namespace Quiren::Tarnel
