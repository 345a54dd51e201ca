// The common run of the fixed-page writers (PDF, XPS, fixed XAML, SVG, fixed HTML, PostScript,
// PCL): for one save it has the document laid out through the pipeline's page-layout hook, makes
// the page builder, gathers the document information, then starts the output, renders the pages
// of the options' page set in the set's order (or, for a book-fold document saved with options
// that ask for it, one page per booklet sheet side) and ends the output. A writer fills in the
// three `Do...` steps.
#pragma once

#include "base/core/String.h"
#include "base/platform/DocumentInfo.h"
#include "model/document/IDocumentWriter.h"
#include "render/fixed/FixedPageOptionsCore.h"
#include "render/page_rendering/builder/LayoutZunBuilder.h"
#include "render/pagegraphics/ZunPage.h"

namespace Quiren::Tarnel::Properties {
class BuiltInDocumentProperties;
class DocumentPropertyCollection;
}  // namespace Quiren::Tarnel::Properties

namespace Quiren::Tarnel::Saving {
class FixedPageSaveOptions;
}

namespace Quiren::Tarnel::Rendering {

class FixedPageWriterBase : public IDocumentWriter {
public:
    // The save's options are the caller's fixed-page options, or a default PDF options object when
    // the caller's options are of another kind. Each page goes through the page-graphics
    // optimiser first when the options ask for optimised output.
    Ref<Saving::SaveOutputParameters> SaveToStream(SaveInfo& saveInfo) final;

    // Whether the options call for booklet sheets on a book-fold document: PDF or XPS options with
    // `UseBookFoldPrintingSettings` set.
    [[nodiscard]] static bool IsBookletRequired(const Saving::FixedPageSaveOptions& options);

    // The document information of the properties: Description from Comments, LastModifiedBy from
    // LastSavedBy, the revision number as decimal text, Creator from NameOfApplication; every
    // custom property (as its `DocumentProperty`) when `addCustomProperties`; the producer text as
    // `GeneratorName` only when `exportGeneratorName`.
    [[nodiscard]] static Ref<Common::DocumentInfo> CreateDocumentInfo(
        Properties::BuiltInDocumentProperties& builtIn, Properties::DocumentPropertyCollection* custom,
        bool exportGeneratorName, bool addCustomProperties);

    // With no resources folder and a file name, the folder becomes the file's folder joined with
    // its name without extension; with no alias, the alias becomes the folder when that has
    // characters, else the file name without extension when there is a file name.
    static void ResolveDefaultResourcesFolderAndAlias(String& resourcesFolder, String& resourcesFolderAlias,
                                                      const String& fileName);
    // The same on a writer's options, written back to them.
    static void ResolveDefaultResourcesFolderAndAlias(
        ::Quiren::Rendering::Common::ResourceOptionsCore& options, const String& fileName);

protected:
    // Whether custom document properties go into the document information.
    [[nodiscard]] virtual bool AddCustomProperties() const { return false; }
    [[nodiscard]] virtual Ref<LayoutZunBuilder> CreateLayoutZunBuilder(SaveInfo& saveInfo);
    virtual void DoStartDocument(SaveInfo& saveInfo, Common::DocumentInfo& documentInfo) = 0;
    virtual void DoRenderPage(ZunPage& page) = 0;
    // Never null.
    [[nodiscard]] virtual Ref<Saving::SaveOutputParameters> DoEndDocument() = 0;

private:
    // The document's pages grouped into booklet signatures by the first section's sheets per
    // booklet and multiple-pages setting, each rendered as one sheet side of the booklet size from
    // the first section's other-pages tray.
    void RenderBookletPages(LayoutZunBuilder& builder, Tarnel::Document& document, bool optimize);
    void RenderPages(LayoutZunBuilder& builder, const Saving::FixedPageSaveOptions& options, bool optimize);
    // Through the optimiser when asked, then to DoRenderPage.
    void RenderPage(ZunPage& page, Tarnel::Document& document, bool optimize);
};

}  // namespace Quiren::Tarnel::Rendering
