// `Lazy`: holds one object computed on first use by `InitValue`. A null result is not remembered,
// so the next call computes again. No lock: concurrent first calls may each compute, the last
// store wins.
#pragma once

#include "base/core/Object.h"

namespace Quiren {

template <typename T>
class Lazy {
public:
    Lazy() = default;
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;
    virtual ~Lazy() = default;

    const Ref<T>& Value() {
        if (!value_)
            value_ = InitValue();
        return value_;
    }

protected:
    virtual Ref<T> InitValue() = 0;

private:
    Ref<T> value_;
};

}  // namespace Quiren
