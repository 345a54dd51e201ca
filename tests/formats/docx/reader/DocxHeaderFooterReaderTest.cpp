#include "formats/docx/reader/DocxHeaderFooterReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/packaging/OpcPackage.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestXml;

struct HeadersLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
};

// A document with `body`, whose main part relates "rIdH" to a header holding `header` and "rIdF"
// to a footer holding `footer`.
HeadersLoad LoadWithHeaders(const std::string& body,
                            const std::string& header = "<w:p><w:r><w:t>Head</w:t></w:r></w:p>",
                            const std::string& footer = "<w:p><w:r><w:t>Foot</w:t></w:r></w:p>") {
    HeadersLoad loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    Testing::DocxTestPackage package(Testing::DocxTestDocument(body));
    package.AddEntry("word/header1.xml", DocxTestXml("w:hdr", header))
        .AddEntry("word/footer1.xml", DocxTestXml("w:ftr", footer))
        .Relate(Testing::kDocxTestMainPart, "rIdH", Testing::DocxTestRelType("header"), "header1.xml")
        .Relate(Testing::kDocxTestMainPart, "rIdF", Testing::DocxTestRelType("footer"), "footer1.xml");
    loaded.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return loaded;
}

int32_t CountWarnings(const HeadersLoad& loaded, const std::u16string& text) {
    int32_t count = 0;
    for (int32_t i = 0; i < loaded.warnings->Count(); ++i)
        if (loaded.warnings->Item(i)->Description() == text)
            ++count;
    return count;
}

TEST(DocxHeaderFooterReaderTest, ReferencesBecomeHeadersAndFootersOfTheirTypes) {
    HeadersLoad loaded = LoadWithHeaders(
        "<w:p/><w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/>"
        "<w:footerReference w:type=\"first\" r:id=\"rIdF\"/><w:headerReference w:type=\"even\" "
        "r:id=\"rIdX\"/>"
        "<w:footerReference r:id=\"rIdF\"/></w:sectPr>");
    HeaderFooterCollection& headers = *loaded.document->FirstSection()->HeadersFooters();
    ASSERT_NE(headers.Item(HeaderFooterType::HeaderPrimary), nullptr);
    EXPECT_EQ(headers.Item(HeaderFooterType::HeaderPrimary)->GetText(), String(u"Head\r"));
    ASSERT_NE(headers.Item(HeaderFooterType::FooterFirst), nullptr);
    EXPECT_EQ(headers.Item(HeaderFooterType::FooterFirst)->GetText(), String(u"Foot\r"));
    // No type: a primary footer, the part read again for the second reference.
    ASSERT_NE(headers.Item(HeaderFooterType::FooterPrimary), nullptr);
    EXPECT_EQ(headers.Item(HeaderFooterType::FooterPrimary)->GetText(), String(u"Foot\r"));
    EXPECT_EQ(headers.Item(HeaderFooterType::HeaderEven), nullptr);
    EXPECT_EQ(CountWarnings(loaded, u"Header/Footer relationship part is missing."), 1);
    EXPECT_EQ(headers.Count(), 3);
}

TEST(DocxHeaderFooterReaderTest, LoadedHeadersAreNeverLinkedEvenWhenEmpty) {
    HeadersLoad loaded = LoadWithHeaders(
        "<w:p><w:pPr><w:sectPr><w:headerReference r:id=\"rIdH\"/><w:footerReference r:id=\"rIdF\"/>"
        "</w:sectPr></w:pPr></w:p><w:p/><w:sectPr><w:headerReference r:id=\"rIdH\"/></w:sectPr>",
        "", "");
    SectionCollection& sections = *loaded.document->Sections();
    ASSERT_EQ(sections.Count(), 2);
    int32_t headers = 0;
    for (int32_t i = 0; i < sections.Count(); ++i) {
        HeaderFooterCollection& collection = *sections.Item(i)->HeadersFooters();
        for (int32_t j = 0; j < collection.Count(); ++j) {
            EXPECT_FALSE(collection.Item(j)->IsLinkedToPrevious());
            ++headers;
        }
    }
    EXPECT_EQ(headers, 3);
    EXPECT_EQ(sections.Item(0)->HeadersFooters()->Count(), 2);
}

TEST(DocxHeaderFooterReaderTest, AHeaderNamingItselfIsReadOnce) {
    HeadersLoad loaded = LoadWithHeaders("<w:p/><w:sectPr><w:headerReference r:id=\"rIdH\"/></w:sectPr>",
                                         "<w:p><w:r><w:t>Loop</w:t></w:r></w:p>"
                                         "<w:sectPr><w:headerReference r:id=\"rIdH\"/></w:sectPr>");
    HeaderFooterCollection& headers = *loaded.document->FirstSection()->HeadersFooters();
    ASSERT_EQ(headers.Count(), 1);
    EXPECT_EQ(headers.Item(HeaderFooterType::HeaderPrimary)->GetText(), String(u"Loop\r"));
}

TEST(DocxHeaderFooterReaderTest, HeadersAndFootersOfOneLoadReadNoMoreThanTheBudget) {
    static_assert(DocxHeaderFooterReader::kMaxBytesRead == OpcPackaging::OpcPackage::kMaxPartBytes);
    const std::string header = "<w:p><w:r><w:t>Head</w:t></w:r></w:p>";
    const auto partSize = static_cast<int64_t>(DocxTestXml("w:hdr", header).size());
    std::string body;
    for (int i = 0; i < 3; ++i)
        body += "<w:p><w:pPr><w:sectPr><w:headerReference r:id=\"rIdH\"/></w:sectPr></w:pPr></w:p>";
    const std::u16string warning =
        u"Header/Footer part '/word/header1.xml' is not read: the headers and footers of the document "
        u"exceed " +
        String::FromUtf8(std::to_string(2 * partSize)).ToU16String() + u" bytes.";
    struct Case {
        int64_t limit;
        int32_t headers;
    };
    for (const Case& item : {Case{2 * partSize, 2}, Case{2 * partSize - 1, 1}}) {
        SCOPED_TRACE(item.limit);
        DocxHeaderFooterReader::SetMaxBytesReadForTesting(item.limit);
        HeadersLoad loaded = LoadWithHeaders(body + "<w:p/>", header);
        DocxHeaderFooterReader::SetMaxBytesReadForTesting(DocxHeaderFooterReader::kMaxBytesRead);
        SectionCollection& sections = *loaded.document->Sections();
        int32_t headers = 0;
        for (int32_t i = 0; i < sections.Count(); ++i)
            headers += sections.Item(i)->HeadersFooters()->Count();
        EXPECT_EQ(headers, item.headers);
        if (item.headers == 2) {
            EXPECT_EQ(CountWarnings(loaded, warning), 1);
        }
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
