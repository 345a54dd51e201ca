#include "render/ps/PsOptionsCore.h"

#include "model/document/Document.h"
#include "model/rw/BuildVersionInfo.h"
#include "model/saving/ImageSaveOptions.h"
#include "model/saving/PsSaveOptions.h"

namespace Quiren::Tarnel::Saving {

// Declared with the public options, which sit below the PostScript writer. The writer installs
// the warning callback itself.
Ref<::Quiren::Rendering::Ps::PsOptionsCore> PsSaveOptions::ToCore(Document& document) const {
    Ref<IDocumentRenderingContext> context = document.RenderingContext();
    auto core = MakeRef<::Quiren::Rendering::Ps::PsOptionsCore>(context);
    core->SetGeneratorName(BuildVersionInfo::ProducerText());
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetJpegQuality(JpegQuality());
    return core;
}

// EPS pages of a page-image save.
Ref<::Quiren::Rendering::Ps::PsOptionsCore> ImageSaveOptions::ToPsSaveOptionsCore(
    Ref<IDocumentRenderingContext> context) const {
    auto core = MakeRef<::Quiren::Rendering::Ps::PsOptionsCore>(context);
    core->SetWarningCallback(Ref<Warnings::IWarningCallbackCore>(context->WarningCallbackCore()));
    core->SetJpegQuality(JpegQuality());
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    if (ExportGeneratorName())
        core->SetGeneratorName(BuildVersionInfo::ProducerText());
    return core;
}

}  // namespace Quiren::Tarnel::Saving
