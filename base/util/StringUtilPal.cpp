#include "base/util/StringUtilPal.h"

#include <unicode/ucol.h>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
// One collator for the process: ICU collators are safe to share for comparisons. The root rules
// treat punctuation as non-ignorable by default, which is the string-sort mode.
// FIXME: follow the calling thread's current culture once the culture layer exists; the root
// rules are the invariant culture's.
const UCollator* SortCollator() {
    static const UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("", &status);
        if (U_FAILURE(status))
            return static_cast<UCollator*>(nullptr);
        ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        return c;
    }();
    return collator;
}
}  // namespace

int32_t StringUtilPal::CompareStringSort(const String& a, const String& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    const UCollator* collator = SortCollator();
    if (!collator)
        return String::CompareOrdinal(a, b);
    UCollationResult result = ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.Data()), a.Length(),
                                           reinterpret_cast<const UChar*>(b.Data()), b.Length());
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

String StringUtilPal::PadRight(const String& s, int32_t width, char16_t c) {
    if (width < 0)
        throw ArgumentOutOfRangeException(u"totalWidth", u"Non-negative number required.");
    if (s.Length() >= width)
        return s;
    return s + String(c, width - s.Length());
}

}  // namespace Quiren
