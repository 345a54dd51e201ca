#include "render/fixed/FixedPageWriterBase.h"

#include <algorithm>

#include "layout/pagination/BookletCalculator.h"
#include "model/document/Document.h"
#include "model/document/PageLayoutHook.h"
#include "model/document/SaveInfo.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/nodes/Section.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/properties/DocumentPropertyCollection.h"
#include "model/rw/BuildVersionInfo.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/saving/XpsSaveOptions.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/settings/DocPr.h"
#include "render/pagegraphics/ZunOptimizer.h"

namespace Quiren::Tarnel::Rendering {

namespace {

int32_t LastSeparator(const String& path) {
    return std::max(path.LastIndexOf(u'/'), path.LastIndexOf(u'\\'));
}

String DirectoryOf(const String& path) {
    int32_t slash = LastSeparator(path);
    return slash < 0 ? String(u"") : path.Substring(0, slash);
}

String NameWithoutExtension(const String& path) {
    int32_t slash = LastSeparator(path);
    String name = path.Substring(slash + 1);
    int32_t dot = name.LastIndexOf(u'.');
    return dot <= 0 ? name : name.Substring(0, dot);
}

String Combine(const String& folder, const String& name) {
    if (folder.Length() == 0)
        return name;
    return folder + u'/' + name;
}

// Options of another kind (a flow format handed to a fixed-page writer by a test or a future
// converter) are read as default PDF options.
Saving::FixedPageSaveOptions& FixedOptionsOf(SaveInfo& saveInfo,
                                             Ref<Saving::FixedPageSaveOptions>& fallback) {
    if (auto* fixed = dynamic_cast<Saving::FixedPageSaveOptions*>(&saveInfo.SaveOptions()))
        return *fixed;
    fallback = MakeRef<Saving::PdfSaveOptions>();
    return *fallback;
}

}  // namespace

Ref<Saving::SaveOutputParameters> FixedPageWriterBase::SaveToStream(SaveInfo& saveInfo) {
    Ref<Saving::FixedPageSaveOptions> fallback;
    Saving::FixedPageSaveOptions& options = FixedOptionsOf(saveInfo, fallback);
    Tarnel::Document& document = saveInfo.Document();
    PageLayoutHook::BuildPageLayout(document);
    Ref<LayoutZunBuilder> builder = CreateLayoutZunBuilder(saveInfo);
    Ref<Common::DocumentInfo> info =
        CreateDocumentInfo(*document.BuiltInDocumentProperties(), document.CustomDocumentProperties(),
                           options.ExportGeneratorName(), AddCustomProperties());
    DoStartDocument(saveInfo, *info);
    bool optimize = options.OptimizeOutput();
    if (document.DocPr()->IsBookFold() && IsBookletRequired(options) && document.FirstSection())
        RenderBookletPages(*builder, document, optimize);
    else
        RenderPages(*builder, options, optimize);
    return DoEndDocument();
}

bool FixedPageWriterBase::IsBookletRequired(const Saving::FixedPageSaveOptions& options) {
    if (auto* pdf = dynamic_cast<const Saving::PdfSaveOptions*>(&options))
        return pdf->UseBookFoldPrintingSettings();
    if (auto* xps = dynamic_cast<const Saving::XpsSaveOptions*>(&options))
        return xps->UseBookFoldPrintingSettings();
    return false;
}

void FixedPageWriterBase::RenderPages(LayoutZunBuilder& builder, const Saving::FixedPageSaveOptions& options,
                                      bool optimize) {
    for (int32_t pageIndex : options.PageSet()->GetPageIndices(builder.PageCount())) {
        Ref<ZunPage> page = builder.BuildPage(pageIndex);
        RenderPage(*page, builder.Document(), optimize);
    }
}

void FixedPageWriterBase::RenderBookletPages(LayoutZunBuilder& builder, Tarnel::Document& document,
                                             bool optimize) {
    Tarnel::PageSetup& pageSetup = *document.FirstSection()->PageSetup();
    Quiren::Drawing::SizeF sheetSize = Layout::BookletCalculator::GetBookletPageSize(document);
    for (const Layout::BookletSignature& signature : Layout::BookletCalculator::GetBookletSignatures(
             builder.PageCount(), pageSetup.SheetsPerBooklet(), pageSetup.MultiplePages())) {
        Ref<ZunPage> page = builder.BuildBookletPage(signature, sheetSize, pageSetup.OtherPagesTray());
        RenderPage(*page, document, optimize);
    }
}

void FixedPageWriterBase::RenderPage(ZunPage& page, Tarnel::Document& document, bool optimize) {
    if (optimize)
        ZunOptimizer::Optimize(page, document.CompatibilityOptions()->BalanceSingleByteDoubleByteWidth());
    DoRenderPage(page);
}

Ref<LayoutZunBuilder> FixedPageWriterBase::CreateLayoutZunBuilder(SaveInfo& saveInfo) {
    return MakeRef<LayoutZunBuilder>(saveInfo.Document());
}

Ref<Common::DocumentInfo> FixedPageWriterBase::CreateDocumentInfo(
    Properties::BuiltInDocumentProperties& builtIn, Properties::DocumentPropertyCollection* custom,
    bool exportGeneratorName, bool addCustomProperties) {
    auto info = MakeRef<Common::DocumentInfo>();
    info->SetTitle(builtIn.Title());
    info->SetSubject(builtIn.Subject());
    info->SetAuthor(builtIn.Author());
    info->SetKeywords(builtIn.Keywords());
    info->SetDescription(builtIn.Comments());
    info->SetLastModifiedBy(builtIn.LastSavedBy());
    info->SetRevision(String::FromAscii(std::to_string(builtIn.RevisionNumber())));
    info->SetCategory(builtIn.Category());
    info->SetLastPrinted(builtIn.LastPrinted());
    info->SetCreationDate(builtIn.CreatedTime());
    info->SetModifiedDate(builtIn.LastSavedTime());
    info->SetCreator(builtIn.NameOfApplication());
    info->SetHyperlinkBase(builtIn.HyperlinkBase());
    if (addCustomProperties && custom) {
        for (int32_t i = 0; i < custom->Count(); ++i) {
            Ref<Properties::DocumentProperty> property = custom->Item(i);
            info->CustomProperties().Add(property->Name(), property);
        }
    }
    if (exportGeneratorName)
        info->SetGeneratorName(BuildVersionInfo::ProducerText());
    return info;
}

void FixedPageWriterBase::ResolveDefaultResourcesFolderAndAlias(String& resourcesFolder,
                                                                String& resourcesFolderAlias,
                                                                const String& fileName) {
    bool hasFileName = !fileName.IsNull() && fileName.Length() > 0;
    if ((resourcesFolder.IsNull() || resourcesFolder.Length() == 0) && hasFileName)
        resourcesFolder = Combine(DirectoryOf(fileName), NameWithoutExtension(fileName));
    if (!resourcesFolderAlias.IsNull() && resourcesFolderAlias.Length() > 0)
        return;
    if (!resourcesFolder.IsNull() && resourcesFolder.Length() > 0)
        resourcesFolderAlias = resourcesFolder;
    else if (hasFileName)
        resourcesFolderAlias = NameWithoutExtension(fileName);
}

void FixedPageWriterBase::ResolveDefaultResourcesFolderAndAlias(
    ::Quiren::Rendering::Common::ResourceOptionsCore& options, const String& fileName) {
    String folder = options.ResourcesFolderPath();
    String alias = options.ResourcesFolderAlias();
    ResolveDefaultResourcesFolderAndAlias(folder, alias, fileName);
    options.SetResourcesFolderPath(std::move(folder));
    options.SetResourcesFolderAlias(std::move(alias));
}

}  // namespace Quiren::Tarnel::Rendering
