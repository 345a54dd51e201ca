// The order of names within a storage: shorter names first, then code unit by code unit after
// invariant upper-casing. Names differing only in letter case are equal.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Ss {

class MemoryStorageNameComparer {
public:
    static int32_t Compare(const String& a, const String& b) noexcept {
        if (a.Length() != b.Length())
            return a.Length() - b.Length();
        for (int32_t i = 0; i < a.Length(); ++i) {
            int32_t d =
                static_cast<int32_t>(ToUpperInvariant(a[i])) - static_cast<int32_t>(ToUpperInvariant(b[i]));
            if (d != 0)
                return d;
        }
        return 0;
    }
    bool operator()(const String& a, const String& b) const noexcept { return Compare(a, b) < 0; }
};

}  // namespace Quiren::Ss
