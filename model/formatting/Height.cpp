#include "model/formatting/Height.h"

#include <typeinfo>

#include "base/util/HashFold.h"

namespace Quiren::Tarnel {

Height::Height(HeightRule rule, int32_t value) {
    SetRule(rule);
    SetValue(value);
}

void Height::SetRule(HeightRule rule) {
    NotifyChanging();
    rule_ = rule;
    if (rule == HeightRule::Auto)
        value_ = 0;
}

void Height::SetValue(int32_t value) {
    NotifyChanging();
    if (value == 0)
        rule_ = HeightRule::Auto;
    else if (rule_ == HeightRule::Auto)
        rule_ = HeightRule::AtLeast;
    value_ = value;
}

Ref<Height> Height::Clone() const {
    Ref<Height> copy(new Height());
    copy->rule_ = rule_;
    copy->value_ = value_;
    return copy;
}

bool Height::Equals(const Object* other) const {
    if (other == nullptr || typeid(*other) != typeid(Height))
        return false;
    auto* height = static_cast<const Height*>(other);
    return height->rule_ == rule_ && height->value_ == value_;
}

int32_t Height::GetHashCode() const {
    return HashFold({value_, static_cast<int32_t>(rule_)});
}

}  // namespace Quiren::Tarnel
