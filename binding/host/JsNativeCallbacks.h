// The shared native entries of every JavaScript call into the library, and the two finalizers
// that tie the lifetimes of JavaScript values to the library objects they own. The member to run
// arrives as callback data (a strong-handle token). No exception leaves any of them: the calls
// translate errors into pending JavaScript exceptions and return undefined; the finalizers only
// free handles.
#pragma once

#include <node_api.h>

#include "base/core/Object.h"
#include "binding/host/JsValue.h"

namespace Quiren::NodeJs {

using JsArguments = std::vector<JsValue>;

// One JavaScript call as the binding sees it.
class JsCallbackInfo {
public:
    JsCallbackInfo(napi_env env, napi_callback_info info);

    JsArguments Arguments;
    JsValue This;
    Ref<Object> Data;
    bool IsConstructorCall = false;

    [[nodiscard]] napi_env Env() const noexcept { return env_; }
    // The library object wrapped in `This`, or null (not an object, wraps nothing, or wraps what
    // another add-on put there).
    [[nodiscard]] Ref<Object> UnwrapThis() const;
    // The existing object when the call's only argument is the marker of JsEnv::TryConstruct or
    // an external of ours.
    bool TryGetExistingObject(Ref<Object>& value) const;

private:
    napi_env env_;
};

class JsNativeCallbacks {
public:
    static napi_value NativeConstructorCallback(napi_env env, napi_callback_info info) noexcept;
    static napi_value MethodCallback(napi_env env, napi_callback_info info) noexcept;
    static napi_value GetterCallback(napi_env env, napi_callback_info info) noexcept;
    static napi_value SetterCallback(napi_env env, napi_callback_info info) noexcept;
    static napi_value FunctionCallback(napi_env env, napi_callback_info info) noexcept;
    static void TypeFinalizerCallback(napi_env env, void* data, void* hint) noexcept;
    static void GCHandleFinalizerCallback(napi_env env, void* data, void* hint) noexcept;
};

}  // namespace Quiren::NodeJs
