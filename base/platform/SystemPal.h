// The library's way to the host system. This part holds the culture operations: lookup by name or
// Windows language identifier, the calling thread's current culture with a per-thread save and
// restore, and the system default language (from the POSIX locale variables, as this host has no
// registry).
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "base/platform/CultureInfo.h"

namespace Quiren::Common {

class SystemPal {
public:
    SystemPal() = delete;

    // An unknown name or identifier raises the argument error "Culture is not supported.".
    static CultureInfo* GetCulture(const String& name);
    static CultureInfo* GetCulture(int32_t lcid);
    // Null when the name or identifier is no known culture.
    static CultureInfo* TryGetCulture(const String& name);
    static CultureInfo* TryGetCulture(int32_t lcid);

    // The calling thread's culture; a new thread starts with the process default, taken from
    // LC_ALL, LC_MESSAGES or LANG (C, POSIX or unset give the invariant culture).
    static CultureInfo* GetCurrentCulture();
    static String GetCurrentCultureName() { return GetCurrentCulture()->Name(); }
    static String GetCurrentCultureTwoLetterName() { return GetCurrentCulture()->TwoLetterISOLanguageName(); }
    static CultureInfo* SetCulture(const String& name);
    // Null raises the argument-null error.
    static CultureInfo* SetCulture(CultureInfo* culture);
    // Push the current culture on this thread's own stack / pop it back and make it current.
    // Restoring with nothing saved raises the invalid-operation error.
    static void SaveCulture();
    static CultureInfo* RestoreCulture();

    // The system default language identifier, or 0 when the locale variables name none. Once a
    // nonzero value is found it is kept for the life of the process.
    static int32_t GetSystemDefaultLcid();
};

// Saves the thread's culture and puts it back when the scope ends, also on an error.
class CultureScope {
public:
    CultureScope() { SystemPal::SaveCulture(); }
    explicit CultureScope(const String& name) : CultureScope() { SystemPal::SetCulture(name); }
    ~CultureScope() { SystemPal::RestoreCulture(); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;
};

}  // namespace Quiren::Common
