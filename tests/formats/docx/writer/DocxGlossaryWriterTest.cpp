// The glossary part as a save writes it, its way back through the reader, and what independent
// programs make of the package.
#include "formats/docx/writer/DocxGlossaryWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/core/MemoryStream.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "tests/JudgeProcess.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using BuildingBlocks::BuildingBlock;
using BuildingBlocks::BuildingBlockBehavior;
using BuildingBlocks::BuildingBlockGallery;
using BuildingBlocks::BuildingBlockType;
using BuildingBlocks::GlossaryDocument;

constexpr char16_t kGlossaryEntry[] = u"/word/glossary/document.xml";

bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// A main document with one empty paragraph and a glossary kept by it.
struct GlossaryFixture {
    Ref<Document> document = MakeRef<Document>();
    Ref<GlossaryDocument> glossary = MakeRef<GlossaryDocument>();

    GlossaryFixture() { document->SetGlossaryDocument(glossary); }

    // A block holding one section whose body holds one paragraph per text.
    BuildingBlock& AddBlock(std::initializer_list<const char16_t*> texts) {
        auto block = MakeRef<BuildingBlock>(glossary.Get());
        glossary->AppendChild(block);
        auto section = MakeRef<Section>(glossary.Get());
        block->AppendChild(section);
        auto body = MakeRef<Tarnel::Body>(glossary.Get());
        section->AppendChild(body);
        for (const char16_t* text : texts) {
            auto paragraph = MakeRef<Paragraph>(glossary.Get());
            body->AppendChild(paragraph);
            paragraph->AppendChild(MakeRef<Tarnel::Run>(glossary.Get(), String(std::u16string_view(text))));
        }
        return *block;
    }

    Ref<MemoryStream> Save(
        Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Iso29500_2008_Transitional) {
        auto stream = MemoryStream::Create();
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        options->SetCompliance(compliance);
        document->Save(stream.Get(), options.Get());
        stream->SetPosition(0);
        return stream;
    }
};

Ref<Document> Reload(MemoryStream& saved) {
    saved.SetPosition(0);
    return MakeRef<Document>(&saved, MakeRef<Loading::LoadOptions>().Get());
}

TEST(DocxGlossaryWriterTest, DefaultPropertiesAreWrittenInFull) {
    GlossaryFixture fixture;
    fixture.AddBlock({u"text"});
    Ref<MemoryStream> saved = fixture.Save();
    const std::string xml = Testing::DocxTestEntryText(*saved, kGlossaryEntry, true);
    EXPECT_TRUE(Has(xml, "<w:glossaryDocument ")) << xml;
    EXPECT_TRUE(Has(xml,
                    "<w:docParts><w:docPart><w:docPartPr><w:name w:val=\"(Empty Name)\"/>"
                    "<w:category><w:name w:val=\"(Empty Category)\"/><w:gallery w:val=\"any\"/></w:category>"
                    "<w:behaviors><w:behavior w:val=\"content\"/></w:behaviors></w:docPartPr>"
                    "<w:docPartBody><w:p>"))
        << xml;
    EXPECT_FALSE(Has(xml, "w:types")) << xml;
    EXPECT_FALSE(Has(xml, "w:guid")) << xml;
    EXPECT_FALSE(Has(xml, "w:background")) << xml;
    EXPECT_TRUE(Has(xml, "<w:t>text</w:t>")) << xml;
    EXPECT_TRUE(Has(xml, "<w:sectPr")) << xml;
    // Related from the main part, with its content type, and with related parts of its own.
    EXPECT_TRUE(Has(Testing::DocxTestEntryText(*saved, u"/word/_rels/document.xml.rels"),
                    "relationships/glossaryDocument\" Target=\"glossary/document.xml\""));
    EXPECT_TRUE(Has(Testing::DocxTestEntryText(*saved, u"/[Content_Types].xml"),
                    "PartName=\"/word/glossary/document.xml\" "
                    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document."
                    "glossary+xml\""));
    const std::string rels = Testing::DocxTestEntryText(*saved, u"/word/glossary/_rels/document.xml.rels");
    EXPECT_TRUE(Has(rels, "Target=\"styles.xml\"")) << rels;
    EXPECT_TRUE(Has(rels, "Target=\"settings.xml\"")) << rels;
    EXPECT_FALSE(Has(rels, "theme")) << rels;
    EXPECT_FALSE(Has(rels, "glossaryDocument")) << rels;
    EXPECT_TRUE(Has(Testing::DocxTestEntryText(*saved, u"/word/glossary/styles.xml"), "<w:styles"));
}

TEST(DocxGlossaryWriterTest, SetPropertiesAreWrittenInOrder) {
    GlossaryFixture fixture;
    BuildingBlock& block = fixture.AddBlock({u"x"});
    block.SetName(u"Sig");
    block.SetDecorated(true);
    block.SetStyle(u"Quote");
    block.SetCategory(u"Letters");
    block.SetGallery(BuildingBlockGallery::CustomPageNumberAtMargin);
    block.SetType(BuildingBlockType::StructuredDocumentTagPlaceholderText);
    block.SetBehavior(BuildingBlockBehavior::Page);
    block.SetDescription(u"closing");
    block.SetGuid(Quiren::Guid::Parse(u"6f1a2b3c-4d5e-4f60-8172-93a4b5c6d7e8"));
    BuildingBlock& all = fixture.AddBlock({u"y"});
    all.SetType(BuildingBlockType::All);
    const std::string xml = Testing::DocxTestEntryText(*fixture.Save(), kGlossaryEntry, true);
    EXPECT_TRUE(
        Has(xml,
            "<w:docPartPr><w:name w:decorated=\"1\" w:val=\"Sig\"/><w:style w:val=\"Quote\"/>"
            "<w:category><w:name w:val=\"Letters\"/><w:gallery w:val=\"custPgNumMargins\"/></w:category>"
            "<w:types><w:type w:val=\"bbPlcHdr\"/></w:types>"
            "<w:behaviors><w:behavior w:val=\"pg\"/></w:behaviors><w:description w:val=\"closing\"/>"
            "<w:guid w:val=\"{6F1A2B3C-4D5E-4F60-8172-93A4B5C6D7E8}\"/></w:docPartPr>"))
        << xml;
    EXPECT_TRUE(Has(xml, "<w:types w:all=\"1\"/>")) << xml;
}

TEST(DocxGlossaryWriterTest, AGlossaryWithoutBlocksWritesNoPart) {
    GlossaryFixture fixture;
    Ref<MemoryStream> saved = fixture.Save();
    EXPECT_EQ(Testing::DocxTestEntryText(*saved, kGlossaryEntry), "");
    EXPECT_FALSE(
        Has(Testing::DocxTestEntryText(*saved, u"/word/_rels/document.xml.rels"), "glossaryDocument"));
}

TEST(DocxGlossaryWriterTest, RoundTripKeepsBlocksAndTheirContent) {
    GlossaryFixture fixture;
    BuildingBlock& first = fixture.AddBlock({u"Dear Sir", u"Regards"});
    first.SetName(u"Letter");
    first.SetCategory(u"General");
    first.SetGallery(BuildingBlockGallery::AutoText);
    first.SetType(BuildingBlockType::All);
    BuildingBlock& second = fixture.AddBlock({u"Page one"});
    second.SetName(u"Cover");
    second.SetCategory(u"Built-In");
    second.SetGallery(BuildingBlockGallery::CoverPage);
    second.SetBehavior(BuildingBlockBehavior::Paragraph);
    Ref<MemoryStream> saved = fixture.Save();
    Ref<Document> back = Reload(*saved);
    GlossaryDocument* glossary = back->GlossaryDocument();
    ASSERT_NE(glossary, nullptr);
    BuildingBlock* one = glossary->GetBuildingBlock(0, false);
    BuildingBlock* two = glossary->GetBuildingBlock(1, false);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(glossary->GetBuildingBlock(2, false), nullptr);
    EXPECT_EQ(one->Name().ToUtf8(), "Letter");
    EXPECT_EQ(one->Category().ToUtf8(), "General");
    EXPECT_EQ(one->Gallery(), BuildingBlockGallery::AutoText);
    EXPECT_EQ(one->Type(), BuildingBlockType::All);
    EXPECT_EQ(one->GetText().ToUtf8(), "Dear Sir\rRegards\f");
    EXPECT_EQ(two->Name().ToUtf8(), "Cover");
    EXPECT_EQ(two->Category().ToUtf8(), "Built-In");
    EXPECT_EQ(two->Gallery(), BuildingBlockGallery::CoverPage);
    EXPECT_EQ(two->Behavior(), BuildingBlockBehavior::Paragraph);
    EXPECT_EQ(two->GetText().ToUtf8(), "Page one\f");
    // And the second save writes the same glossary part again.
    EXPECT_EQ(Testing::DocxTestEntryText(*saved, kGlossaryEntry),
              Testing::DocxTestEntryText(
                  *[&] {
                      auto again = MemoryStream::Create();
                      back->Save(again.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
                      return again;
                  }(),
                  kGlossaryEntry));
}

TEST(DocxGlossaryWriterTest, BookmarkIdsStartAgainInEachBlock) {
    GlossaryFixture fixture;
    for (const char16_t* name : {u"A", u"B"}) {
        BuildingBlock& block = fixture.AddBlock({u"t"});
        block.SetName(String(std::u16string_view(name)));
        Paragraph* paragraph = block.GetParagraph(0, true);
        paragraph->PrependChild(MakeRef<BookmarkStart>(fixture.glossary.Get(), String(u"mark")));
        paragraph->AppendChild(MakeRef<BookmarkEnd>(fixture.glossary.Get(), String(u"mark")));
    }
    const std::string xml = Testing::DocxTestEntryText(*fixture.Save(), kGlossaryEntry, true);
    const size_t first = xml.find("<w:bookmarkStart w:id=\"0\" w:name=\"mark\"/>");
    ASSERT_NE(first, std::string::npos) << xml;
    EXPECT_NE(xml.find("<w:bookmarkEnd w:id=\"0\"/>"), std::string::npos) << xml;
    // The same name in the next block is another bookmark: a new id, paired within its block.
    const size_t secondBlock = xml.find("<w:docPart>", xml.find("<w:docPart>") + 1);
    ASSERT_NE(secondBlock, std::string::npos);
    EXPECT_NE(xml.find("<w:bookmarkStart w:id=\"1\" w:name=\"mark\"/>", secondBlock), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<w:bookmarkEnd w:id=\"1\"/>", secondBlock), std::string::npos) << xml;
}

TEST(DocxGlossaryWriterTest, APlaceholderIsWrittenOnlyWhenItsBlockExists) {
    GlossaryFixture fixture;
    fixture.AddBlock({u"Click here"}).SetName(u"DefaultPlaceholder_1");
    Tarnel::Body* body = fixture.document->FirstSection()->Body();
    for (const char16_t* name : {u"DefaultPlaceholder_1", u"Missing"}) {
        auto sdt = MakeRef<Markup::StructuredDocumentTag>(fixture.document.Get(), Markup::MarkupLevel::Block);
        sdt->SetPlaceholderNameCore(String(std::u16string_view(name)));
        sdt->AppendChild(MakeRef<Paragraph>(fixture.document.Get()));
        body->AppendChild(sdt);
    }
    EXPECT_EQ(fixture.document->GetSdt(0, true)->Placeholder(), fixture.glossary->GetBuildingBlock(0, false));
    const std::string main = Testing::DocxTestEntryText(*fixture.Save(), u"/word/document.xml", true);
    EXPECT_TRUE(Has(main, "<w:placeholder><w:docPart w:val=\"DefaultPlaceholder_1\"/></w:placeholder>"))
        << main;
    EXPECT_FALSE(Has(main, "Missing")) << main;
}

std::string JudgeText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Independent programs open the saved package: the archive tests clean, every glossary entry is
// well-formed, and python-docx finds the glossary part with its blocks' names and texts.
TEST(DocxGlossaryWriterTest, OthersReadTheSavedGlossary) {
    for (const char* program : {"/usr/bin/unzip", "/usr/bin/xmllint", "/usr/bin/python3"}) {
        if (!Quiren::Testing::HasProgram(program))
            GTEST_SKIP() << "no " << program;
    }
    GlossaryFixture fixture;
    BuildingBlock& block = fixture.AddBlock({u"Signed"});
    block.SetName(u"Signature");
    block.SetCategory(u"Closings");
    Quiren::Testing::ScratchFolder folder;
    const std::string docx = folder.File("glossary.docx");
    Quiren::Testing::WriteFile(docx, fixture.Save()->ToArray());
    EXPECT_TRUE(Quiren::Testing::RunJudge({"/usr/bin/unzip", "-tq", docx}));
    const std::string out = folder.File("unpacked");
    ASSERT_TRUE(Quiren::Testing::RunJudge({"/usr/bin/unzip", "-oq", docx, "-d", out}));
    for (const char* entry : {"word/glossary/document.xml", "word/glossary/styles.xml",
                              "word/glossary/settings.xml", "word/glossary/fontTable.xml",
                              "word/glossary/webSettings.xml", "word/glossary/_rels/document.xml.rels"}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", out + "/" + entry}));
    }
    const std::string result = folder.File("judged.txt");
    ASSERT_TRUE(Quiren::Testing::RunJudge(
        {"/usr/bin/python3", "-c",
         "import sys, docx\n"
         "d = docx.Document(sys.argv[1])\n"
         "rel = [r for r in d.part.rels.values() if r.reltype.endswith('/glossaryDocument')][0]\n"
         "g = rel.target_part\n"
         "from lxml import etree\n"
         "x = etree.fromstring(g.blob)\n"
         "w = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'\n"
         "out = [str(g.partname), g.content_type]\n"
         "for p in x.iter(w + 'docPart'):\n"
         "    out.append(p.find(w + 'docPartPr/' + w + 'name').get(w + 'val'))\n"
         "    out.append(p.find(w + 'docPartPr/' + w + 'category/' + w + 'name').get(w + 'val'))\n"
         "    out.append(''.join(t.text for t in p.iter(w + 't')))\n"
         "out.append(str(len(d.paragraphs)))\n"
         "open(sys.argv[2], 'w').write('|'.join(out))\n",
         docx, result}));
    EXPECT_EQ(JudgeText(result),
              "/word/glossary/document.xml|application/vnd.openxmlformats-officedocument.wordprocessingml."
              "document.glossary+xml|Signature|Closings|Signed|1");
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
