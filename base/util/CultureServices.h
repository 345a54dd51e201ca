// The few culture-dependent operations of base/util. base/util sits below the culture layer, so it
// calls through this table; the culture layer fills it at start-up (RegisterCultureServices()). Until
// then, and wherever it is not filled, the invariant culture's behaviour applies.
#pragma once

#include <unicode/ucol.h>

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {

class CultureServices {
public:
    // Every entry works on the calling thread's current culture. Entries are never null.
    struct Table {
        String (*IntToStr)(int32_t value);
        // Shortest text that reads back to the same value, with the culture's decimal separator.
        String (*DoubleToStr)(double value);
        char16_t (*ToUpper)(char16_t c);
        char16_t (*ToLower)(char16_t c);
        String (*ToUpperString)(const String& s);
        String (*ToLowerString)(const String& s);
        // Null when no collator could be opened (callers then compare ordinally). Shared across
        // threads: ICU collators are safe for concurrent comparisons.
        const UCollator* (*Collator)();
    };

    // Installs the table (copied). Meant for start-up; idempotent for the same table.
    static void Install(const Table& table);
    // The invariant culture's table (what applies before Install).
    static const Table& Invariant() noexcept;

    static String IntToStr(int32_t value) { return Current().IntToStr(value); }
    static String DoubleToStr(double value) { return Current().DoubleToStr(value); }
    static char16_t ToUpper(char16_t c) { return Current().ToUpper(c); }
    static char16_t ToLower(char16_t c) { return Current().ToLower(c); }
    static String ToUpper(const String& s) { return Current().ToUpperString(s); }
    static String ToLower(const String& s) { return Current().ToLowerString(s); }
    static const UCollator* Collator() { return Current().Collator(); }

private:
    static const Table& Current() noexcept;
};

}  // namespace Quiren
