// Writes the saved document's glossary document as the glossary part ("glossary/document.xml"
// below the main part): one "w:docPart" per building block, with its properties and its sections
// as a body. The part gets its own styles, numbering, settings, font table and other related parts
// from the shared document writer.
#pragma once

#include "formats/docx/writer/DocxDocumentWriter.h"

namespace Quiren::Tarnel::BuildingBlocks {
class BuildingBlock;
class GlossaryDocument;
}  // namespace Quiren::Tarnel::BuildingBlocks

namespace Quiren::Tarnel::Docx {

class DocxGlossaryWriter final : public DocxDocumentWriter {
public:
    static constexpr char16_t kContentType[] =
        u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml";

    // `mainPart` is the saved document's part, which the glossary part relates from.
    DocxGlossaryWriter(DocxWriter& writer, BuildingBlocks::GlossaryDocument& glossary,
                       OpcPackaging::OpcPackagePart& mainPart);

    // Writes the glossary of the document `mainWriter` writes, when it has one with any child.
    static void WriteFromMain(DocxDocumentWriter& mainWriter);

    // DocumentVisitor: the whole block, its children included.
    VisitorAction VisitBuildingBlockStart(BuildingBlocks::BuildingBlock* block) override;

protected:
    // DocxDocumentWriter:
    OpcPackaging::OpcPackagePart* DoCreateDocumentPart() override;
    void DoWrite() override;

private:
    void WriteDocPartPr(const BuildingBlocks::BuildingBlock& block);

    BuildingBlocks::GlossaryDocument& glossary_;
    OpcPackaging::OpcPackagePart& mainDocumentPart_;
};

}  // namespace Quiren::Tarnel::Docx
