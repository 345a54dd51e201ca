// A test add-on whose generated registrations fail at their third class, so the tests can see
// what a failing load leaves on `exports`.
#include <node_api.h>

#include "binding/marshal/CustomConverterModuleInitializer.h"
#include "failing/Registrations.h"

extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(
    napi_env env, napi_value exports) noexcept {
    using Quiren::NodeJs::GeneratedModule::ModuleRegistration;
    return Quiren::NodeJs::JsModuleStartup::RegisterModule(env, exports,
                                                           &ModuleRegistration::RegisterWrappedTypes);
}
