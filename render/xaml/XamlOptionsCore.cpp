#include "render/xaml/XamlOptionsCore.h"

#include "base/platform/DocumentInfo.h"
#include "model/document/Document.h"
#include "model/saving/XamlFixedSaveOptions.h"

namespace Quiren::Tarnel::Saving {

// Declared with the public options, which sit below the XAML writer.
Ref<::Quiren::Rendering::Xaml::XamlOptionsCore> XamlFixedSaveOptions::ToCore(
    Document& document, const Common::DocumentInfo& info) const {
    Ref<IDocumentRenderingContext> context = document.RenderingContext();
    auto core = MakeRef<::Quiren::Rendering::Xaml::XamlOptionsCore>(context);
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetResourcesFolderPath(ResourcesFolder());
    core->SetResourcesFolderAlias(ResourcesFolderAlias());
    core->SetJpegQuality(JpegQuality());
    core->SetWarningCallback(Ref<Warnings::IWarningCallbackCore>(context->WarningCallbackCore()));
    core->SetResourceSavingCallback(MakeRef<ResourceSavingCallbackCoreAdapter>(
        Ref<IResourceSavingCallback>(ResourceSavingCallback()), &document));
    if (ExportGeneratorName())
        core->SetGeneratorName(info.GeneratorName());
    return core;
}

}  // namespace Quiren::Tarnel::Saving
