// Reads a package's glossary part (building blocks under "w:glossaryDocument") into the main
// document's glossary document. The glossary is a document of its own: its related parts (fonts,
// settings, styles, numbering, people, comments, notes) are read by the shared part readers into
// the glossary document, and the content of each building block by the same element readers as a
// main body. A glossary part's own glossary relationship is never followed.
#pragma once

#include <memory>

#include "formats/docx/reader/DocxDocumentReader.h"

namespace Quiren::Tarnel::BuildingBlocks {
class BuildingBlock;
class GlossaryDocument;
}  // namespace Quiren::Tarnel::BuildingBlocks

namespace Quiren::Tarnel::Docx {

class DocxGlossaryReader final : public DocxDocumentReader {
public:
    // `glossary` must know its main document.
    DocxGlossaryReader(OpcPackaging::OpcPackageBase& package, OpcPackaging::OpcPackagePart& part,
                       BuildingBlocks::GlossaryDocument& glossary, Ref<Loading::LoadOptions> loadOptions,
                       Ref<Saving::OoxmlComplianceInfo> complianceInfo,
                       WordML::NrxStoryReaderBase& storyReader, WordML::NrxSectPrReaderBase& sectPrReader);

    // When the entry `mainReader` reads relates to a glossary entry, gives its document a new
    // glossary document and reads that entry into it. A relationship back to the reader's own entry
    // is ignored.
    // A "w:guid" that is no GUID raises FormatException.
    static void ReadFromMain(DocxDocumentReader& mainReader);

protected:
    // DocxDocumentReader: the root with its background and building blocks.
    void DoRead() override;

private:
    void ReadDocParts();
    void ReadDocPart();
    void ReadDocPartPr(BuildingBlocks::BuildingBlock& block);
    void ReadCategory(BuildingBlocks::BuildingBlock& block);
    void ReadTypes(BuildingBlocks::BuildingBlock& block);
    void ReadBehaviors(BuildingBlocks::BuildingBlock& block);

    BuildingBlocks::GlossaryDocument& glossary_;
};

}  // namespace Quiren::Tarnel::Docx
