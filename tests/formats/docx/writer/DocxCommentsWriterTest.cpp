#include "formats/docx/writer/DocxCommentsWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "JudgeProcess.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/writer/DocxPeopleWriter.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/PersonCollectionInternal.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Saving::OoxmlCompliance;

// A saved package, opened again.
struct SavedComments {
    Ref<MemoryStream> stream = MemoryStream::Create();
    std::unique_ptr<OpcPackaging::OpcPackage> package;

    SavedComments(Document& document, OoxmlCompliance compliance) {
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        options->SetCompliance(compliance);
        document.Save(stream.Get(), options.Get());
        stream->SetPosition(0);
        package = std::make_unique<OpcPackaging::OpcPackage>(*stream);
    }

    [[nodiscard]] bool Has(const char16_t* name) const {
        return package->GetPartByName(String(std::u16string_view(name))) != nullptr;
    }
    // The entry's XML with empty elements spelled "<a/>"; empty when there is no such entry.
    [[nodiscard]] std::string Entry(const char16_t* name) const {
        OpcPackaging::OpcPackagePart* part = package->GetPartByName(String(std::u16string_view(name)));
        if (!part)
            return "";
        ByteArray bytes = part->GetAsMemoryStream()->ToArray();
        std::string xml(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
        for (size_t at = xml.find(" />"); at != std::string::npos; at = xml.find(" />", at))
            xml.erase(at, 1);
        return xml;
    }
};

// A new document whose paragraph holds "text" inside the range of a comment by `author` with
// `text`, dated 10:15 local time.
Ref<Document> CommentedDocument(const std::u16string& author = u"Ann") {
    auto document = MakeRef<Document>();
    Paragraph& paragraph = *document->FirstSection()->Body()->FirstParagraph();
    auto comment = MakeRef<Comment>(document.Get(), String(std::u16string_view(author)), String(u"A"),
                                    Quiren::DateTime(2024, 5, 6, 10, 15, 0, DateTimeKind::Local));
    comment->SetText(u"remark");
    paragraph.AppendChild(MakeRef<CommentRangeStart>(document.Get(), comment->Id()));
    paragraph.AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"text")));
    paragraph.AppendChild(MakeRef<CommentRangeEnd>(document.Get(), comment->Id()));
    paragraph.AppendChild(comment);
    return document;
}

Comment& FirstComment(Document& document) {
    return *static_cast<Comment*>(document.GetChildNodes(NodeType::Comment, true)->Item(0));
}

void AddPerson(Document& document) {
    auto person = MakeRef<PersonInternal>();
    person->Author = u"Ann";
    document.People()->Add(person);
}

TEST(DocxCommentsWriterTest, FirstEditionWritesTheCommentsEntryAloneWithTheLocalClockTime) {
    Ref<Document> document = CommentedDocument(u"");
    AddPerson(*document);
    SavedComments saved(*document, OoxmlCompliance::Ecma376_2006);
    const std::string comments = saved.Entry(u"/word/comments.xml");
    // The local 10:15 is written as it is, with "Z"; an empty author is left out.
    EXPECT_NE(comments.find("<w:comment w:id=\"0\" w:date=\"2024-05-06T10:15:00Z\" w:initials=\"A\"><w:p>"),
              std::string::npos)
        << comments;
    EXPECT_NE(comments.find("remark"), std::string::npos);
    EXPECT_EQ(comments.find("w14:paraId"), std::string::npos);
    EXPECT_FALSE(saved.Has(u"/word/commentsExtended.xml"));
    EXPECT_FALSE(saved.Has(u"/word/commentsIds.xml"));
    EXPECT_FALSE(saved.Has(u"/word/commentsExtensible.xml"));
    EXPECT_FALSE(saved.Has(u"/word/people.xml"));
    const std::string main = saved.Entry(u"/word/document.xml");
    EXPECT_NE(
        main.find("<w:commentRangeStart w:id=\"0\"/><w:r><w:t>text</w:t></w:r><w:commentRangeEnd w:id=\"0\"/>"
                  "<w:r><w:rPr><w:rStyle w:val=\"CommentReference\"/></w:rPr><w:commentReference w:id=\"0\"/>"
                  "</w:r>"),
        std::string::npos)
        << main;
}

TEST(DocxCommentsWriterTest, IsoSaveWithoutExtensionNeedsAddsTheExtendedEntryWithRepliesAndDone) {
    Ref<Document> document = CommentedDocument();
    Comment& first = FirstComment(*document);
    first.AddReply(u"Bo", u"B", Quiren::DateTime(2024, 5, 7), u"answer");
    SavedComments saved(*document, OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_TRUE(saved.Has(u"/word/comments.xml"));
    EXPECT_FALSE(saved.Has(u"/word/commentsIds.xml"));
    EXPECT_FALSE(saved.Has(u"/word/commentsExtensible.xml"));
    const std::string extended = saved.Entry(u"/word/commentsExtended.xml");
    const std::regex items(
        "<w15:commentEx w15:paraId=\"([0-9A-F]{8})\" w15:done=\"0\"/>"
        "<w15:commentEx w15:paraId=\"([0-9A-F]{8})\" w15:paraIdParent=\"([0-9A-F]{8})\" w15:done=\"0\"/>");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(extended, match, items)) << extended;
    EXPECT_EQ(match[3].str(), match[1].str());
    // The comments' last paragraphs carry the same ids.
    const std::string comments = saved.Entry(u"/word/comments.xml");
    EXPECT_NE(comments.find("<w:p w14:paraId=\"" + match[1].str() + "\">"), std::string::npos) << comments;
    EXPECT_NE(comments.find("<w:p w14:paraId=\"" + match[2].str() + "\">"), std::string::npos) << comments;
}

TEST(DocxCommentsWriterTest, CommentWithoutDurableIdGetsANewOneKeptInTheDocument) {
    Ref<Document> document = CommentedDocument();
    Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(*document, 17);
    Comment& comment = FirstComment(*document);
    ASSERT_EQ(comment.DurableId(), 0);
    SavedComments saved(*document, OoxmlCompliance::Iso29500_2008_Transitional);
    const int32_t durableId = comment.DurableId();
    EXPECT_GT(durableId, 0);
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(durableId));
    const std::string ids = saved.Entry(u"/word/commentsIds.xml");
    EXPECT_TRUE(std::regex_search(
        ids, std::regex("<w16cid:commentId w16cid:paraId=\"[0-9A-F]{8}\" w16cid:durableId=\"" +
                        std::string(hex) + "\"/>")))
        << ids;
    // The local date has a UTC equivalent, so the comment has an extensible item (TZ=UTC here).
    const std::string extensible = saved.Entry(u"/word/commentsExtensible.xml");
    EXPECT_NE(extensible.find("<w16cex:commentExtensible w16cex:durableId=\"" + std::string(hex) +
                              "\" w16cex:dateUtc=\"2024-05-06T10:15:00Z\"/>"),
              std::string::npos)
        << extensible;
}

TEST(DocxPeopleWriterTest, PeopleAreWrittenOnlyOutsideTheFirstEdition) {
    Ref<Document> document = CommentedDocument();
    AddPerson(*document);
    auto known = MakeRef<PersonInternal>();
    known->Author = u"Bo";
    known->IdentityProvider = 1;
    known->UserId = u"S-1";
    document->People()->Add(known);
    SavedComments iso(*document, OoxmlCompliance::Iso29500_2008_Transitional);
    const std::string people = iso.Entry(u"/word/people.xml");
    EXPECT_NE(people.find("<w15:person w15:author=\"Ann\"><w15:presenceInfo w15:providerId=\"None\" "
                          "w15:userId=\"\"/></w15:person><w15:person w15:author=\"Bo\"><w15:presenceInfo "
                          "w15:providerId=\"AD\" w15:userId=\"S-1\"/></w15:person></w15:people>"),
              std::string::npos)
        << people;
    EXPECT_FALSE(SavedComments(*document, OoxmlCompliance::Ecma376_2006).Has(u"/word/people.xml"));
}

std::string ReadCommentsJudgeText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// LibreOffice writes a document with two comments over text ranges; after our load and save the
// package tests sound, pandoc finds the same comment texts and authors in both files, and xmllint
// accepts every comments entry we wrote.
TEST(DocxCommentsWriterTest, LibreOfficeCommentsKeepTextsAndAuthorsThroughARoundTrip) {
    for (const char* program :
         {"/usr/bin/soffice", "/usr/bin/pandoc", "/usr/bin/python3", "/usr/bin/unzip", "/usr/bin/xmllint"})
        if (!::Quiren::Testing::HasProgram(program))
            GTEST_SKIP() << "no " << program;
    ::Quiren::Testing::ScratchFolder folder;
    std::ofstream(folder.File("notes.fodt"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.2\" "
           "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>"
           "<text:p>Before <office:annotation office:name=\"c1\"><dc:creator>Ann Author</dc:creator>"
           "<dc:date>2024-05-06T10:15:00</dc:date><text:p>First remark</text:p></office:annotation>"
           "commented text<office:annotation-end office:name=\"c1\"/> between</text:p>"
           "<text:p>Second <office:annotation office:name=\"c2\"><dc:creator>Bo Builder</dc:creator>"
           "<dc:date>2024-05-07T08:00:00</dc:date><text:p>Second remark</text:p><text:p>on two lines</text:p>"
           "</office:annotation>range<office:annotation-end office:name=\"c2\"/> after</text:p>"
           "</office:text></office:body></office:document>";
    const std::string profile = "-env:UserInstallation=file://" + folder.File("profile");
    ASSERT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/soffice", "--headless", profile, "--convert-to",
                                             "docx", "--outdir", folder.Path(), folder.File("notes.fodt")}));
    auto document = MakeRef<Document>(String::FromUtf8(folder.File("notes.docx")));
    ASSERT_EQ(document->GetChildNodes(NodeType::Comment, true)->Count(), 2);
    document->Save(String::FromUtf8(folder.File("ours.docx")));
    EXPECT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/unzip", "-tq", folder.File("ours.docx")}));

    std::ofstream(folder.File("comments.py"))
        << "import json, sys\n"
           "def text(inlines):\n"
           "    out = []\n"
           "    for i in inlines:\n"
           "        if i['t'] == 'Str': out.append(i['c'])\n"
           "        elif i['t'] in ('Space', 'SoftBreak', 'LineBreak'): out.append(' ')\n"
           "        elif i['t'] in ('Emph', 'Strong', 'Underline'): out.append(text(i['c']))\n"
           "    return ''.join(out)\n"
           "found = []\n"
           "def walk(node):\n"
           "    if isinstance(node, dict):\n"
           "        if node.get('t') == 'Span':\n"
           "            attr, content = node['c']\n"
           "            if 'comment-start' in attr[1]:\n"
           "                found.append('%s|%s' % (dict(attr[2]).get('author'), text(content)))\n"
           "        for v in node.values(): walk(v)\n"
           "    elif isinstance(node, list):\n"
           "        for v in node: walk(v)\n"
           "walk(json.load(open(sys.argv[1])))\n"
           "open(sys.argv[2], 'w').write('\\n'.join(found) + '\\n')\n";
    for (const char* name : {"notes", "ours"}) {
        const std::string base = folder.File(name);
        ASSERT_TRUE(
            ::Quiren::Testing::RunJudge({"/usr/bin/pandoc", "-f", "docx", "-t", "json", "--track-changes=all",
                                         base + ".docx", "-o", base + ".json"}));
        ASSERT_TRUE(::Quiren::Testing::RunJudge(
            {"/usr/bin/python3", folder.File("comments.py"), base + ".json", base + ".txt"}));
    }
    const std::string expected = ReadCommentsJudgeText(folder.File("notes.txt"));
    EXPECT_NE(expected.find("Ann Author|First remark"), std::string::npos) << expected;
    EXPECT_NE(expected.find("Bo Builder|Second remark"), std::string::npos) << expected;
    EXPECT_EQ(ReadCommentsJudgeText(folder.File("ours.txt")), expected);

    auto package = std::make_unique<OpcPackaging::OpcPackage>(
        *FileStream::Open(String::FromUtf8(folder.File("ours.docx")), FileMode::Open, FileAccess::Read));
    int32_t judged = 0;
    for (const char16_t* name :
         {u"/word/comments.xml", u"/word/commentsExtended.xml", u"/word/commentsIds.xml",
          u"/word/commentsExtensible.xml", u"/word/people.xml"}) {
        OpcPackaging::OpcPackagePart* part = package->GetPartByName(String(std::u16string_view(name)));
        if (!part)
            continue;
        const std::string file = folder.File("entry" + std::to_string(judged++) + ".xml");
        ::Quiren::Testing::WriteFile(file, part->GetAsMemoryStream()->ToArray());
        EXPECT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", file}))
            << String(std::u16string_view(name)).ToUtf8();
    }
    EXPECT_GE(judged, 1);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
