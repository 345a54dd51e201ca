// A run's fit-text region: the width in twips into which the run's text is squeezed (0: none)
// and the id that consecutive runs of one region share. Immutable.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel {

class FitText final : public Object, public IComplexAttr, public ICustomEquality {
public:
    FitText(int32_t value, int32_t id) noexcept : value_(value), id_(id) {}

    [[nodiscard]] int32_t Value() const noexcept { return value_; }
    [[nodiscard]] int32_t Id() const noexcept { return id_; }

    // Object: equal value and id.
    bool Equals(const Object* other) const override {
        auto* fit = dynamic_cast<const FitText*>(other);
        return fit != nullptr && fit->value_ == value_ && fit->id_ == id_;
    }
    int32_t GetHashCode() const override { return value_ ^ id_; }

    // ICustomEquality: the width alone, so that collapsing treats regions of one width as equal.
    bool HasSameValue(const Object* other) const override {
        auto* fit = dynamic_cast<const FitText*>(other);
        return fit != nullptr && fit->value_ == value_;
    }

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override { return MakeRef<FitText>(value_, id_); }

private:
    int32_t value_ = 0;
    int32_t id_ = 0;
};

}  // namespace Quiren::Tarnel
