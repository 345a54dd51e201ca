#include "base/util/ListUtilPal.h"

#include <algorithm>
#include <string>

#include "base/util/CollationInternal.h"

namespace Quiren {

namespace {
bool IsNearlyIgnored(char16_t c) noexcept {
    return c == u'-' || c == u'\'' || c == 0x00AD;
}

std::u16string WithoutNearlyIgnored(std::u16string_view s) {
    std::u16string result;
    result.reserve(s.size());
    for (char16_t c : s)
        if (!IsNearlyIgnored(c))
            result.push_back(c);
    return result;
}
}  // namespace

int32_t ListUtilPal::CompareDefault(const String& a, const String& b) noexcept {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    std::u16string_view x = a.View();
    std::u16string_view y = b.View();
    bool anyIgnored =
        std::any_of(x.begin(), x.end(), IsNearlyIgnored) || std::any_of(y.begin(), y.end(), IsNearlyIgnored);
    if (anyIgnored) {
        // Compare without the nearly ignored characters first; they only break ties.
        int32_t result = Detail::Collate(WithoutNearlyIgnored(x), WithoutNearlyIgnored(y));
        if (result != 0)
            return result;
    }
    return Detail::Collate(x, y);
}

void ListUtilPal::Sort(std::vector<String>& list) {
    std::sort(list.begin(), list.end(),
              [](const String& a, const String& b) { return CompareDefault(a, b) < 0; });
}

}  // namespace Quiren
