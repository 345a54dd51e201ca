// A paragraph's line spacing: an amount in twips and the rule that reads it. For Multiple, 240 is
// one line (240 single, 480 double). Mutable and internable: each setter first releases the
// collection that shares it (see InternableComplexAttr).
#pragma once

#include <cstdint>

#include "model/formatting/InternableComplexAttr.h"
#include "model/formatting/LineSpacingRule.h"

namespace Quiren::Tarnel {

class LineSpacing final : public InternableComplexAttr {
public:
    // The paragraph default: single spacing.
    static constexpr int32_t kDefaultValue = 240;
    static constexpr LineSpacingRule kDefaultRule = LineSpacingRule::Multiple;

    LineSpacing(int32_t value, LineSpacingRule rule) noexcept : value_(value), rule_(rule) {}
    // A new value equal to the paragraph default.
    static Ref<LineSpacing> CreateDefault() { return MakeRef<LineSpacing>(kDefaultValue, kDefaultRule); }

    [[nodiscard]] int32_t Value() const noexcept { return value_; }
    void SetValue(int32_t value) {
        NotifyChanging();
        value_ = value;
    }
    [[nodiscard]] LineSpacingRule Rule() const noexcept { return rule_; }
    void SetRule(LineSpacingRule rule) {
        NotifyChanging();
        rule_ = rule;
    }
    [[nodiscard]] Ref<LineSpacing> Clone() const { return MakeRef<LineSpacing>(value_, rule_); }

    // Object: exactly a LineSpacing with equal value and rule.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override { return Clone(); }

private:
    int32_t value_ = 0;
    LineSpacingRule rule_ = LineSpacingRule::AtLeast;
};

}  // namespace Quiren::Tarnel
