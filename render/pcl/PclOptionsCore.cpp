#include "render/pcl/PclOptionsCore.h"

#include "model/document/Document.h"
#include "model/saving/PclSaveOptions.h"

namespace Quiren::Tarnel::Saving {

// Declared with the public options, which sit below the PCL writer. The writer installs the
// warning callback itself.
Ref<::Quiren::Rendering::Pcl::PclOptionsCore> PclSaveOptions::ToCore(Document& document) const {
    Ref<IDocumentRenderingContext> context = document.RenderingContext();
    auto core = MakeRef<::Quiren::Rendering::Pcl::PclOptionsCore>(context);
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetRasterizeTransformedElements(RasterizeTransformedElements());
    core->PrinterFonts() = PrinterFonts();
    core->SetFallbackFontName(FallbackFontName());
    return core;
}

}  // namespace Quiren::Tarnel::Saving
