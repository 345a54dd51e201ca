#include "binding/host/JsReference.h"

#include "base/core/Exceptions.h"
#include "binding/host/JsEnv.h"
#include "binding/host/NApiHost.h"

namespace Quiren::NodeJs {

using Runtime::NApiHost;
using Runtime::StatusExt;

JsReference::JsReference(JsValue value) : raw_(CreateRawReference(value)) {}

JsReference::~JsReference() {
    if (released_)
        return;
    // The release at destruction never raises: after the environment has exited, or on a thread
    // without one, the reference is only marked released.
    if (JsEnv::ModuleEnv() != nullptr && !JsEnv::ModuleEnvExited())
        (void)NApiHost::DeleteReference(JsEnv::ModuleEnv(), raw_);
    released_ = true;
}

napi_ref JsReference::CreateRawReference(JsValue value) {
    napi_ref result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::CreateReference(JsEnv::ModuleEnv(), value.Raw(), 1, &result));
    return result;
}

JsValue JsReference::GetValue() const {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetReferenceValue(JsEnv::ModuleEnv(), raw_, &result));
    return JsValue(result);
}

void JsReference::Dispose(bool /*disposing*/) {
    if (released_)
        return;
    if (JsEnv::ModuleEnvExited())
        throw InvalidOperationException(u"JsEnv.ModuleEnvExited in Dispose!");
    if (JsEnv::ModuleEnv() != nullptr)
        StatusExt::ThrowIfFailed(NApiHost::DeleteReference(JsEnv::ModuleEnv(), raw_));
    released_ = true;
}

JsEscapableScope::JsEscapableScope() : raw_(CreateNew()) {}

JsEscapableScope::~JsEscapableScope() {
    if (!closed_)
        (void)NApiHost::CloseEscapableScope(JsEnv::ModuleEnv(), raw_);
}

napi_escapable_handle_scope JsEscapableScope::CreateNew() {
    napi_escapable_handle_scope result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::OpenEscapableScope(JsEnv::ModuleEnv(), &result));
    return result;
}

JsValue JsEscapableScope::Escape(JsValue value) {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::EscapeHandle(JsEnv::ModuleEnv(), raw_, value.Raw(), &result));
    return JsValue(result);
}

void JsEscapableScope::Dispose() {
    if (closed_)
        return;
    closed_ = true;
    StatusExt::ThrowIfFailed(NApiHost::CloseEscapableScope(JsEnv::ModuleEnv(), raw_));
}

}  // namespace Quiren::NodeJs
