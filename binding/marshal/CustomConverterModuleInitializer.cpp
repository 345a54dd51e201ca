#include "binding/marshal/CustomConverterModuleInitializer.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include "binding/host/JsCallScope.h"
#include "binding/host/JsEnv.h"
#include "binding/host/JsError.h"
#include "binding/host/NApiHost.h"
#include "binding/marshal/ColorJsConverter.h"
#include "binding/marshal/JsMarshal.h"
#include "binding/marshal/NodeJsBuffer.h"
#include "binding/marshal/WritableStream.h"

namespace Quiren::NodeJs {

using Runtime::NApiHost;
using Runtime::StatusExt;

namespace {
std::once_flag hostResolved;
}  // namespace

bool CustomConverterModuleInitializer::RegisterConverters(JsObject /*exports*/) {
    (void)JsMarshal::RegisterConverter<Drawing::Color>(std::make_shared<ColorJsConverter>());
    (void)JsMarshal::RegisterConverter<Ref<NodeJsBuffer>>(std::make_shared<NodeJsBufferJsConverter>());
    (void)JsMarshal::RegisterConverter<Ref<WritableStream>>(std::make_shared<WritableStreamJsConverter>());
    return false;
}

void JsModuleStartup::CleanupHook(void* /*arg*/) noexcept {
    JsEnv::SetModuleEnvExited(true);
}

napi_value JsModuleStartup::RegisterModule(napi_env env, napi_value exports,
                                           const RegisterTypes& registerTypes) noexcept {
    try {
        // Once per process; a failed resolution leaves the flag unset, so a later load retries.
        std::call_once(hostResolved, [] { NApiHost::Init(); });
    } catch (const std::exception& error) {
        // Without Node-API nothing can be reported to JavaScript.
        std::fprintf(stderr, "quiren: %s\n", error.what());
        return exports;
    }
    JsCallScope scope;
    RunGuarded([&] {
        JsEnv::SetModuleEnv(env);
        StatusExt::FatalIfFailed(NApiHost::AddEnvCleanupHook(env, &JsModuleStartup::CleanupHook, nullptr),
                                 u"RegisterModule", __LINE__);
    });
    if (JsEnv::ModuleEnv() != env)
        return exports;
    RunGuarded([&] {
        JsObject wrapped(exports);
        if (!CustomConverterModuleInitializer::RegisterConverters(wrapped))
            registerTypes(wrapped);
    });
    return exports;
}

}  // namespace Quiren::NodeJs
