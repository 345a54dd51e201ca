// A last-in, first-out stack of 32-bit integers over a doubling buffer that starts as the shared
// empty buffer. `Pop` and `Peek` on an empty stack raise the invalid-operation error
// "The stack is empty."; popped positions are reset to 0.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::Collections {

class IntStack : public Object {
public:
    IntStack() noexcept : buffer_(Array<int32_t>::Empty()) {}

    void Push(int32_t value);
    int32_t Pop();
    [[nodiscard]] int32_t Peek() const;
    // Resets the used positions to 0; the capacity stays.
    void Clear() noexcept;
    [[nodiscard]] int32_t Count() const noexcept { return count_; }
    [[nodiscard]] int32_t CapacityForTesting() const noexcept { return buffer_.Length(); }

    // Object: exact class, equal counts and equal values bottom to top; the hash starts from the
    // count and adds each value after multiplying by 397.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

private:
    void CheckNotEmpty() const;

    Array<int32_t> buffer_;
    int32_t count_ = 0;
};

}  // namespace Quiren::Collections
