#include "binding/host/JsCallScope.h"

#include "base/core/Exceptions.h"

namespace Quiren::NodeJs {

namespace {

// Ids are never reused on a thread, so a finished call can never look active again.
thread_local uint64_t nextCall = 1;
thread_local const JsCallScope* innermost = nullptr;

}  // namespace

JsCallScope::JsCallScope() noexcept : id_(nextCall++), outer_(innermost) {
    innermost = this;
}

JsCallScope::~JsCallScope() {
    innermost = outer_;
}

uint64_t JsCallScope::Current() noexcept {
    return innermost ? innermost->id_ : 0;
}

bool JsCallScope::IsActive(uint64_t call) noexcept {
    for (const JsCallScope* scope = innermost; scope; scope = scope->outer_)
        if (scope->id_ == call)
            return true;
    return false;
}

void JsCallScope::CheckActive(uint64_t call) {
    if (!IsActive(call))
        throw InvalidOperationException(
            u"The JavaScript object can no longer be used: the call that supplied it has returned.");
}

}  // namespace Quiren::NodeJs
