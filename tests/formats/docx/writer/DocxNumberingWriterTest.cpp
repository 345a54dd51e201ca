#include "formats/docx/writer/DocxNumberingWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "JudgeProcess.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Lists::List;
using Lists::ListLevel;
using Quiren::Testing::HasProgram;
using Quiren::Testing::RunJudge;
using Quiren::Testing::ScratchFolder;
using Saving::OoxmlCompliance;

ByteArray SaveNumbered(Document& doc,
                       OoxmlCompliance compliance = OoxmlCompliance::Iso29500_2008_Transitional) {
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(compliance);
    auto stream = MemoryStream::Create();
    doc.Save(stream.Get(), options.Get());
    return stream->ToArray();
}

// The numbering part of a saved package as text ("" without one); empty elements spelled "<a/>".
std::string NumberingPartOf(const ByteArray& docx) {
    auto stream = MemoryStream::Create(docx);
    OpcPackaging::OpcPackage package(*stream);
    OpcPackaging::OpcPackagePart* part = package.GetPartByName(u"/word/numbering.xml");
    if (!part)
        return "";
    ByteArray bytes = part->GetAsMemoryStream()->ToArray();
    std::string xml(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    for (size_t at = xml.find(" />"); at != std::string::npos; at = xml.find(" />", at))
        xml.erase(at, 1);
    return xml;
}

Ref<Document> Reload(const ByteArray& docx) {
    auto stream = MemoryStream::Create(docx);
    return MakeRef<Document>(stream.Get());
}

TEST(DocxNumberingWriterTest, NoListsMeanNoPartAndNoRelationship) {
    auto doc = MakeRef<Document>();
    const ByteArray docx = SaveNumbered(*doc);
    auto stream = MemoryStream::Create(docx);
    OpcPackaging::OpcPackage package(*stream);
    EXPECT_EQ(package.GetPartByName(u"/word/numbering.xml"), nullptr);
    OpcPackaging::OpcPackagePart* main = package.GetPartByName(u"/word/document.xml");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Rels().GetFirstByType(WordML::DocxRelationshipTypes(false).Numbering()), nullptr);
}

TEST(DocxNumberingWriterTest, DefinitionsAreNumberedByPositionAndKeepTheirIds) {
    const std::string numbering =
        "<w:abstractNum w:abstractNumId=\"5\"><w:nsid w:val=\"12345678\"/><w:multiLevelType "
        "w:val=\"hybridMultilevel\"/><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
        "<w:lvlText w:val=\"%1.\"/></w:lvl><w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt "
        "w:val=\"lowerLetter\"/><w:lvlText w:val=\"%1.%2\"/><w:lvlJc "
        "w:val=\"right\"/></w:lvl></w:abstractNum>"
        "<w:abstractNum w:abstractNumId=\"9\"><w:nsid w:val=\"0000ABCD\"/><w:lvl w:ilvl=\"0\"><w:numFmt "
        "w:val=\"bullet\"/><w:lvlText w:val=\"o\"/></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"9\"/></w:num>"
        "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"5\"/><w:lvlOverride w:ilvl=\"0\"><w:startOverride "
        "w:val=\"0\"/></w:lvlOverride><w:lvlOverride w:ilvl=\"1\"><w:startOverride w:val=\"4\"/>"
        "</w:lvlOverride></w:num>";
    Ref<MemoryStream> package = Quiren::Tarnel::Testing::DocxTestNumberingPackage(
        Quiren::Tarnel::Testing::DocxTestListParagraph(1, 0, "bullet") +
            Quiren::Tarnel::Testing::DocxTestListParagraph(2, 1, "number"),
        numbering);
    auto doc = MakeRef<Document>(package.Get());
    const ByteArray docx = SaveNumbered(*doc);
    const std::string xml = NumberingPartOf(docx);
    // The save sorts the definitions by id (their nsid), so 0000ABCD comes first.
    const size_t first = xml.find("<w:abstractNum w:abstractNumId=\"0\">");
    const size_t second = xml.find("<w:abstractNum w:abstractNumId=\"1\">");
    ASSERT_NE(first, std::string::npos) << xml;
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(xml.find("<w:nsid w:val=\"0000ABCD\"/>", first), first + 35);
    EXPECT_EQ(xml.find("<w:nsid w:val=\"12345678\"/>", second), second + 35);
    EXPECT_NE(xml.find("<w:tmpl w:val=\"00000000\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<w:lvlText w:val=\"%1.%2\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"), std::string::npos);
    EXPECT_NE(xml.find("<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/><w:lvlOverride w:ilvl=\"0\"/>"
                       "<w:lvlOverride w:ilvl=\"1\"><w:startOverride w:val=\"4\"/></w:lvlOverride></w:num>"),
              std::string::npos)
        << xml;

    Ref<Document> back = Reload(docx);
    ASSERT_EQ(back->Lists()->Count(), 2);
    List& number = *back->Lists()->GetListByListId(2);
    EXPECT_EQ(number.ListDefId(), 0x12345678);
    ListLevel& level = *number.ListDef()->Levels()->Item(1);
    EXPECT_EQ(level.NumberFormat(), std::u16string(u"\x0000.\x0001", 3));
    EXPECT_EQ(level.NumberStyle(), NumberStyle::LowercaseLetter);
    EXPECT_EQ(level.Alignment(), Lists::ListLevelAlignment::Right);
    EXPECT_EQ(number.GetStartAtOverrideAware(1), 4);
    EXPECT_EQ(back->Lists()->GetListByListId(1)->ListDef()->Levels()->Item(0)->NumberStyle(),
              NumberStyle::Bullet);
}

TEST(DocxNumberingWriterTest, CustomNumberFormatsHaveADecimalFallback) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
    list->ListDef()->Levels()->Item(0)->SetCustomNumberStyle(u"001, 002, 003");
    const ByteArray docx = SaveNumbered(*doc);
    const std::string xml = NumberingPartOf(docx);
    EXPECT_NE(xml.find("<mc:AlternateContent><mc:Choice Requires=\"w14\"><w:numFmt w:val=\"custom\" "
                       "w:format=\"001, 002, 003\"/></mc:Choice><mc:Fallback><w:numFmt w:val=\"decimal\"/>"
                       "</mc:Fallback></mc:AlternateContent>"),
              std::string::npos)
        << xml;
    Ref<Document> back = Reload(docx);
    ListLevel& level = *back->Lists()->Item(0)->ListDef()->Levels()->Item(0);
    EXPECT_EQ(level.NumberStyle(), NumberStyle::Custom);
    EXPECT_EQ(level.CustomNumberStyle(), u"001, 002, 003");

    // The first edition knows no such block: the decimal form alone.
    const std::string first = NumberingPartOf(SaveNumbered(*doc, OoxmlCompliance::Ecma376_2006));
    EXPECT_EQ(first.find("AlternateContent"), std::string::npos);
    EXPECT_NE(first.find("<w:numFmt w:val=\"decimal\"/>"), std::string::npos);

    if (!HasProgram("/usr/bin/xmllint"))
        GTEST_SKIP() << "no xmllint";
    ScratchFolder folder;
    for (OoxmlCompliance compliance :
         {OoxmlCompliance::Ecma376_2006, OoxmlCompliance::Iso29500_2008_Transitional,
          OoxmlCompliance::Iso29500_2008_Strict}) {
        std::ofstream(folder.File("numbering.xml")) << NumberingPartOf(SaveNumbered(*doc, compliance));
        EXPECT_TRUE(RunJudge({"/usr/bin/xmllint", "--noout", folder.File("numbering.xml")}));
    }
}

// A list style with its own list and a list referring to it; the optional attributes.
TEST(DocxNumberingWriterTest, StyleLinksAlignmentAndExtensionAttributes) {
    auto doc = MakeRef<Document>();
    Lists::ListCollection& lists = *doc->Lists();
    List* own = lists.Add(Lists::ListTemplate::BulletDefault);
    Ref<Style> style = Style::Create(StyleType::List, 20, Style::kUserDefined, u"Bullets");
    style->ParaPr()->SetListId(own->ListId());
    doc->Styles()->Add(style);
    own->ListDef()->SetListStyleIstd(20);
    own->ListDef()->SetIsRestartAtEachSection(true);
    own->ListDef()->Levels()->Item(0)->SetAlignment(Lists::ListLevelAlignment::Right);
    List* reference = lists.Add(style.Get());
    reference->SetDurableId(77);
    ASSERT_TRUE(reference->IsListStyleReference());

    // A compliance the caller chose as ECMA-376 keeps the save from marking the extensions a
    // durable id needs, so neither extension attribute is written.
    std::string xml = NumberingPartOf(SaveNumbered(*doc, OoxmlCompliance::Ecma376_2006));
    EXPECT_NE(xml.find("<w:styleLink w:val="), std::string::npos);
    const size_t referenceAt = xml.find("<w:numStyleLink w:val=");
    ASSERT_NE(referenceAt, std::string::npos);
    EXPECT_EQ(xml.find("<w:lvl ", referenceAt), std::string::npos);  // its levels are the style's
    EXPECT_NE(xml.find("<w:lvlJc w:val=\"right\"/>"), std::string::npos);
    EXPECT_EQ(xml.find("restartNumberingAfterBreak"), std::string::npos);
    EXPECT_EQ(xml.find("durableId"), std::string::npos);

    Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(*doc, 16);
    xml = NumberingPartOf(SaveNumbered(*doc));
    EXPECT_NE(xml.find("w15:restartNumberingAfterBreak=\"1\""), std::string::npos);
    EXPECT_NE(xml.find("w16cid:durableId=\"77\""), std::string::npos);
    xml = NumberingPartOf(SaveNumbered(*doc, OoxmlCompliance::Iso29500_2008_Strict));
    EXPECT_NE(xml.find("<w:lvlJc w:val=\"end\"/>"), std::string::npos);
}

// A nested list the way pandoc makes it: the list kinds and levels pandoc reads from our copy are
// those it reads from its own file.
TEST(DocxNumberingWriterTest, PandocReadsTheSameListsBack) {
    if (!HasProgram("/usr/bin/pandoc") || !HasProgram("/usr/bin/python3"))
        GTEST_SKIP() << "no pandoc";
    ScratchFolder folder;
    std::ofstream(folder.File("lists.md")) << "# Title\n\n1. First\n\n    - inner a\n    - inner b\n\n"
                                              "2. Second\n\n    1. deep one\n    2. deep two\n\n3. Third\n\n"
                                              "- loose bullet\n";
    ASSERT_TRUE(RunJudge({"/usr/bin/pandoc", folder.File("lists.md"), "-o", folder.File("in.docx")}));
    auto doc = MakeRef<Document>(String::FromUtf8(folder.File("in.docx")));
    doc->Save(String::FromUtf8(folder.File("out.docx")));
    for (const char* name : {"in", "out"}) {
        ASSERT_TRUE(RunJudge({"/usr/bin/pandoc", folder.File(std::string(name) + ".docx"), "-t", "json", "-o",
                              folder.File(std::string(name) + ".json")}));
    }
    // The list kinds with their nesting, in document order, from pandoc's tree.
    std::ofstream(folder.File("lists.py"))
        << "import json, sys\n"
           "def walk(node, depth, out):\n"
           "    if isinstance(node, dict):\n"
           "        kind = node.get('t')\n"
           "        if kind in ('BulletList', 'OrderedList'):\n"
           "            items = node['c'] if kind == 'BulletList' else node['c'][1]\n"
           "            out.append((kind, depth, len(items)))\n"
           "            for item in items:\n"
           "                walk(item, depth + 1, out)\n"
           "            return\n"
           "        for value in node.values():\n"
           "            walk(value, depth, out)\n"
           "    elif isinstance(node, list):\n"
           "        for value in node:\n"
           "            walk(value, depth, out)\n"
           "def lists(path):\n"
           "    out = []\n"
           "    walk(json.load(open(path))['blocks'], 0, out)\n"
           "    return out\n"
           "a, b = lists(sys.argv[1]), lists(sys.argv[2])\n"
           "print(a, b)\n"
           "sys.exit(0 if a == b and len(a) >= 4 else 1)\n";
    EXPECT_TRUE(RunJudge(
        {"/usr/bin/python3", folder.File("lists.py"), folder.File("in.json"), folder.File("out.json")}));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
