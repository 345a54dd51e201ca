#include "base/util/CultureServices.h"

#include <atomic>
#include <mutex>

#include "base/core/Format.h"

namespace Quiren {

namespace {

String InvariantIntToStr(int32_t value) {
    return Format(u"{0}", value);
}

String InvariantDoubleToStr(double value) {
    return Format(u"{0}", value);
}

char16_t InvariantToUpper(char16_t c) {
    return ToUpperInvariant(c);
}

char16_t InvariantToLower(char16_t c) {
    return ToLowerInvariant(c);
}

String InvariantToUpperString(const String& s) {
    return s.ToUpperInvariant();
}

String InvariantToLowerString(const String& s) {
    return s.ToLowerInvariant();
}

const UCollator* RootCollator() {
    static const UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("", &status);
        if (U_FAILURE(status))
            return static_cast<UCollator*>(nullptr);
        // Punctuation counts as ordinary symbols (the default of the root rules, stated here).
        ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        return c;
    }();
    return collator;
}

constexpr CultureServices::Table kInvariant{InvariantIntToStr, InvariantDoubleToStr,   InvariantToUpper,
                                            InvariantToLower,  InvariantToUpperString, InvariantToLowerString,
                                            RootCollator};

// Installed tables live for the whole process, so a reader never sees one freed.
std::atomic<const CultureServices::Table*> current{&kInvariant};
std::mutex installMutex;

}  // namespace

void CultureServices::Install(const Table& table) {
    std::lock_guard lock(installMutex);
    const Table* installed = current.load(std::memory_order_acquire);
    if (installed->IntToStr == table.IntToStr && installed->DoubleToStr == table.DoubleToStr &&
        installed->ToUpper == table.ToUpper && installed->ToLower == table.ToLower &&
        installed->ToUpperString == table.ToUpperString && installed->ToLowerString == table.ToLowerString &&
        installed->Collator == table.Collator)
        return;
    current.store(new Table(table), std::memory_order_release);
}

const CultureServices::Table& CultureServices::Invariant() noexcept {
    return kInvariant;
}

const CultureServices::Table& CultureServices::Current() noexcept {
    return *current.load(std::memory_order_acquire);
}

}  // namespace Quiren
