#include "render/htmlfixed/HtmlFixedOptionsCore.h"

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/saving/HtmlFixedSaveOptions.h"

namespace Quiren::Tarnel::Saving {

namespace {

// The writer knows two font formats and three alignments; another value is refused here.
int32_t Checked(int32_t value, int32_t last) {
    if (value < 0 || value > last)
        throw ArgumentOutOfRangeException(u"value");
    return value;
}

// Class names are written after a dot of their own.
String WithoutLeadingDots(const String& prefix) {
    int32_t start = 0;
    while (!prefix.IsNull() && start < prefix.Length() && prefix[start] == u'.')
        ++start;
    return start == 0 ? prefix : prefix.Substring(start);
}

}  // namespace

// Declared with the public options, which sit below the fixed-HTML writer.
Ref<::Quiren::Rendering::HtmlFixed::HtmlFixedOptionsCore> HtmlFixedSaveOptions::ToCore(
    Document& document) const {
    Ref<IDocumentRenderingContext> context = document.RenderingContext();
    auto core = MakeRef<::Quiren::Rendering::HtmlFixed::HtmlFixedOptionsCore>(context);
    core->SetPrettyFormat(PrettyFormat());
    core->SetExportEmbeddedImages(ExportEmbeddedImages());
    core->SetExportEmbeddedFonts(ExportEmbeddedFonts());
    core->SetFontFormat(Checked(static_cast<int32_t>(FontFormat()), 1));
    core->SetExportEmbeddedCss(ExportEmbeddedCss());
    core->SetExportEmbeddedSvg(ExportEmbeddedSvg());
    core->SetJpegQuality(JpegQuality());
    core->SetShowPageBorder(ShowPageBorder());
    core->SetPageHorizontalAlignment(Checked(static_cast<int32_t>(PageHorizontalAlignment()), 2));
    core->SetPageMargins(PageMargins());
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetResourcesFolderPath(ResourcesFolder());
    core->SetResourcesFolderAlias(ResourcesFolderAlias());
    core->SetCssClassNamesPrefix(WithoutLeadingDots(CssClassNamesPrefix()));
    core->SetWarningCallback(Ref<Warnings::IWarningCallbackCore>(context->WarningCallbackCore()));
    core->SetResourceSavingCallback(MakeRef<ResourceSavingCallbackCoreAdapter>(
        Ref<IResourceSavingCallback>(ResourceSavingCallback()), &document));
    core->SetEncoding(Ref<Quiren::Encoding>(&Encoding()));
    core->SetUseTargetMachineFonts(UseTargetMachineFonts());
    core->SetSaveFontFaceCssSeparately(SaveFontFaceCssSeparately());
    core->SetIdPrefix(IdPrefix());
    core->SetRemoveJavaScriptFromLinks(RemoveJavaScriptFromLinks());
    return core;
}

}  // namespace Quiren::Tarnel::Saving
