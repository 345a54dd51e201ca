#include "formats/docx/reader/DocxGlossaryReader.h"

#include "base/core/Guid.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/DocxBuildingBlockEnum.h"
#include "formats/docx/reader/DocxBackgroundReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxXmlReader.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"

namespace Quiren::Tarnel::Docx {

using BuildingBlocks::BuildingBlock;
using BuildingBlocks::BuildingBlockType;
using BuildingBlocks::GlossaryDocument;

DocxGlossaryReader::DocxGlossaryReader(OpcPackaging::OpcPackageBase& package,
                                       OpcPackaging::OpcPackagePart& part, GlossaryDocument& glossary,
                                       Ref<Loading::LoadOptions> loadOptions,
                                       Ref<Saving::OoxmlComplianceInfo> complianceInfo,
                                       WordML::NrxStoryReaderBase& storyReader,
                                       WordML::NrxSectPrReaderBase& sectPrReader)
    : DocxDocumentReader(package, part, glossary, *glossary.MainDocument(), std::move(loadOptions),
                         std::move(complianceInfo), storyReader, sectPrReader),
      glossary_(glossary) {}

void DocxGlossaryReader::ReadFromMain(DocxDocumentReader& mainReader) {
    OpcPackaging::OpcPackagePart* part = mainReader.Package().GetPartByRelationshipType(
        &mainReader.DocumentPart(), mainReader.RelTypes().GlossaryDocument());
    if (!part || part == &mainReader.DocumentPart())
        return;
    // The glossary knows its main document while it is read (styles and compliance follow it), but
    // is kept by it only once read: a failed load then leaves nothing behind.
    auto glossary = MakeRef<GlossaryDocument>();
    glossary->SetMainDocument(&mainReader.LoadedDocument());
    {
        std::unique_ptr<DocxGlossaryReader> reader = DocxReaderFactory::CreateGlossaryReader(
            mainReader.Package(), *part, *glossary, mainReader.SharedLoadOptions(),
            Ref<Saving::OoxmlComplianceInfo>(mainReader.ComplianceInfo()));
        reader->Read();
    }
    mainReader.LoadedDocument().SetGlossaryDocument(glossary);
}

void DocxGlossaryReader::DoRead() {
    DocxXmlReader& xml = CurrentReader();
    const String root = xml.LocalName();
    while (xml.ReadChild(root)) {
        const String local = xml.LocalName();
        if (local == u"background")
            DocxBackgroundReader::Read(*this);
        else if (local == u"docParts")
            ReadDocParts();
        else
            xml.IgnoreElement();
    }
    ResolveMarkup();
    // The blocks were appended without tree events.
    glossary_.InvalidateNameIndex();
}

void DocxGlossaryReader::ReadDocParts() {
    DocxXmlReader& xml = CurrentReader();
    while (xml.ReadChild(String(u"docParts"))) {
        if (xml.LocalName() == u"docPart")
            ReadDocPart();
        else
            xml.IgnoreElementNoWarn();
    }
}

void DocxGlossaryReader::ReadDocPart() {
    auto block = MakeRef<BuildingBlock>(&glossary_);
    AddAndPushContainer(block);
    // Each block's body ends with its own section properties; none carry over from the last block.
    GlobalSectPr().Clear();
    DocxXmlReader& xml = CurrentReader();
    while (xml.ReadChild(String(u"docPart"))) {
        const String local = xml.LocalName();
        if (local == u"docPartPr") {
            ReadDocPartPr(*block);
        } else if (local == u"docPartBody") {
            ReadBody();
            EndSection();
        } else {
            xml.IgnoreElementNoWarn();
        }
    }
    PopContainer(NodeType::BuildingBlock);
}

void DocxGlossaryReader::ReadDocPartPr(BuildingBlock& block) {
    DocxXmlReader& xml = CurrentReader();
    while (xml.ReadChild(String(u"docPartPr"))) {
        const String local = xml.LocalName();
        if (local == u"name") {
            block.SetNameSafe(xml.ReadVal());
            if (const String decorated = xml.ReadAttribute(u"decorated", String()); !decorated.IsNull())
                block.SetDecorated(WordML::NrxXmlReader::XmlToBool(decorated));
            xml.IgnoreElementNoWarn();
        } else if (local == u"style") {
            block.SetStyle(xml.ReadValToEnd());
        } else if (local == u"category") {
            ReadCategory(block);
        } else if (local == u"types") {
            ReadTypes(block);
        } else if (local == u"behaviors") {
            ReadBehaviors(block);
        } else if (local == u"description") {
            block.SetDescription(xml.ReadValToEnd());
        } else if (local == u"guid") {
            block.SetGuid(Quiren::Guid::Parse(xml.ReadValToEnd()));
        } else {
            xml.IgnoreElementNoWarn();
        }
    }
}

void DocxGlossaryReader::ReadCategory(BuildingBlock& block) {
    DocxXmlReader& xml = CurrentReader();
    while (xml.ReadChild(String(u"category"))) {
        const String local = xml.LocalName();
        if (local == u"name")
            block.SetCategorySafe(xml.ReadValToEnd());
        else if (local == u"gallery")
            block.SetGallery(DocxBuildingBlockEnum::XmlToGallery(xml.ReadValToEnd()));
        else
            xml.IgnoreElementNoWarn();
    }
}

void DocxGlossaryReader::ReadTypes(BuildingBlock& block) {
    DocxXmlReader& xml = CurrentReader();
    const String all = xml.ReadAttribute(u"all", String());
    while (xml.ReadChild(String(u"types"))) {
        if (xml.LocalName() == u"type")
            block.SetType(DocxBuildingBlockEnum::XmlToType(xml.ReadValToEnd()));
        else
            xml.IgnoreElementNoWarn();
    }
    if (!all.IsNull() && WordML::NrxXmlReader::XmlToBool(all))
        block.SetType(BuildingBlockType::All);
}

void DocxGlossaryReader::ReadBehaviors(BuildingBlock& block) {
    DocxXmlReader& xml = CurrentReader();
    while (xml.ReadChild(String(u"behaviors"))) {
        if (xml.LocalName() == u"behavior")
            block.SetBehavior(DocxBuildingBlockEnum::XmlToBehavior(xml.ReadValToEnd()));
        else
            xml.IgnoreElementNoWarn();
    }
}

}  // namespace Quiren::Tarnel::Docx
