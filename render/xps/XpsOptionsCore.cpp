#include "render/xps/XpsOptionsCore.h"

#include "model/document/Document.h"
#include "model/saving/XpsSaveOptions.h"

namespace Quiren::Tarnel::Saving {

// Declared with the public options, which sit below the XPS writer.
Ref<::Quiren::Rendering::Xps::XpsOptionsCore> XpsSaveOptions::ToCore(Document& document) const {
    Ref<IDocumentRenderingContext> context = document.RenderingContext();
    auto core = MakeRef<::Quiren::Rendering::Xps::XpsOptionsCore>(context);
    core->SetWarningCallback(Ref<Warnings::IWarningCallbackCore>(context->WarningCallbackCore()));
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetOutlineOptions(OutlineOptions()->ToCore());
    core->SetIsOpenXps(SaveFormat() == Tarnel::SaveFormat::OpenXps);
    core->SetJpegQuality(JpegQuality());
    return core;
}

}  // namespace Quiren::Tarnel::Saving
