#include "base/platform/SystemPal.h"

#include <atomic>
#include <cstdlib>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/platform/CultureTable.h"

namespace Quiren::Common {
namespace {

// The first non-empty of the variables that choose the language of messages.
const char* LocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return nullptr;
}

CultureInfo* ProcessDefaultCulture() {
    static CultureInfo* const culture = [] {
        CultureInfo* found = CultureTable::FindByLocaleName(LocaleVariable());
        return found ? found : CultureInfo::InvariantCulture();
    }();
    return culture;
}

struct ThreadCulture {
    Ref<CultureInfo> current;
    std::vector<Ref<CultureInfo>> saved;
};

ThreadCulture& Thread() {
    thread_local ThreadCulture state;
    if (!state.current)
        state.current = ProcessDefaultCulture();
    return state;
}

CultureInfo* Require(CultureInfo* culture) {
    if (!culture)
        throw ArgumentException(u"Culture is not supported.", u"name");
    return culture;
}

std::atomic<int32_t> systemDefaultLcid{0};

}  // namespace

CultureInfo* SystemPal::GetCulture(const String& name) {
    return Require(CultureTable::FindByName(name));
}
CultureInfo* SystemPal::GetCulture(int32_t lcid) {
    return Require(CultureTable::FindByLcid(lcid));
}
CultureInfo* SystemPal::TryGetCulture(const String& name) {
    return CultureTable::FindByName(name);
}
CultureInfo* SystemPal::TryGetCulture(int32_t lcid) {
    return CultureTable::FindByLcid(lcid);
}

CultureInfo* SystemPal::GetCurrentCulture() {
    return Thread().current.Get();
}

CultureInfo* SystemPal::SetCulture(const String& name) {
    return SetCulture(GetCulture(name));
}

CultureInfo* SystemPal::SetCulture(CultureInfo* culture) {
    if (!culture)
        throw ArgumentNullException(u"culture");
    Thread().current = culture;
    return culture;
}

void SystemPal::SaveCulture() {
    ThreadCulture& state = Thread();
    state.saved.push_back(state.current);
}

CultureInfo* SystemPal::RestoreCulture() {
    ThreadCulture& state = Thread();
    if (state.saved.empty())
        throw InvalidOperationException(u"Stack empty.");
    state.current = std::move(state.saved.back());
    state.saved.pop_back();
    return state.current.Get();
}

int32_t SystemPal::GetSystemDefaultLcid() {
    int32_t cached = systemDefaultLcid.load(std::memory_order_relaxed);
    if (cached != 0)
        return cached;
    int32_t lcid = CultureTable::LcidFromLocaleName(LocaleVariable());
    if (lcid != 0)
        systemDefaultLcid.store(lcid, std::memory_order_relaxed);
    return lcid;
}

}  // namespace Quiren::Common
