#include "binding/host/JsError.h"

#include "base/core/Format.h"
#include "binding/host/JsEnv.h"
#include "binding/host/NApiHost.h"

namespace Quiren::NodeJs {

using Runtime::NApiHost;
using Runtime::Status;
using Runtime::StatusExt;

JsErrorInfo JsErrorInfo::GetLast(Runtime::Status failed) {
    const napi_extended_error_info* info = nullptr;
    if (NApiHost::GetLastErrorInfo(JsEnv::ModuleEnv(), &info) != Runtime::Status::Ok)
        throw InvalidOperationException(
            Format(u"Operation failed with {0} status.", Runtime::StatusName(failed)));
    if (!info)
        return JsErrorInfo{String::Empty(), Runtime::Status::Ok};
    return JsErrorInfo{Runtime::ExtendedErrorInfoExt::GetErrorMessageString(info),
                       static_cast<Runtime::Status>(info->error_code)};
}

napi_value JsError::FromLastError(Status status) {
    napi_env env = JsEnv::ModuleEnv();
    JsErrorInfo info = JsErrorInfo::GetLast(status);
    napi_value result = nullptr;
    if (info.Status == Status::PendingException) {
        StatusExt::FatalIfFailed(NApiHost::GetAndClearLastException(env, &result), u"FromLastError", 84);
        return result;
    }
    bool pending = false;
    StatusExt::FatalIfFailed(NApiHost::IsExceptionPending(env, &pending), u"FromLastError", 89);
    if (pending) {
        StatusExt::FatalIfFailed(NApiHost::GetAndClearLastException(env, &result), u"FromLastError", 93);
        return result;
    }
    napi_value message = JsEnv::NewValue(info.Message).Raw();
    auto code = static_cast<int32_t>(info.Status);
    if (code >= 2 && code <= 8)
        StatusExt::FatalIfFailed(NApiHost::CreateTypeError(env, nullptr, message, &result), u"FromLastError",
                                 109);
    else
        StatusExt::FatalIfFailed(NApiHost::CreateError(env, nullptr, message, &result), u"FromLastError",
                                 114);
    return result;
}

JsError::JsError(napi_value value) : Exception() {
    if (!value)
        return;
    napi_ref ref = nullptr;
    if (NApiHost::CreateReference(JsEnv::ModuleEnv(), value, 1, &ref) == Status::Ok)
        reference_ = std::make_shared<JsReference>(ref);
    else
        raw_ = value;
}

JsValue JsError::Value() const {
    if (reference_)
        return reference_->GetValue();
    return JsValue(raw_);
}

void JsError::ThrowAsJavaScriptException() const {
    JsValue value = Value();
    if (value.IsMissing())
        return;
    StatusExt::ThrowIfFailed(NApiHost::Throw(JsEnv::ModuleEnv(), value.Raw()));
}

void JsError::ThrowAsJavaScriptException(const Exception& exception) {
    (void)NApiHost::ThrowError(JsEnv::ModuleEnv(), String::Empty(), exception.Message());
}

void JsError::ThrowTypeError(const String& message) {
    (void)NApiHost::ThrowTypeError(JsEnv::ModuleEnv(), String::Empty(), message);
}

namespace Detail {

void ThrowUnknownAsJavaScriptException(const char* what) noexcept {
    try {
        (void)NApiHost::ThrowError(JsEnv::ModuleEnv(), String::Empty(), String::FromUtf8(what));
    } catch (...) {
        // Nothing more can be reported from a native entry.
    }
}

void ThrowJsErrorGuarded(const JsError& error) noexcept {
    try {
        error.ThrowAsJavaScriptException();
    } catch (const Exception& inner) {
        ThrowUnknownAsJavaScriptException(inner.what());
    } catch (...) {
        ThrowUnknownAsJavaScriptException("Unknown native error.");
    }
}

void ThrowExceptionGuarded(const Exception& error) noexcept {
    try {
        JsError::ThrowAsJavaScriptException(error);
    } catch (...) {
        ThrowUnknownAsJavaScriptException("Unknown native error.");
    }
}

}  // namespace Detail

}  // namespace Quiren::NodeJs
