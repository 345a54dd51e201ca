#include "model/formatting/LineSpacing.h"

#include <typeinfo>

#include "base/util/HashFold.h"

namespace Quiren::Tarnel {

bool LineSpacing::Equals(const Object* other) const {
    if (other == nullptr || typeid(*other) != typeid(LineSpacing))
        return false;
    auto* spacing = static_cast<const LineSpacing*>(other);
    return spacing->value_ == value_ && spacing->rule_ == rule_;
}

int32_t LineSpacing::GetHashCode() const {
    return HashFold({value_, static_cast<int32_t>(rule_)});
}

}  // namespace Quiren::Tarnel
