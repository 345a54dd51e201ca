#include "fields/core/RangeNodeSetMatcher.h"

#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel::Fields {

bool RangeNodeSetMatcher::IsMatch(const Node* node) const {
    if (!node || node->NodeType() != nodeType_)
        return false;
    RefreshIfChanged();
    return !isInvalid_ && nodes_.count(node) != 0;
}

void RangeNodeSetMatcher::RefreshIfChanged() const {
    DocumentBase* document = range_.Document();
    const int32_t count = document ? document->TreeChangeCount() : 0;
    if (isBuilt_ && count == changeCount_)
        return;
    isBuilt_ = true;
    changeCount_ = count;
    nodes_.clear();
    kept_.clear();
    isInvalid_ = range_.IsVoid() || range_.IsEmpty() || !range_.Start().Node() || !range_.End().Node() ||
                 range_.Start().Node()->IsRemoved() || range_.End().Node()->IsRemoved();
    if (isInvalid_)
        return;
    Collect(range_, kept_);
    for (const Ref<Node>& kept : kept_)
        nodes_.insert(kept.Get());
}

}  // namespace Quiren::Tarnel::Fields
