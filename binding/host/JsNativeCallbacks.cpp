#include "binding/host/JsNativeCallbacks.h"

#include "base/core/Exceptions.h"
#include "binding/host/GCHandleExt.h"
#include "binding/host/JsCallScope.h"
#include "binding/host/JsEnv.h"
#include "binding/host/JsError.h"
#include "binding/host/JsPropertiesBuilder.h"
#include "binding/host/NApiHost.h"

namespace Quiren::NodeJs {

using Runtime::NApiHost;
using Runtime::StatusExt;
using Kind = JsMemberDelegate::Kind;
using Builder = JsPropertiesBuilder;

namespace {

napi_value Undefined(napi_env env) noexcept {
    napi_value result = nullptr;
    try {
        (void)NApiHost::GetUndefined(env, &result);
    } catch (...) {
    }
    return result;
}

JsMemberDelegate* AsMember(const Ref<Object>& data) noexcept {
    return dynamic_cast<JsMemberDelegate*>(data.Get());
}

// Runs one call's body inside the error translation; undefined when it did not produce a value.
template <typename Body>
napi_value Enter(napi_env env, napi_callback_info info, Body&& body) noexcept {
    napi_value result = nullptr;
    JsCallScope scope;
    RunGuarded([&] {
        JsCallbackInfo call(env, info);
        result = body(call).Raw();
    });
    return result ? result : Undefined(env);
}

}  // namespace

JsCallbackInfo::JsCallbackInfo(napi_env env, napi_callback_info info) : env_(env) {
    size_t argc = 0;
    napi_value thisArg = nullptr;
    void* data = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetCallbackInfo(env, info, &argc, nullptr, &thisArg, &data));
    This = JsValue(thisArg);
    if (data)
        Data = GCHandleExt::PinnedAsObject(reinterpret_cast<intptr_t>(data));
    std::vector<napi_value> argv(argc);
    if (argc > 0) {
        size_t filled = argc;
        StatusExt::ThrowIfFailed(
            NApiHost::GetCallbackInfo(env, info, &filled, argv.data(), nullptr, nullptr));
    }
    Arguments.reserve(argc);
    for (napi_value arg : argv)
        Arguments.emplace_back(arg);
    napi_value newTarget = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetNewTarget(env, info, &newTarget));
    IsConstructorCall = newTarget != nullptr;
}

Ref<Object> JsCallbackInfo::UnwrapThis() const {
    void* token = nullptr;
    if (NApiHost::Unwrap(env_, This.Raw(), &token) != Runtime::Status::Ok)
        return nullptr;
    return GCHandleExt::PinnedAsObject(reinterpret_cast<intptr_t>(token));
}

bool JsCallbackInfo::TryGetExistingObject(Ref<Object>& value) const {
    value = nullptr;
    if (Arguments.size() != 1 || Arguments[0].GetJsType() != JsValueType::External)
        return false;
    if (JsEnv::TryTakeConstructed(Arguments[0], value))
        return true;
    value = Arguments[0].AsExternal().GetObject();
    return true;
}

napi_value JsNativeCallbacks::NativeConstructorCallback(napi_env env, napi_callback_info info) noexcept {
    return Enter(env, info, [&](JsCallbackInfo& call) -> JsValue {
        if (!call.IsConstructorCall) {
            JsError::ThrowTypeError(u"Class constructor cannot be invoked without 'new'");
            return JsValue();
        }
        Ref<Object> value;
        if (!call.TryGetExistingObject(value)) {
            auto* constructor = AsMember(call.Data);
            if (!constructor || constructor->MemberKind() != Kind::Constructor) {
                JsError::ThrowTypeError(u"Private constructor is not constructable!");
                return JsValue();
            }
            value = (*static_cast<Builder::Constructor*>(constructor))(call.Arguments);
        }
        if (!value)
            return JsValue();
        intptr_t token = GCHandleExt::Pin(value);
        Runtime::Status status = NApiHost::Seal(env, call.This.Raw());
        if (status == Runtime::Status::Ok)
            status = NApiHost::Wrap(env, call.This.Raw(), reinterpret_cast<void*>(token),
                                    &JsNativeCallbacks::GCHandleFinalizerCallback, nullptr, nullptr);
        if (status != Runtime::Status::Ok)
            GCHandleExt::Free(token);
        StatusExt::ThrowIfFailed(status);
        return call.This;
    });
}

napi_value JsNativeCallbacks::MethodCallback(napi_env env, napi_callback_info info) noexcept {
    return Enter(env, info, [&](JsCallbackInfo& call) -> JsValue {
        auto* member = AsMember(call.Data);
        if (!member)
            return JsValue();
        switch (member->MemberKind()) {
            case Kind::Method: {
                Ref<Object> self = call.UnwrapThis();
                if (!self)
                    return JsValue();
                return (*static_cast<Builder::Method*>(member))(*self, call.Arguments);
            }
            case Kind::VoidMethod: {
                Ref<Object> self = call.UnwrapThis();
                if (self)
                    (*static_cast<Builder::VoidMethod*>(member))(*self, call.Arguments);
                return JsValue();
            }
            case Kind::StaticMethod:
                return (*static_cast<Builder::StaticMethod*>(member))(call.Arguments);
            case Kind::VoidStaticMethod:
                (*static_cast<Builder::VoidStaticMethod*>(member))(call.Arguments);
                return JsValue();
            default:
                return JsValue();
        }
    });
}

napi_value JsNativeCallbacks::GetterCallback(napi_env env, napi_callback_info info) noexcept {
    return Enter(env, info, [&](JsCallbackInfo& call) -> JsValue {
        auto* member = AsMember(call.Data);
        if (member && member->MemberKind() == Kind::FullProperty)
            member = static_cast<Builder::FullProperty*>(member)->GetterDelegate.Get();
        if (!member)
            return JsValue();
        Ref<Object> self = call.UnwrapThis();
        if (member->MemberKind() == Kind::Getter && self)
            return (*static_cast<Builder::Getter*>(member))(*self);
        if (member->MemberKind() == Kind::StaticGetter)
            return (*static_cast<Builder::StaticGetter*>(member))();
        return JsValue();
    });
}

napi_value JsNativeCallbacks::SetterCallback(napi_env env, napi_callback_info info) noexcept {
    return Enter(env, info, [&](JsCallbackInfo& call) -> JsValue {
        if (call.Arguments.size() != 1)
            return JsValue();
        auto* member = AsMember(call.Data);
        if (member && member->MemberKind() == Kind::FullProperty)
            member = static_cast<Builder::FullProperty*>(member)->SetterDelegate.Get();
        if (!member)
            return JsValue();
        Ref<Object> self = call.UnwrapThis();
        if (member->MemberKind() == Kind::Setter && self)
            (*static_cast<Builder::Setter*>(member))(*self, call.Arguments[0]);
        else if (member->MemberKind() == Kind::StaticSetter)
            (*static_cast<Builder::StaticSetter*>(member))(call.Arguments[0]);
        return JsValue();
    });
}

napi_value JsNativeCallbacks::FunctionCallback(napi_env env, napi_callback_info info) noexcept {
    return Enter(env, info, [&](JsCallbackInfo& call) -> JsValue {
        auto* function = dynamic_cast<JsFunctionDelegate*>(call.Data.Get());
        return function ? function->Invoke(call.Arguments) : JsValue();
    });
}

void JsNativeCallbacks::TypeFinalizerCallback(napi_env /*env*/, void* data, void* /*hint*/) noexcept {
    auto token = reinterpret_cast<intptr_t>(data);
    Ref<Object> list = GCHandleExt::PinnedAsObject(token);
    if (auto* handles = dynamic_cast<JsHandleList*>(list.Get())) {
        for (intptr_t member : handles->Tokens)
            if (member != 0)
                GCHandleExt::Free(member);
        handles->Tokens.clear();
    }
    GCHandleExt::Free(token);
}

void JsNativeCallbacks::GCHandleFinalizerCallback(napi_env /*env*/, void* data, void* /*hint*/) noexcept {
    if (data)
        GCHandleExt::Free(reinterpret_cast<intptr_t>(data));
}

}  // namespace Quiren::NodeJs
