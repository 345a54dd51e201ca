// Comparisons and trimming on views of UTF-16 text, for lookups and parsers that must not
// allocate. Case is folded with the invariant simple mapping, as String does.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/core/String.h"

namespace Quiren {

class StringViewUtil {
public:
    StringViewUtil() = delete;

    static bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) noexcept {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (ToUpperInvariant(a[i]) != ToUpperInvariant(b[i]))
                return false;
        return true;
    }
    // Without Unicode white space at either end.
    static std::u16string_view Trim(std::u16string_view s) noexcept {
        while (!s.empty() && IsWhiteSpace(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && IsWhiteSpace(s.back()))
            s.remove_suffix(1);
        return s;
    }
};

// Hash and equality of hashed containers whose text keys ignore case.
struct IgnoreCaseHash {
    size_t operator()(std::u16string_view s) const noexcept {
        uint32_t h = 2166136261u;
        for (char16_t c : s)
            h = (h ^ ToUpperInvariant(c)) * 16777619u;
        return h;
    }
};
struct IgnoreCaseEqual {
    bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
        return StringViewUtil::EqualsIgnoreCase(a, b);
    }
};

}  // namespace Quiren
