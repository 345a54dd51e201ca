#include "formats/docx/writer/DocxDocumentWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "JudgeProcess.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

// A section holding one paragraph with `text`, appended to the document.
Section& AppendTextSection(Document& document, const std::u16string& text) {
    auto section = MakeRef<Section>(&document);
    document.AppendChild(section);
    auto body = MakeRef<Body>(&document);
    section->AppendChild(body);
    auto paragraph = MakeRef<Paragraph>(&document);
    body->AppendChild(paragraph);
    paragraph->AppendChild(MakeRef<Tarnel::Run>(&document, String(std::u16string_view(text))));
    return *section;
}

// A header or footer of `type` holding `text` (none: an empty story, linked to the previous).
void AddHeaderFooter(Section& section, HeaderFooterType type, const std::u16string& text) {
    DocumentBase* document = section.Document();
    auto story = MakeRef<HeaderFooter>(document, type);
    section.InsertBefore(story, section.Body());
    if (text.empty())
        return;
    auto paragraph = MakeRef<Paragraph>(document);
    story->AppendChild(paragraph);
    paragraph->AppendChild(MakeRef<Tarnel::Run>(document, String(std::u16string_view(text))));
}

TEST(DocxDocumentWriterTest, HeadersLinkedToThePreviousSectionAreNotWritten) {
    auto document = MakeRef<Document>(false);
    Section& first = AppendTextSection(*document, u"one");
    AddHeaderFooter(first, HeaderFooterType::HeaderPrimary, u"Top");
    AddHeaderFooter(first, HeaderFooterType::FooterFirst, u"Bottom");
    Section& second = AppendTextSection(*document, u"two");
    AddHeaderFooter(second, HeaderFooterType::HeaderPrimary, u"");
    AddHeaderFooter(second, HeaderFooterType::FooterFirst, u"");
    ASSERT_TRUE(second.HeadersFooters()->Item(HeaderFooterType::HeaderPrimary)->IsLinkedToPrevious());

    auto stream = MemoryStream::Create();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    document->Save(stream.Get(), options.Get());
    stream->SetPosition(0);
    OpcPackaging::OpcPackage package(*stream);

    const std::string header = Testing::DocxTestEntryText(package, u"/word/header1.xml");
    const std::string footer = Testing::DocxTestEntryText(package, u"/word/footer1.xml");
    EXPECT_NE(header.find("<w:hdr "), std::string::npos) << header;
    EXPECT_NE(header.find("<w:t>Top</w:t>"), std::string::npos) << header;
    EXPECT_NE(footer.find("<w:t>Bottom</w:t>"), std::string::npos) << footer;
    EXPECT_EQ(package.GetPartByName(u"/word/header2.xml"), nullptr);
    EXPECT_EQ(package.GetPartByName(u"/word/footer2.xml"), nullptr);
    EXPECT_EQ(package.GetPartByName(u"/word/header1.xml")->ContentType(),
              String(u"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"));

    const std::string main = Testing::DocxTestEntryText(package, u"/word/document.xml");
    const size_t firstSectPr = main.find("<w:sectPr");
    ASSERT_NE(firstSectPr, std::string::npos) << main;
    const size_t reference = main.find("<w:headerReference w:type=\"default\" r:id=\"");
    EXPECT_GT(reference, firstSectPr);
    EXPECT_NE(main.find("<w:footerReference w:type=\"first\" r:id=\""), std::string::npos) << main;
    // The second (last) section's properties name no header or footer.
    const size_t lastSectPr = main.find("<w:sectPr", firstSectPr + 1);
    ASSERT_NE(lastSectPr, std::string::npos) << main;
    EXPECT_EQ(main.find("Reference", lastSectPr), std::string::npos) << main;
    if (::Quiren::Testing::HasProgram("/usr/bin/xmllint")) {
        ::Quiren::Testing::ScratchFolder folder;
        std::ofstream(folder.File("header1.xml"), std::ios::binary) << header;
        std::ofstream(folder.File("footer1.xml"), std::ios::binary) << footer;
        EXPECT_TRUE(::Quiren::Testing::RunJudge(
            {"/usr/bin/xmllint", "--noout", folder.File("header1.xml"), folder.File("footer1.xml")}));
    }
}

// An independent reader finds our headers and footers where it finds them in its own file.
TEST(DocxDocumentWriterTest, PythonDocxReadsTheSameHeaderAndFooterAfterARoundTrip) {
    constexpr char kPythonPath[] = "/usr/bin/python3";
    if (!::Quiren::Testing::HasProgram(kPythonPath))
        GTEST_SKIP() << "no python3";
    ::Quiren::Testing::ScratchFolder folder;
    const std::string make =
        "import docx, sys\n"
        "d = docx.Document()\n"
        "d.add_paragraph('Body text')\n"
        "s = d.sections[0]\n"
        "s.header.paragraphs[0].text = 'Header words'\n"
        "s.footer.paragraphs[0].text = 'Footer words'\n"
        "d.save(sys.argv[1])\n";
    const std::string read =
        "import docx, sys\n"
        "d = docx.Document(sys.argv[1])\n"
        "out = open(sys.argv[2], 'w')\n"
        "for s in d.sections:\n"
        "    out.write('H|%s|%s\\n' % (s.header.is_linked_to_previous,"
        " '/'.join(p.text for p in s.header.paragraphs)))\n"
        "    out.write('F|%s|%s\\n' % (s.footer.is_linked_to_previous,"
        " '/'.join(p.text for p in s.footer.paragraphs)))\n";
    std::ofstream(folder.File("make.py")) << make;
    std::ofstream(folder.File("read.py")) << read;
    if (!::Quiren::Testing::RunJudge({kPythonPath, folder.File("make.py"), folder.File("in.docx")}))
        GTEST_SKIP() << "python-docx cannot make the fixture";
    ASSERT_TRUE(::Quiren::Testing::RunJudge(
        {kPythonPath, folder.File("read.py"), folder.File("in.docx"), folder.File("in.txt")}));

    auto document = MakeRef<Document>(String::FromUtf8(folder.File("in.docx")));
    document->Save(String::FromUtf8(folder.File("out.docx")));
    ASSERT_TRUE(::Quiren::Testing::RunJudge(
        {kPythonPath, folder.File("read.py"), folder.File("out.docx"), folder.File("out.txt")}));
    auto text = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    };
    EXPECT_EQ(text(folder.File("in.txt")), "H|False|Header words\nF|False|Footer words\n");
    EXPECT_EQ(text(folder.File("out.txt")), text(folder.File("in.txt")));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
