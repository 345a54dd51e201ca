#include "base/platform/SystemCharAdapter.h"

#include <unicode/ustring.h>

#include <array>
#include <atomic>
#include <mutex>
#include <string>

#include "base/platform/SystemPal.h"

namespace Quiren::Common {
namespace {

// Readers find an interned adapter without the lock; the lock makes creation happen once per unit.
struct Interned {
    std::mutex mutex;
    std::array<std::atomic<SystemCharAdapter*>, 0x10000> slots{};
};

Interned& GetInterned() {
    static Interned* interned = new Interned();
    return *interned;
}

// Case mapping of one unit in the current culture; a mapping that changes the length (ß to SS)
// keeps the unit.
char16_t MapCase(char16_t c, bool upper) {
    std::string locale = SystemPal::GetCurrentCulture()->Name().ToUtf8();
    UChar source[1] = {c};
    UChar mapped[4];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = upper ? u_strToUpper(mapped, 4, source, 1, locale.c_str(), &status)
                           : u_strToLower(mapped, 4, source, 1, locale.c_str(), &status);
    return U_SUCCESS(status) && length == 1 ? static_cast<char16_t>(mapped[0]) : c;
}

}  // namespace

SystemCharAdapter* SystemCharAdapter::Create(char16_t value) {
    Interned& interned = GetInterned();
    std::atomic<SystemCharAdapter*>& slot = interned.slots[value];
    if (SystemCharAdapter* found = slot.load(std::memory_order_acquire))
        return found;
    std::lock_guard<std::mutex> lock(interned.mutex);
    SystemCharAdapter* adapter = slot.load(std::memory_order_relaxed);
    if (!adapter) {
        adapter = new SystemCharAdapter(value);
        adapter->MakeImmortal();
        slot.store(adapter, std::memory_order_release);
    }
    return adapter;
}

Ref<IChar> SystemCharAdapter::ToUpper() const {
    return MakeRef<SystemCharAdapter>(MapCase(value_, true));
}
Ref<IChar> SystemCharAdapter::ToLower() const {
    return MakeRef<SystemCharAdapter>(MapCase(value_, false));
}

}  // namespace Quiren::Common
