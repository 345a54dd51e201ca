#include "base/util/StringUtilPal.h"

#include "base/core/Exceptions.h"
#include "base/util/CollationInternal.h"
#include "base/util/CultureServices.h"

namespace Quiren {

namespace Detail {

const UCollator* SortCollator() noexcept {
    return CultureServices::Collator();
}

int32_t Collate(std::u16string_view a, std::u16string_view b) noexcept {
    const UCollator* collator = SortCollator();
    if (!collator)
        return a.compare(b);
    UCollationResult result =
        ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                     reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()));
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace Detail

int32_t StringUtilPal::CompareStringSort(const String& a, const String& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    return Detail::Collate(a.View(), b.View());
}

String StringUtilPal::PadRight(const String& s, int32_t width, char16_t c) {
    if (width < 0)
        throw ArgumentOutOfRangeException(u"totalWidth", u"Non-negative number required.");
    if (s.Length() >= width)
        return s;
    return s + String(c, width - s.Length());
}

}  // namespace Quiren
