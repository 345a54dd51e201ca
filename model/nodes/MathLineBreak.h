// The line break of a math box: the operator of the previous line that the next line aligns to.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel::Math {

class MathLineBreak final : public Object, public IComplexAttr {
public:
    MathLineBreak() noexcept = default;

    [[nodiscard]] int32_t Alignment() const noexcept { return alignment_; }
    // Clamped to 0..255.
    void SetAlignment(int32_t value) noexcept { alignment_ = std::clamp(value, 0, 255); }
    [[nodiscard]] bool IsDefaultAlignment() const noexcept { return alignment_ == 0; }

    // IComplexAttr:
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override {
        auto copy = MakeRef<MathLineBreak>();
        copy->alignment_ = alignment_;
        return copy;
    }

    // Object:
    bool Equals(const Object* other) const override {
        auto* lineBreak = dynamic_cast<const MathLineBreak*>(other);
        return lineBreak && lineBreak->alignment_ == alignment_;
    }
    int32_t GetHashCode() const override { return alignment_; }

private:
    int32_t alignment_ = 0;
};

}  // namespace Quiren::Tarnel::Math
