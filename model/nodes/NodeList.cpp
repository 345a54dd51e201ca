#include "model/nodes/NodeList.h"

#include <limits>

namespace Quiren::Tarnel {

void NodeList::CacheUntil(int32_t index) {
    while (!done_ && static_cast<int64_t>(nodes_.size()) <= index) {
        if (!source_ || !source_->MoveNext()) {
            done_ = true;
            source_.reset();
            return;
        }
        if (Node* node = source_->CurrentNode())
            nodes_.emplace_back(node);
    }
}

int32_t NodeList::Count() {
    CacheUntil(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(nodes_.size());
}

Node* NodeList::Item(int32_t index) {
    if (index < 0) {
        index += Count();
        if (index < 0)
            return nullptr;
    }
    CacheUntil(index);
    return index < static_cast<int64_t>(nodes_.size()) ? nodes_[static_cast<size_t>(index)].Get() : nullptr;
}

Array<Ref<Node>> NodeList::ToArray() {
    int32_t count = Count();
    Array<Ref<Node>> array(count);
    for (int32_t i = 0; i < count; ++i)
        array[i] = nodes_[static_cast<size_t>(i)];
    return array;
}

bool NodeList::Enumerator::MoveNext() {
    if (index_ < std::numeric_limits<int32_t>::max())
        ++index_;
    if (index_ < std::numeric_limits<int32_t>::max())
        list_->CacheUntil(index_ + 1);
    current_ = list_->Item(index_);
    return current_ != nullptr;
}

}  // namespace Quiren::Tarnel
