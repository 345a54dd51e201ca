// One shared enumerator per element type that yields nothing; `Current` raises the
// invalid-operation error with its general text. It holds no state, so any thread may use it.
#pragma once

#include "base/core/Exceptions.h"

namespace Quiren::Collections {

template <typename T>
class EmptyEnumerator {
public:
    [[nodiscard]] static EmptyEnumerator& GetInstance() noexcept {
        static EmptyEnumerator instance;
        return instance;
    }

    bool MoveNext() const noexcept { return false; }
    [[nodiscard]] const T& Current() const { throw InvalidOperationException(); }
    void Reset() const noexcept {}
    void Dispose() const noexcept {}

private:
    EmptyEnumerator() = default;
};

}  // namespace Quiren::Collections
