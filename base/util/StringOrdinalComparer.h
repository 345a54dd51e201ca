// The two ordinal orderings of strings as comparer objects for sorted collections and sorting.
// Each has one shared instance; both put null before every string.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {

// Ordinal comparison of UTF-16 code units.
class StringOrdinalComparer {
public:
    static const StringOrdinalComparer& Instance() noexcept;
    [[nodiscard]] int32_t Compare(const String& a, const String& b) const noexcept {
        return String::CompareOrdinal(a, b);
    }
    bool operator()(const String& a, const String& b) const noexcept { return Compare(a, b) < 0; }
};

// `StringUtil::CompareOrdinalIgnoreCase`.
class StringOrdinalIgnoreCaseComparer {
public:
    static const StringOrdinalIgnoreCaseComparer& Instance() noexcept;
    [[nodiscard]] int32_t Compare(const String& a, const String& b) const noexcept;
    bool operator()(const String& a, const String& b) const noexcept { return Compare(a, b) < 0; }
};

}  // namespace Quiren
