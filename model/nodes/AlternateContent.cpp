#include "model/nodes/AlternateContent.h"

#include <typeinfo>

#include "model/formatting/RunPr.h"

namespace Quiren::Tarnel {

Ref<Object> AlternateContent::DeepCloneComplexAttr() const {
    Ref<AlternateContent> copy = Create();
    if (fallBack_) {
        Ref<Node> clone = fallBack_->Clone(true);
        copy->SetFallBack(static_cast<CompositeNode*>(clone.Get()));
    }
    copy->requires_ = requires_;
    return copy;
}

int32_t AlternateContent::GetHashCode() const {
    uint32_t typeHash = 0;
    if (fallBack_) {
        const size_t h = typeid(*fallBack_.Get()).hash_code();
        typeHash = static_cast<uint32_t>(h ^ (h >> 32));
    }
    const uint32_t requiresHash = requires_.IsNull() ? 0 : static_cast<uint32_t>(requires_.GetHashCode());
    return static_cast<int32_t>(typeHash * 397u ^ requiresHash);
}

}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel {

// Declared with the run attributes, which sit below the node tree.
AlternateContent* RunPr::AlternateContent() const {
    return GetDirectAttr(kAlternateContent).As<Tarnel::AlternateContent>();
}

}  // namespace Quiren::Tarnel
