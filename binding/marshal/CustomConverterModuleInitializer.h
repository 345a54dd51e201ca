// The module's converter hook and its start-up sequence, shared by the module entry and the test
// add-on: resolve Node-API once per process, bind the calling thread's environment, add the
// clean-up hook, register the colour, Buffer and writable-stream converters, then the types.
#pragma once

#include <node_api.h>

#include <functional>

#include "binding/host/JsValue.h"

namespace Quiren::NodeJs {

class CustomConverterModuleInitializer {
public:
    // Registers the three converters (results ignored) and answers false: the types are still to
    // be registered by the caller.
    static bool RegisterConverters(JsObject exports);
};

class JsModuleStartup {
public:
    using RegisterTypes = std::function<void(JsObject exports)>;

    // The whole registration of one environment. Never throws: a failure after Node-API is
    // resolved becomes the module load's JavaScript exception (a JsError as its own value); the
    // types registered before a failing one stay on `exports`. Returns `exports`.
    static napi_value RegisterModule(napi_env env, napi_value exports,
                                     const RegisterTypes& registerTypes) noexcept;
    // The environment's clean-up hook: marks the thread's environment exited.
    static void CleanupHook(void* arg) noexcept;
};

}  // namespace Quiren::NodeJs
