#include "base/collections/HashCodeProviderPal.h"

namespace Quiren::Collections {

int32_t HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(const String& value) noexcept {
    // FNV-1a over each unit's canonical case, like the ordinal hash over the plain units. The
    // ordinal case-insensitive comparison takes two units as equal when their upper-case forms, or
    // the lower-case forms of those, agree; lower(upper(c)) is the one form both rules share.
    uint32_t h = 2166136261u;
    for (char16_t c : value.View()) {
        char16_t folded = c < 0x80 ? ((c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c)
                                   : ToLowerInvariant(ToUpperInvariant(c));
        h ^= folded;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace Quiren::Collections
