// A frame height (and a table row height): a rule and an amount in twips, coupled so that Auto
// always holds 0: setting the rule to Auto clears the amount, setting an amount of 0 makes the
// rule Auto, and a non-zero amount turns Auto into AtLeast. Mutable and internable.
#pragma once

#include <cstdint>

#include "model/formatting/HeightRule.h"
#include "model/formatting/InternableComplexAttr.h"

namespace Quiren::Tarnel {

class Height final : public InternableComplexAttr {
public:
    // The rule first, then the amount, with the couplings above: Height(Auto, 300) is AtLeast 300.
    Height(HeightRule rule, int32_t value);

    [[nodiscard]] HeightRule Rule() const noexcept { return rule_; }
    void SetRule(HeightRule rule);
    // 0 while the rule is Auto.
    [[nodiscard]] int32_t Value() const noexcept { return rule_ == HeightRule::Auto ? 0 : value_; }
    void SetValue(int32_t value);
    [[nodiscard]] Ref<Height> Clone() const;

    // Object: exactly a Height with equal stored rule and amount.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override { return Clone(); }

private:
    Height() noexcept = default;

    HeightRule rule_ = HeightRule::Auto;
    int32_t value_ = 0;
};

}  // namespace Quiren::Tarnel
