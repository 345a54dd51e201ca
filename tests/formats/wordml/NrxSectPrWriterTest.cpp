#include "formats/wordml/NrxSectPrWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcRelsWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFootnotesWriter.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/TextColumn.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeTestUtil.h"
#include "tests/JudgeProcess.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;

class SectionNotesWriter final : public NrxFootnotesWriter {
public:
    using NrxFootnotesWriter::NrxFootnotesWriter;

protected:
    void WriteSeparator(Notes::FootnoteSeparator*) override {}
    String NumberStyleToXml(NumberStyle value) override {
        return DocxEnum::NumberStyleToDocx(static_cast<int32_t>(value));
    }
};

// Notes as the document writers write them; headers as a marker with their type.
void Attach(Testing::NrxMemoryWriterContext& context) {
    context.OnWriteFootnotePr = [&context](const SectPr& sectPr, bool writeSeparators) {
        SectionNotesWriter(NrxFootnotesWriter::kFootnotes, false, context)
            .WriteFootnotePr(sectPr, writeSeparators);
        SectionNotesWriter(NrxFootnotesWriter::kEndnotes, false, context)
            .WriteFootnotePr(sectPr, writeSeparators);
    };
    context.OnWriteHeaderFooter = [&context](HeaderFooter& headerFooter) {
        context.Builder().WriteElementWithAttributes(
            String(u"h"), {{String(u"t"), static_cast<int32_t>(headerFooter.HeaderFooterType())}});
    };
}

std::string WriteSection(Section& section, bool isDocx,
                         OoxmlCompliance compliance = OoxmlCompliance::Iso29500_2008_Transitional) {
    Testing::NrxMemoryWriterContext context(isDocx, compliance);
    Attach(context);
    NrxSectPrWriter::Write(section, context);
    return context.Inside();
}

void ExpectIn(const std::string& text, const std::string& part) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n in " << text;
}

void ExpectNotIn(const std::string& text, const std::string& part) {
    EXPECT_EQ(text.find(part), std::string::npos) << part << "\n in " << text;
}

TEST(NrxSectPrWriterTest, APageSizeAloneGetsTheDefaultsTheMarkupNeeds) {
    Testing::SmallDocument small;
    SectPr& pr = *small.section->SectPr();
    pr.SetPageWidth(12240);
    pr.SetPageHeight(15840);
    const int32_t distance = SectPr::FetchDefaultAttr(SectPr::kHeaderDistance).AsInt32();
    const int32_t spacing = SectPr::FetchDefaultAttr(SectPr::kColumnsSpacing).AsInt32();
    EXPECT_EQ(WriteSection(*small.section, true),
              "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\" /><w:pgMar w:header=\"" +
                  std::to_string(distance) + "\" w:footer=\"" + std::to_string(distance) +
                  "\" /><w:cols w:space=\"" + std::to_string(spacing) + "\" /></w:sectPr>");
}

TEST(NrxSectPrWriterTest, NumberingStartsAndDistances) {
    struct Case {
        const char* label;
        void (*set)(SectPr&);
        const char* expected;
        const char* absent;
    };
    const Case cases[] = {
        {"restart alone", [](SectPr& s) { s.SetRestartPageNumbering(true); }, "<w:pgNumType w:start=\"1\" />",
         ""},
        {"start without restart", [](SectPr& s) { s.SetPageStartingNumber(5); }, "", "w:pgNumType"},
        {"restart and start",
         [](SectPr& s) {
             s.SetRestartPageNumbering(true);
             s.SetPageStartingNumber(5);
         },
         "<w:pgNumType w:start=\"5\" />", ""},
        {"line start 1", [](SectPr& s) { s.SetLineStartingNumber(1); }, "<w:lnNumType w:start=\"0\" />", ""},
        {"header -720", [](SectPr& s) { s.SetHeaderDistance(-720); }, "w:header=\"64816\"", ""},
        {"evenly spaced", [](SectPr& s) { s.SetColumnsEvenlySpaced(true); }, "", "w:equalWidth"},
        {"uneven", [](SectPr& s) { s.SetColumnsEvenlySpaced(false); }, "w:equalWidth=\"0\"", ""},
        {"locked", [](SectPr& s) { s.SetUnlocked(false); }, "<w:formProt />", ""},
        {"unlocked", [](SectPr& s) { s.SetUnlocked(true); }, "<w:formProt w:val=\"0\" />", ""},
        {"grid default", [](SectPr& s) { s.SetAttr(SectPr::kLayoutMode, AttrValue::FromInt32(0)); }, "",
         "w:docGrid"},
        {"chapter", [](SectPr& s) { s.SetChapterPageSeparator(ChapterPageSeparator::EmDash); },
         "<w:pgNumType w:chapSep=\"emDash\" />", ""},
        {"footnote columns", [](SectPr& s) { s.SetAttr(SectPr::kFootnoteColumns, AttrValue::FromInt32(2)); },
         "<w15:footnoteColumns w:val=\"2\" />", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Testing::SmallDocument small;
        c.set(*small.section->SectPr());
        const std::string text = WriteSection(*small.section, true);
        if (*c.expected)
            ExpectIn(text, c.expected);
        if (*c.absent)
            ExpectNotIn(text, c.absent);
    }
}

TEST(NrxSectPrWriterTest, ColumnsAndBordersInTheirOrder) {
    Testing::SmallDocument small;
    SectPr& pr = *small.section->SectPr();
    pr.SetColumnsCount(2);
    pr.SetColumnsLineBetween(true);
    pr.SetColumnsSpacing(300);
    Ref<TextColumnCollectionInternal> columns = MakeRef<TextColumnCollectionInternal>();
    for (int32_t width : {2000, 0}) {
        Ref<TextColumn> column = MakeRef<TextColumn>();
        column->SetRawWidth(width);
        column->SetRawSpaceAfter(100);
        columns->Add(column);
    }
    pr.SetColumns(columns);
    pr.SetAttr(SectPr::kBorderLeft, AttrValue::FromObject(Border::CreateNilBorder()));
    pr.SetAttr(SectPr::kBorderAlwaysInFront, AttrValue::FromBool(false));
    const std::string text = WriteSection(*small.section, true);
    ExpectIn(text,
             "<w:cols w:num=\"2\" w:sep=\"1\" w:space=\"300\"><w:col w:w=\"2000\" w:space=\"100\" />"
             "<w:col w:space=\"100\" /></w:cols>");
    ExpectIn(text, "<w:pgBorders w:zOrder=\"back\"><w:left w:val=\"nil\" /></w:pgBorders>");
}

TEST(NrxSectPrWriterTest, WordML2003Spellings) {
    Testing::SmallDocument small;
    SectPr& pr = *small.section->SectPr();
    pr.SetAttr(SectPr::kRsidSect, AttrValue::FromInt32(0x1234));
    pr.SetTextFlow(TextFlow::Vertical);
    pr.SetAttr(SectPr::kBorderTop, AttrValue::FromObject(MakeRef<Border>()));
    pr.SetAttr(SectPr::kBorderAlwaysInFront, AttrValue::FromBool(true));
    pr.SetBorderDistanceFrom(PageBorderDistanceFrom::Text);
    pr.SetAttr(SectPr::kLineNumberCountBy, AttrValue::FromInt32(5));
    pr.SetChapterPageSeparator(ChapterPageSeparator::EnDash);
    pr.SetSectionStart(SectionStart::OddPage);
    pr.SetAttr(SectPr::kFootnoteColumns, AttrValue::FromInt32(2));
    pr.SetLinePitch(312);
    const std::string wml = WriteSection(*small.section, false);
    for (const char* part : {"<w:textFlow w:val=\"tb-rl\" />", "w:z-order=\"front\"",
                             "w:offset-from=\"text\"", "w:count-by=\"5\"", "w:chap-sep=\"en-dash\"",
                             "<w:type w:val=\"odd-page\" />", "w:line-pitch=\"312\""})
        ExpectIn(wml, part);
    ExpectNotIn(wml, "rsidSect");
    ExpectNotIn(wml, "footnoteColumns");

    const std::string docx = WriteSection(*small.section, true);
    ExpectIn(docx, "<w:sectPr w:rsidSect=\"00001234\">");
    ExpectIn(docx, "<w:textDirection w:val=\"tbRl\" />");
    ExpectNotIn(WriteSection(*small.section, true, OoxmlCompliance::Ecma376_2006), "footnoteColumns");
}

TEST(NrxSectPrWriterTest, NotesAndHeadersThroughTheContext) {
    Testing::SmallDocument small;
    for (HeaderFooterType type :
         {HeaderFooterType::FooterFirst, HeaderFooterType::HeaderPrimary, HeaderFooterType::HeaderEven}) {
        Ref<HeaderFooter> headerFooter = MakeRef<HeaderFooter>(small.doc.Get(), type);
        if (type != HeaderFooterType::HeaderEven)  // the even header stays linked to the previous section
            headerFooter->AppendChildForLoad(MakeRef<Paragraph>(small.doc.Get()));
        small.section->AppendChildForLoad(headerFooter);
    }
    const std::string plain = WriteSection(*small.section, true);
    EXPECT_EQ(plain.find("<w:sectPr><h t=\"1\" /><h t=\"5\" /><w:pgMar"), 0u) << plain;
    ExpectNotIn(plain, "w:footnotePr");

    small.section->SectPr()->SetAttr(SectPr::kEndnotePosition,
                                     AttrValue::FromEnum(Notes::EndnotePosition::EndOfSection));
    ExpectIn(WriteSection(*small.section, true),
             "<h t=\"5\" /><w:endnotePr><w:pos w:val=\"sectEnd\" /></w:endnotePr><w:pgMar");
    ExpectIn(WriteSection(*small.section, false), "<w:pos w:val=\"sect-end\" />");
}

// The properties before a tracked change go inside "w:sectPrChange"; a default before value the
// current properties replaced is spelled out there.
TEST(NrxSectPrWriterTest, ATrackedWidthChange) {
    Testing::SmallDocument small;
    SectPr& before = *small.section->SectPr();
    before.SetPageHeight(15840);
    before.SetColumnsSpacing(500);
    Ref<SectPr> after = SectPr::Create();
    after->SetPageWidth(15840);
    after->SetOrientation(Orientation::Landscape);
    after->SetColumnsSpacing(500);
    before.SetFormatRevision(MakeRef<FormatRevision>(after, String(u"Ann")));
    const std::string text = WriteSection(*small.section, true);
    const size_t change = text.find("<w:sectPrChange w:id=\"42\" w:author=\"Ann\"><w:sectPr>");
    ASSERT_NE(change, std::string::npos) << text;
    const std::string outside = text.substr(0, change);
    const std::string inside = text.substr(change);
    ExpectIn(outside, "<w:pgSz w:w=\"15840\" w:h=\"15840\" w:orient=\"landscape\" />");
    ExpectIn(inside,
             "<w:pgSz w:w=\"12240\" w:h=\"15840\" w:orient=\"portrait\" "
             "/></w:sectPr></w:sectPrChange></w:sectPr>");
    // Unchanged spacing and the defaults are not repeated inside.
    ExpectNotIn(inside, "w:cols");
    ExpectNotIn(inside, "w:pgMar");

    // A change with nothing before still gets its inner element.
    Testing::SmallDocument empty;
    Ref<SectPr> changed = SectPr::Create();
    changed->SetBidi(true);
    empty.section->SectPr()->SetFormatRevision(MakeRef<FormatRevision>(changed, String(u"Ann")));
    ExpectIn(WriteSection(*empty.section, true), "<w:sectPrChange w:id=\"42\" w:author=\"Ann\"><w:sectPr /></w:sectPrChange>");
}

// What the writer writes, the reader reads back.
TEST(NrxSectPrWriterTest, RoundTripThroughTheReader) {
    Testing::SmallDocument small;
    SectPr& pr = *small.section->SectPr();
    pr.SetHeaderDistance(-720);
    pr.SetLineStartingNumber(1);
    pr.SetPageWidth(15840);
    pr.SetOrientation(Orientation::Landscape);
    const std::string text = WriteSection(*small.section, true);

    std::u16string xml = String::FromUtf8(text).ToU16String();
    xml.insert(9, u" xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'");
    Testing::NrxFragmentReader reader(small.doc.Get(), xml);
    Ref<SectPr> read = SectPr::Create();
    Testing::NrxSkippingSectPrReader().Read(reader, *read);
    EXPECT_EQ(-720, read->HeaderDistance());
    EXPECT_EQ(1, read->LineStartingNumber());
    EXPECT_EQ(15840, read->PageWidth());
    EXPECT_EQ(Orientation::Landscape, read->Orientation());
}

// An independent reader of the format sees the page the writer meant.
TEST(NrxSectPrWriterTest, ALandscapePageOpensElsewhere) {
    Testing::NrxJudgePackage package;
    DocxBuilder& b = package.Builder();
    b.StartDocumentWithStandardNamespaces(u"w:document");
    b.StartElement(u"w:body");
    b.StartElement(u"w:p");
    b.EndElement();
    Testing::SmallDocument small;
    SectPr& pr = *small.section->SectPr();
    pr.SetPageWidth(15840);
    pr.SetPageHeight(12240);
    pr.SetOrientation(Orientation::Landscape);
    pr.SetTopMargin(1440);
    pr.SetAttr(SectPr::kFootnoteColumns, AttrValue::FromInt32(2));
    NrxSectPrWriter::Write(*small.section, package.Context());

    ::Quiren::Testing::ScratchFolder folder;
    const std::string docx = folder.Path() + "/section_judge.docx";
    const std::string entry = folder.Path() + "/document.xml";
    package.Save(docx, entry);
    EXPECT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", entry}));
    const auto [ok, line] = Testing::NrxJudgePackage::Run(
        "/usr/bin/python3 -c \"import docx,sys; s=docx.Document(sys.argv[1]).sections[0]; "
        "print(s.orientation, s.page_width.twips, s.page_height.twips)\" " +
        docx);
    EXPECT_TRUE(ok);
    EXPECT_EQ(line, "LANDSCAPE (1) 15840 12240");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
