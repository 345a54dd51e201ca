#include "formats/docx/writer/DocxGlossaryWriter.h"

#include "base/core/Guid.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/DocxBuildingBlockEnum.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"

namespace Quiren::Tarnel::Docx {

using BuildingBlocks::BuildingBlock;
using BuildingBlocks::BuildingBlockType;
using BuildingBlocks::GlossaryDocument;

DocxGlossaryWriter::DocxGlossaryWriter(DocxWriter& writer, GlossaryDocument& glossary,
                                       OpcPackaging::OpcPackagePart& mainPart)
    : DocxDocumentWriter(writer, glossary), glossary_(glossary), mainDocumentPart_(mainPart) {}

void DocxGlossaryWriter::WriteFromMain(DocxDocumentWriter& mainWriter) {
    GlossaryDocument* glossary = mainWriter.Writer().SaveInfo().Document().GlossaryDocument();
    if (!glossary || !glossary->HasChildNodes() || !mainWriter.DocumentPart())
        return;
    DocxGlossaryWriter(mainWriter.Writer(), *glossary, *mainWriter.DocumentPart()).Write();
}

OpcPackaging::OpcPackagePart* DocxGlossaryWriter::DoCreateDocumentPart() {
    return Writer().Package().CreateChildPart(&mainDocumentPart_, u"glossary/document.xml", kContentType,
                                              RelTypes().GlossaryDocument());
}

void DocxGlossaryWriter::DoWrite() {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartDocumentWithStandardNamespaces(u"w:glossaryDocument");
    builder.StartElement(u"w:docParts");
    glossary_.Accept(*this);
    builder.EndElement();
    builder.EndDocument();
}

VisitorAction DocxGlossaryWriter::VisitBuildingBlockStart(BuildingBlock* block) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:docPart");
    WriteDocPartPr(*block);
    builder.StartElement(u"w:docPartBody");
    ResetBookmarkIds();
    WriteSectionsOf(*block);
    builder.EndElement();
    builder.EndElement();
    return VisitorAction::SkipThisNode;
}

void DocxGlossaryWriter::WriteDocPartPr(const BuildingBlock& block) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:docPartPr");

    builder.StartElement(u"w:name");
    if (block.Decorated())
        builder.WriteAttributeString(u"w:decorated", u"1");
    if (!block.Name().IsEmpty())
        builder.WriteAttributeString(u"w:val", block.Name());
    builder.EndElement();

    builder.WriteVal(u"w:style", block.Style());

    builder.StartElement(u"w:category");
    builder.WriteVal(u"w:name", block.Category());
    builder.WriteVal(u"w:gallery", DocxBuildingBlockEnum::GalleryToXml(block.Gallery()));
    builder.EndElement();

    if (block.Type() != BuildingBlockType::None) {
        builder.StartElement(u"w:types");
        if (block.Type() == BuildingBlockType::All)
            builder.WriteAttributeString(u"w:all", u"1");
        else
            builder.WriteVal(u"w:type", DocxBuildingBlockEnum::TypeToXml(block.Type()));
        builder.EndElement();
    }

    builder.StartElement(u"w:behaviors");
    // A value outside the named ones is written as the default.
    const String behavior = DocxBuildingBlockEnum::BehaviorToXml(block.Behavior());
    builder.WriteVal(u"w:behavior", behavior.IsEmpty() ? String(u"content") : behavior);
    builder.EndElement();

    builder.WriteVal(u"w:description", block.Description());

    if (block.Guid() != Quiren::Guid::Empty())
        builder.WriteVal(u"w:guid", block.Guid().ToString(u'B', GuidCase::Upper));

    builder.EndElement();
}

}  // namespace Quiren::Tarnel::Docx
