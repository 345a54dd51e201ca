// The module's one exported symbol: Node calls it once per environment that loads the module.
#include <node_api.h>

#include "binding/host/JsValue.h"
#include "binding/marshal/CustomConverterModuleInitializer.h"

namespace {

// The exposed classes and enumerations are registered here, under `exports`.
void RegisterWrappedTypes(Quiren::NodeJs::JsObject /*exports*/) {}

}  // namespace

extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(
    napi_env env, napi_value exports) noexcept {
    // No C++ exception may cross into Node: the start-up sequence catches everything itself.
    try {
        return Quiren::NodeJs::JsModuleStartup::RegisterModule(env, exports, &RegisterWrappedTypes);
    } catch (...) {
        return exports;
    }
}
