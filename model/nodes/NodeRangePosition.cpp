#include "model/nodes/NodeRangePosition.h"

namespace Quiren::Tarnel {

bool NodeRangePosition::MoveNext(bool noStep) {
    if (range_.IsVoid() || range_.IsEmpty())
        return false;
    if (!current_) {
        current_.emplace(range_.Start().Node(), range_.Start().Offset(), accessor_);
        if (range_.IsStartIncluded())
            return true;
    }
    if (IsEof())
        return false;
    if (!current_->Move(nullptr, true, true, true, !noStep, true))
        return false;
    if (!IsEof() && current_->IsEndOfNonComposite() &&
        !current_->Move(nullptr, true, true, true, !noStep, true))
        return false;
    if (!IsEof())
        return true;
    return current_->Node()->IsComposite() && current_->IsEnd();
}

}  // namespace Quiren::Tarnel
