// `Pair`: an immutable pair of object references, equal to another pair only when both members are
// the same instances (identity, not value equality).
#pragma once

#include "base/core/Object.h"

namespace Quiren {

class Pair : public Object {
public:
    static Ref<Pair> Create(Ref<Object> first, Ref<Object> second) {
        return Ref<Pair>(new Pair(std::move(first), std::move(second)));
    }

    [[nodiscard]] const Ref<Object>& First() const noexcept { return first_; }
    [[nodiscard]] const Ref<Object>& Second() const noexcept { return second_; }

    // Object:
    bool Equals(const Object* other) const override {
        auto* pair = dynamic_cast<const Pair*>(other);
        return pair && pair->first_ == first_ && pair->second_ == second_;
    }
    // Both members must be non-null when a pair is hashed.
    int32_t GetHashCode() const override {
        return static_cast<int32_t>(static_cast<uint32_t>(first_->GetHashCode()) ^
                                    static_cast<uint32_t>(second_->GetHashCode()));
    }

protected:
    Pair(Ref<Object> first, Ref<Object> second) : first_(std::move(first)), second_(std::move(second)) {}

private:
    Ref<Object> first_;
    Ref<Object> second_;
};

}  // namespace Quiren
