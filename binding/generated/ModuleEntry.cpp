// The module's one exported symbol: Node calls it once per environment that loads the module.
#include <node_api.h>

extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(napi_env env,
                                                                                     napi_value exports) noexcept {
    (void)env;
    // No C++ exception may cross into Node: the registrations that fill `exports` run inside here.
    try {
        return exports;
    } catch (...) {
        return nullptr;
    }
}
