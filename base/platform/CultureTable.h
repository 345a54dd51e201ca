// The process-wide cache of cultures, built from ICU's locale data on first request. Lookups take
// one lock; the cultures they return are immortal and immutable.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "base/platform/CultureInfo.h"

namespace Quiren {

class CultureTable {
public:
    CultureTable() = delete;

    // Null when the name (a language tag such as "de-DE"; case does not matter) or the Windows
    // language identifier names no culture. "" and 127 give the invariant culture.
    static CultureInfo* FindByName(const String& name);
    static CultureInfo* FindByLcid(int32_t lcid);
    // The Windows language identifier of an ICU or POSIX locale name ("de_DE.UTF-8"); 0 for none.
    static int32_t LcidFromLocaleName(const char* localeName);
    // The culture of a POSIX locale name; null for C, POSIX, none or an unknown locale.
    static CultureInfo* FindByLocaleName(const char* localeName);
};

}  // namespace Quiren
