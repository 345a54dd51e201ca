// The module's one exported symbol: Node calls it once per environment that loads the module.
#include <node_api.h>

#include "base/platform/CultureServicesPal.h"
#include "binding/marshal/CustomConverterModuleInitializer.h"
#include "fields/merge/MergeFieldTypes.h"
#include "fields/reference/ReferenceFieldTypes.h"
#include "fields/toc/TocFieldTypes.h"
#include "formats/BuiltInFormats.h"
#include "model/document/BuiltInStyles.h"
#include "model/formatting/pagesetup/PageBorderArt.h"
#include "model/revisions/RevisionTracker.h"
#include "module/Registrations.h"

extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(
    napi_env env, napi_value exports) noexcept {
    // No C++ exception may cross into Node: the start-up sequence catches everything itself.
    try {
        Quiren::Common::CultureServicesPal::RegisterCultureServices();
        Quiren::Tarnel::PageBorderArtRepository::RegisterResources();
        Quiren::Tarnel::BuiltInStyles::RegisterResources();
        Quiren::Tarnel::RegisterBuiltInFormats();
        Quiren::Tarnel::Fields::RegisterReferenceFieldTypes();
        Quiren::Tarnel::Fields::RegisterTocFieldTypes();
        Quiren::Tarnel::Fields::RegisterMergeFieldTypes();
        Quiren::Tarnel::Revisions::RegisterRevisionTracking();
        return Quiren::NodeJs::JsModuleStartup::RegisterModule(
            env, exports, &Quiren::NodeJs::GeneratedModule::ModuleRegistration::RegisterWrappedTypes);
    } catch (...) {
        return exports;
    }
}
