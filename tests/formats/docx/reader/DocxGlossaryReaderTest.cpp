// The glossary part of a package: its building blocks, their properties and bodies, the parts it
// relates to, and what a hostile package cannot make it do.
#include "formats/docx/reader/DocxGlossaryReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using BuildingBlocks::BuildingBlock;
using BuildingBlocks::BuildingBlockBehavior;
using BuildingBlocks::BuildingBlockGallery;
using BuildingBlocks::BuildingBlockType;
using BuildingBlocks::GlossaryDocument;

constexpr char kGlossaryPart[] = "word/glossary/document.xml";
constexpr char kGlossaryContentType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml";

// A package whose main part holds `body` and relates to a glossary part holding `docParts`
// (inside "w:docParts").
Testing::DocxTestPackage GlossaryPackage(const std::string& docParts, const std::string& body = "<w:p/>") {
    Testing::DocxTestPackage package(Testing::DocxTestDocument(body));
    package.AddPart(kGlossaryPart, kGlossaryContentType, Testing::DocxTestRelType("glossaryDocument"),
                    Testing::DocxTestXml("w:glossaryDocument", "<w:docParts>" + docParts + "</w:docParts>"));
    return package;
}

Ref<Document> Load(const Testing::DocxTestPackage& package) {
    return MakeRef<Document>(package.Save().Get(), MakeRef<Loading::LoadOptions>().Get());
}

BuildingBlock* BlockAt(Document& document, int32_t index) {
    GlossaryDocument* glossary = document.GlossaryDocument();
    return glossary ? glossary->GetBuildingBlock(index, false) : nullptr;
}

std::string Utf8(const String& text) {
    return text.ToUtf8();
}

TEST(DocxGlossaryReaderTest, ADocPartWithoutPropertiesHasTheDefaults) {
    auto doc = Load(GlossaryPackage("<w:docPart><w:docPartBody><w:p/></w:docPartBody></w:docPart>"));
    BuildingBlock* block = BlockAt(*doc, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Utf8(block->Name()), "(Empty Name)");
    EXPECT_EQ(Utf8(block->Category()), "(Empty Category)");
    EXPECT_EQ(block->Gallery(), BuildingBlockGallery::All);
    EXPECT_EQ(block->Type(), BuildingBlockType::None);
    EXPECT_EQ(block->Behavior(), BuildingBlockBehavior::Content);
    EXPECT_FALSE(block->Decorated());
    EXPECT_EQ(block->Guid(), Quiren::Guid::Empty());
    EXPECT_EQ(doc->GlossaryDocument()->MainDocument(), doc.Get());
}

TEST(DocxGlossaryReaderTest, ReadsEveryProperty) {
    auto doc = Load(GlossaryPackage(
        "<w:docPart><w:docPartPr>"
        "<w:name w:val=\"Sig\" w:decorated=\"on\"/><w:style w:val=\"Quote\"/>"
        "<w:category><w:name w:val=\"Letters\"/><w:gallery w:val=\"docParts\"/><w:x/></w:category>"
        "<w:types><w:type w:val=\"autoExp\"/><w:type w:val=\"formFld\"/></w:types>"
        "<w:behaviors><w:behavior w:val=\"pg\"/><w:behavior w:val=\"p\"/></w:behaviors>"
        "<w:description w:val=\"closing\"/><w:guid w:val=\"{6F1A2B3C-4D5E-4F60-8172-93A4B5C6D7E8}\"/>"
        "<w:unknown/></w:docPartPr><w:docPartBody><w:p/></w:docPartBody></w:docPart>"));
    BuildingBlock* block = BlockAt(*doc, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Utf8(block->Name()), "Sig");
    EXPECT_TRUE(block->Decorated());
    EXPECT_EQ(Utf8(block->Style()), "Quote");
    EXPECT_EQ(Utf8(block->Category()), "Letters");
    EXPECT_EQ(block->Gallery(), BuildingBlockGallery::QuickParts);
    EXPECT_EQ(block->Type(), BuildingBlockType::FormFieldHelpText);  // the last one wins
    EXPECT_EQ(block->Behavior(), BuildingBlockBehavior::Paragraph);  // the last one wins
    EXPECT_EQ(Utf8(block->Description()), "closing");
    EXPECT_EQ(block->Guid(), Quiren::Guid::Parse(u"6f1a2b3c-4d5e-4f60-8172-93a4b5c6d7e8"));
}

TEST(DocxGlossaryReaderTest, TokensAndEmptyValues) {
    struct Row {
        const char* label;
        std::string pr;
        BuildingBlockGallery gallery;
        BuildingBlockType type;
        const char* name;
    };
    const Row rows[] = {
        {"all with bbPlcHdr", "<w:types w:all=\"1\"><w:type w:val=\"bbPlcHdr\"/></w:types>",
         BuildingBlockGallery::All, BuildingBlockType::All, "(Empty Name)"},
        {"all off", "<w:types w:all=\"false\"><w:type w:val=\"bbPlcHdr\"/></w:types>",
         BuildingBlockGallery::All, BuildingBlockType::StructuredDocumentTagPlaceholderText, "(Empty Name)"},
        {"placeholder gallery", "<w:category><w:gallery w:val=\"placeholder\"/></w:category>",
         BuildingBlockGallery::StructuredDocumentTagPlaceholderText, BuildingBlockType::None, "(Empty Name)"},
        {"last gallery token", "<w:category><w:gallery w:val=\"watermarks\"/></w:category>",
         BuildingBlockGallery::Watermarks, BuildingBlockType::None, "(Empty Name)"},
        {"unknown tokens",
         "<w:category><w:gallery w:val=\"nope\"/></w:category><w:types><w:type w:val=\"x\"/></w:types>",
         BuildingBlockGallery::All, BuildingBlockType::None, "(Empty Name)"},
        {"empty name", "<w:name w:val=\"\"/><w:category><w:name w:val=\"\"/></w:category>",
         BuildingBlockGallery::All, BuildingBlockType::None, "(Empty Name)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto doc = Load(GlossaryPackage("<w:docPart><w:docPartPr>" + row.pr + "</w:docPartPr></w:docPart>"));
        BuildingBlock* block = BlockAt(*doc, 0);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Gallery(), row.gallery);
        EXPECT_EQ(block->Type(), row.type);
        EXPECT_EQ(Utf8(block->Name()), row.name);
        EXPECT_EQ(Utf8(block->Category()), "(Empty Category)");
    }
}

TEST(DocxGlossaryReaderTest, ABodyWithTwoSectionsGivesTwoSectionsAndContentStaysInItsBlock) {
    auto doc = Load(GlossaryPackage(
        "<w:docPart><w:docPartPr><w:name w:val=\"A\"/></w:docPartPr><w:docPartBody>"
        "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>one</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>two</w:t></w:r></w:p><w:sectPr><w:pgSz w:w=\"5000\" w:h=\"6000\"/></w:sectPr>"
        "</w:docPartBody></w:docPart>"
        "<w:docPart><w:docPartPr><w:name w:val=\"B\"/></w:docPartPr>"
        "<w:docPartBody><w:p><w:r><w:t>three</w:t></w:r></w:p></w:docPartBody></w:docPart>"
        "<w:other/>"));
    GlossaryDocument* glossary = doc->GlossaryDocument();
    ASSERT_NE(glossary, nullptr);
    ASSERT_EQ(glossary->GetChildNodes(NodeType::BuildingBlock, false)->Count(), 2);
    BuildingBlock* first = BlockAt(*doc, 0);
    BuildingBlock* second = BlockAt(*doc, 1);
    EXPECT_EQ(first->GetChildNodes(NodeType::Section, false)->Count(), 2);
    EXPECT_EQ(Utf8(first->GetText()), "one\ftwo\f");
    auto* last = static_cast<Section*>(first->LastChild());
    EXPECT_EQ(last->SectPr()->PageWidth(), 5000);
    EXPECT_EQ(second->GetChildNodes(NodeType::Section, false)->Count(), 1);
    EXPECT_EQ(Utf8(second->GetText()), "three\f");
    // The second block's section does not take the first block's page size.
    EXPECT_NE(static_cast<Section*>(second->FirstChild())->SectPr()->PageWidth(), 5000);
    // The main document keeps its own body.
    EXPECT_EQ(doc->GetChildNodes(NodeType::Section, false)->Count(), 1);
}

TEST(DocxGlossaryReaderTest, TheGlossaryReadsItsOwnStylesPart) {
    Testing::DocxTestPackage package = GlossaryPackage(
        "<w:docPart><w:docPartBody><w:p><w:pPr><w:pStyle w:val=\"GlossOnly\"/></w:pPr></w:p>"
        "</w:docPartBody></w:docPart>");
    package.AddPart("word/glossary/styles.xml",
                    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml",
                    Testing::DocxTestRelType("styles"),
                    Testing::DocxTestXml("w:styles",
                                         "<w:style w:type=\"paragraph\" w:styleId=\"GlossOnly\">"
                                         "<w:name w:val=\"Gloss Only\"/></w:style>"),
                    kGlossaryPart);
    auto doc = Load(package);
    ASSERT_NE(doc->GlossaryDocument(), nullptr);
    EXPECT_NE(doc->GlossaryDocument()->Styles()->GetByName(u"Gloss Only"), nullptr);
    EXPECT_EQ(doc->Styles()->GetByName(u"Gloss Only"), nullptr);
}

TEST(DocxGlossaryReaderTest, AWord2010ControlInABlockMarksTheMainDocument) {
    auto doc = Load(GlossaryPackage(
        "<w:docPart><w:docPartBody><w:sdt><w:sdtPr><w:id w:val=\"5\"/>"
        "<w14:checkbox xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\"/></w:sdtPr>"
        "<w:sdtContent><w:p/></w:sdtContent></w:sdt></w:docPartBody></w:docPart>"));
    ASSERT_NE(doc->ComplianceInfo(), nullptr);
    EXPECT_TRUE(doc->ComplianceInfo()->IsDocxExtensions());
    EXPECT_NE(BlockAt(*doc, 0)->GetSdt(0, true), nullptr);
}

TEST(DocxGlossaryReaderTest, APlaceholderNameFindsItsBlock) {
    auto doc = Load(GlossaryPackage(
        "<w:docPart><w:docPartPr><w:name w:val=\"Other\"/></w:docPartPr></w:docPart>"
        "<w:docPart><w:docPartPr><w:name w:val=\"DefaultPlaceholder_1\"/></w:docPartPr></w:docPart>",
        "<w:sdt><w:sdtPr><w:placeholder><w:docPart w:val=\"DefaultPlaceholder_1\"/></w:placeholder>"
        "</w:sdtPr><w:sdtContent><w:p/></w:sdtContent></w:sdt>"
        "<w:sdt><w:sdtPr><w:placeholder><w:docPart w:val=\"Missing\"/></w:placeholder>"
        "</w:sdtPr><w:sdtContent><w:p/></w:sdtContent></w:sdt>"));
    EXPECT_EQ(doc->GetSdt(0, true)->Placeholder(), BlockAt(*doc, 1));
    EXPECT_EQ(doc->GetSdt(1, true)->Placeholder(), nullptr);
    EXPECT_EQ(Utf8(doc->GetSdt(1, true)->PlaceholderName()), "Missing");
}

TEST(DocxGlossaryReaderTest, NoRelationshipGivesNoGlossary) {
    auto doc = Load(Testing::DocxTestPackage(Testing::DocxTestDocument("<w:p/>")));
    EXPECT_EQ(doc->GlossaryDocument(), nullptr);
}

TEST(DocxGlossaryReaderTest, AGuidThatIsNoGuidFailsTheLoad) {
    EXPECT_THROW((void)Load(GlossaryPackage(
                     "<w:docPart><w:docPartPr><w:guid w:val=\"not-a-guid\"/></w:docPartPr></w:docPart>")),
                 FileCorruptedException);
}

TEST(DocxGlossaryReaderTest, AGlossaryRelatingToAnotherGlossaryIsNotFollowed) {
    Testing::DocxTestPackage package =
        GlossaryPackage("<w:docPart><w:docPartPr><w:name w:val=\"outer\"/></w:docPartPr></w:docPart>");
    // The glossary relates to a second glossary, and that one back to the first.
    package.AddPart("word/glossary/glossary/document.xml", kGlossaryContentType,
                    Testing::DocxTestRelType("glossaryDocument"),
                    Testing::DocxTestXml("w:glossaryDocument",
                                         "<w:docParts><w:docPart><w:docPartPr><w:name w:val=\"inner\"/>"
                                         "</w:docPartPr></w:docPart></w:docParts>"),
                    kGlossaryPart);
    package.Relate("word/glossary/glossary/document.xml", "rId1",
                   Testing::DocxTestRelType("glossaryDocument"), "/word/glossary/document.xml");
    auto doc = Load(package);
    GlossaryDocument* glossary = doc->GlossaryDocument();
    ASSERT_NE(glossary, nullptr);
    ASSERT_EQ(glossary->GetChildNodes(NodeType::BuildingBlock, true)->Count(), 1);
    EXPECT_EQ(Utf8(BlockAt(*doc, 0)->Name()), "outer");
}

TEST(DocxGlossaryReaderTest, AGlossaryRelationshipToTheMainPartItselfIsIgnored) {
    Testing::DocxTestPackage package(Testing::DocxTestDocument("<w:p><w:r><w:t>main</w:t></w:r></w:p>"));
    package.Relate(Testing::kDocxTestMainPart, "rId9", Testing::DocxTestRelType("glossaryDocument"),
                   "document.xml");
    auto doc = Load(package);
    EXPECT_EQ(doc->GlossaryDocument(), nullptr);
    EXPECT_EQ(Utf8(doc->GetText()), "main\f");
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
