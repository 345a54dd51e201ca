#include "render/svg/SvgOptionsCore.h"

#include "model/document/Document.h"
#include "model/rw/BuildVersionInfo.h"
#include "model/saving/ImageSaveOptions.h"
#include "model/saving/SvgSaveOptions.h"

namespace Quiren::Tarnel::Saving {

// Declared with the public options, which sit below the SVG writer.
Ref<::Quiren::Rendering::Svg::SvgOptionsCore> SvgSaveOptions::ToCore(Document& document) const {
    Ref<IDocumentRenderingContext> context = document.RenderingContext();
    auto core = MakeRef<::Quiren::Rendering::Svg::SvgOptionsCore>(context);
    core->SetPrettyFormat(PrettyFormat());
    core->SetExportEmbeddedImages(ExportEmbeddedImages());
    core->SetJpegQuality(JpegQuality());
    core->SetShowPageBorder(ShowPageBorder());
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetResourcesFolderPath(ResourcesFolder());
    core->SetResourcesFolderAlias(ResourcesFolderAlias());
    core->SetWarningCallback(Ref<Warnings::IWarningCallbackCore>(context->WarningCallbackCore()));
    core->SetResourceSavingCallback(MakeRef<ResourceSavingCallbackCoreAdapter>(
        Ref<IResourceSavingCallback>(ResourceSavingCallback()), &document));
    core->SetTextOutputMode(static_cast<int32_t>(TextOutputMode()));
    core->SetFitToViewPort(FitToViewPort());
    core->SetMaxImageResolution(MaxImageResolution());
    core->SetIdPrefix(IdPrefix());
    core->SetRemoveJavaScriptFromLinks(RemoveJavaScriptFromLinks());
    core->SetCropPage(true);
    return core;
}

// SVG pages of a page-image save: placed glyphs, embedded pictures, no border, no fitting.
Ref<::Quiren::Rendering::Svg::SvgOptionsCore> ImageSaveOptions::ToSvgSaveOptionsCore(
    Ref<IDocumentRenderingContext> context) const {
    auto core = MakeRef<::Quiren::Rendering::Svg::SvgOptionsCore>(context);
    core->SetWarningCallback(Ref<Warnings::IWarningCallbackCore>(context->WarningCallbackCore()));
    core->SetPrettyFormat(PrettyFormat());
    core->SetExportEmbeddedImages(true);
    core->SetTextOutputMode(static_cast<int32_t>(SvgTextOutputMode::UsePlacedGlyphs));
    core->SetJpegQuality(JpegQuality());
    core->SetShowPageBorder(false);
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetFitToViewPort(false);
    if (ExportGeneratorName())
        core->SetGeneratorName(BuildVersionInfo::ProducerText());
    return core;
}

}  // namespace Quiren::Tarnel::Saving
