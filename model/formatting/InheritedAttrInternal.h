// Shared by Border and Shading: the values an inherited value shows come from the value its
// source inherits, which may be inherited in turn.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Detail {

// Style chains are far shorter; a cycle in a damaged document's styles stops here instead of
// recursing without end.
inline constexpr int32_t kMaxInheritanceDepth = 256;

// `read` applied to the value whose own fields `value` shows: itself when direct, else the end of
// its chain of inherited values (the last one reached when a source has nothing, or at the depth
// limit).
template <typename T, typename Read>
auto ReadInherited(const T& value, Read read) {
    const T* current = &value;
    Ref<T> hold;  // keeps the fetched value alive while it is read
    for (int32_t depth = 0; depth < kMaxInheritanceDepth && current->IsInherited(); ++depth) {
        Ref<T> next = current->Inherited();
        if (!next)
            break;
        hold = std::move(next);
        current = hold.Get();
    }
    return read(*current);
}

}  // namespace Quiren::Tarnel::Detail
