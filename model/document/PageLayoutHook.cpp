#include "model/document/PageLayoutHook.h"

#include <mutex>
#include <utility>

namespace Quiren::Tarnel {

namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

PageLayoutHook::Builder& HookBuilder() {
    static PageLayoutHook::Builder builder;
    return builder;
}

}  // namespace

PageLayoutHook::Builder PageLayoutHook::Set(Builder builder) {
    std::lock_guard lock(HookMutex());
    return std::exchange(HookBuilder(), std::move(builder));
}

void PageLayoutHook::BuildPageLayout(Document& document) {
    Builder builder;
    {
        std::lock_guard lock(HookMutex());
        builder = HookBuilder();
    }
    // Outside the lock: building lays out the whole document.
    if (builder)
        builder(document);
}

}  // namespace Quiren::Tarnel
