#include "model/formatting/FarEastLayout.h"

#include <typeinfo>

#include "base/util/HashFold.h"

namespace Quiren::Tarnel {

namespace {

const FarEastLayout* AsExactly(const Object* other) noexcept {
    if (other == nullptr || typeid(*other) != typeid(FarEastLayout))
        return nullptr;
    return static_cast<const FarEastLayout*>(other);
}

}  // namespace

bool FarEastLayout::Equals(const Object* other) const {
    const FarEastLayout* layout = AsExactly(other);
    return layout != nullptr && layout->vertical_ == vertical_ && layout->combine_ == combine_ &&
           layout->combineBrackets_ == combineBrackets_ && layout->verticalCompress_ == verticalCompress_ &&
           layout->farEastLayoutId_ == farEastLayoutId_;
}

int32_t FarEastLayout::GetHashCode() const {
    return HashFold(
        {vertical_ ? 1 : 0, combine_ ? 1 : 0, combineBrackets_, verticalCompress_ ? 1 : 0, farEastLayoutId_});
}

bool FarEastLayout::HasSameValue(const Object* other) const {
    const FarEastLayout* layout = AsExactly(other);
    if (layout == nullptr || layout->vertical_ != vertical_ || layout->combine_ != combine_)
        return false;
    if (vertical_ && layout->verticalCompress_ != verticalCompress_)
        return false;
    return !combine_ || layout->combineBrackets_ == combineBrackets_;
}

Ref<Object> FarEastLayout::DeepCloneComplexAttr() const {
    auto copy = MakeRef<FarEastLayout>();
    copy->vertical_ = vertical_;
    copy->combine_ = combine_;
    copy->combineBrackets_ = combineBrackets_;
    copy->verticalCompress_ = verticalCompress_;
    copy->farEastLayoutId_ = farEastLayoutId_;
    return copy;
}

}  // namespace Quiren::Tarnel
