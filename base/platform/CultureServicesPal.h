// Fills base/util's culture seam with the calling thread's current culture (number data, ICU case
// mapping and collation by the culture's name).
#pragma once

#include "base/core/String.h"
#include "base/platform/CultureInfo.h"

namespace Quiren::Common {

class CultureServicesPal {
public:
    // Called by the module entry and the test main functions; later calls do nothing.
    static void RegisterCultureServices();

    // Upper case under the rules of a given culture (Turkish dotted i, ...); the invariant rules
    // for null or the invariant culture. Keeps the length, as the current-culture forms do.
    static String ToUpper(const String& s, const CultureInfo* culture);
    static char16_t ToUpper(char16_t c, const CultureInfo* culture);
};

}  // namespace Quiren::Common
