// Stack helpers for a stack kept in a vector-like container (`back`, `pop_back`, `empty`).
#pragma once

#include <typeinfo>

#include "base/core/Object.h"

namespace Quiren {

class StackExtension {
public:
    StackExtension() = delete;

    // The top element without removing it, or a value-initialised one (null) when empty.
    template <typename Stack>
    static typename Stack::value_type Top(const Stack& stack) {
        return stack.empty() ? typename Stack::value_type{} : stack.back();
    }
    // When the top element's run-time type is exactly U (not a subclass), removes and returns it;
    // otherwise returns null and leaves the stack alone.
    template <typename U, typename Stack>
    static Ref<U> PopIfInstanceOf(Stack& stack) {
        if (stack.empty() || !stack.back())
            return nullptr;
        auto& top = *stack.back();
        if (typeid(top) != typeid(U))
            return nullptr;
        Ref<U> result(static_cast<U*>(&top));
        stack.pop_back();
        return result;
    }
};

}  // namespace Quiren
