// Shared by Border and Shading: the values an inherited value shows come from the value its
// source inherits, which may be inherited in turn.
#pragma once

#include <cstdint>
#include <vector>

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

// Adds `value`, just linked to `source`, to the values the source has linked, first dropping those
// no longer linked to it (by `linkOf`) or held by nothing else, so the list stays as short as the
// values that can still be read.
template <typename T, typename Source, typename LinkOf>
void RecordLink(std::vector<Ref<T>>& links, T& value, const Source* source, LinkOf linkOf) {
    std::erase_if(links, [&](const Ref<T>& linked) {
        return linkOf(*linked) != source || linked->HasSingleReference();
    });
    links.push_back(Ref<T>(&value));
}

}  // namespace Quiren::Tarnel::Detail
