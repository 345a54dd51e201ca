#include "formats/wordml/NrxSectPrReaderBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/wordml/INrxSectPrBlockReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/TextColumn.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/DocPr.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

// Leaves every dialect element unread, so that its children meet the loop, and notes each.
class SectPrReader final : public NrxSectPrReaderBase {
public:
    std::vector<std::string> seen;
    bool lastBlockLevel = false;
    bool lastHasHeadersFooters = false;

protected:
    void ReadFormatSpecific(const String& localName, NrxDocumentReaderBase&, SectPr&,
                            bool isBlockLevelGlobalSectPr, bool sectionHasHeadersFooters) override {
        seen.push_back(localName.ToUtf8());
        lastBlockLevel = isBlockLevelGlobalSectPr;
        lastHasHeadersFooters = sectionHasHeadersFooters;
    }
};

// Stands for the DOCX readers: a paragraph with the text of its "t" elements, a table as one
// empty paragraph marked "table".
class FakeBlockReader final : public INrxSectPrBlockReader {
public:
    FakeBlockReader() : previous_(GetSectPrBlockReader()) { SetSectPrBlockReader(this); }
    ~FakeBlockReader() override { SetSectPrBlockReader(previous_); }
    void ReadParagraph(NrxDocumentReaderBase& reader) override { Add(reader, ReadText(reader.XmlReader())); }
    void ReadTable(NrxDocumentReaderBase& reader) override {
        reader.XmlReader().IgnoreElementNoWarn();
        Add(reader, String(u"table"));
    }

private:
    static String ReadText(NrxXmlReader& xml) {
        String text(u"");
        const String name = xml.LocalName();
        while (xml.ReadChild(name)) {
            if (xml.LocalName() == u"t")
                text = text + xml.ReadString();
        }
        return text;
    }
    static void Add(NrxDocumentReaderBase& reader, const String& text) {
        Ref<Paragraph> paragraph = MakeRef<Paragraph>(reader.Document());
        paragraph->AppendChildForLoad(MakeRef<Run>(reader.Document(), text));
        reader.CurContainer()->AppendChildForLoad(paragraph);
    }

    INrxSectPrBlockReader* previous_;
};

constexpr char16_t kNamespace[] = u" xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'";

struct SectPrRead {
    Testing::SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Ref<Saving::OoxmlComplianceInfo> compliance = MakeRef<Saving::OoxmlComplianceInfo>();
    Ref<SectPr> sectPr = SectPr::Create();
    SectPrReader sectPrReader;
    std::unique_ptr<Testing::NrxFragmentReader> reader;

    explicit SectPrRead(std::u16string xml, bool isDocx = true) {
        const size_t end = xml.find(u'>');
        xml.insert(xml[end - 1] == u'/' ? end - 1 : end, kNamespace);
        reader = std::make_unique<Testing::NrxFragmentReader>(small.doc.Get(), xml, warnings, isDocx, nullptr,
                                                              compliance);
        reader->SetCurContainer(small.body);
        sectPrReader.Read(*reader, *sectPr);
    }
    std::vector<std::string> WarningTexts() const {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            texts.push_back(warnings->Item(i)->Description().ToUtf8());
        return texts;
    }
};

TEST(NrxSectPrReaderBaseTest, SharedElementsOfADocxSection) {
    SectPrRead r(
        u"<w:sectPr w:rsidSect='00A1B2C3' w:rsidR='1'>"
        u"<w:type/>"
        u"<w:pgSz w:w='15840' w:h='12240' w:orient='landscape' w:code='9'/>"
        u"<w:pgMar w:top='1in' w:left='1000' w:right='1100' w:bottom='1200' w:header='64816' w:footer='720'"
        u" w:gutter='10'/>"
        u"<w:paperSrc w:first='2' w:other='3'/>"
        u"<w:lnNumType w:countBy='5' w:start='0' w:distance='360' w:restart='newSection'/>"
        u"<w:pgNumType w:fmt='upperRoman' w:start='5' w:chapStyle='2' w:chapSep='emDash'/>"
        u"<w:cols w:num='2' w:sep='1' w:space='425' w:equalWidth='0'/>"
        u"<w:docGrid w:type='lines' w:linePitch='360' w:charSpace='-20'/>"
        u"<w:vAlign w:val='both'/><w:titlePg/><w:noEndnote w:val='0'/><w:bidi/><w:rtlGutter w:val='true'/>"
        u"<w:formProt w:val='0'/><w:textDirection w:val='tbRl'/>"
        u"</w:sectPr>");
    const SectPr& s = *r.sectPr;
    EXPECT_EQ(0x00A1B2C3, s.GetDirectAttr(SectPr::kRsidSect).AsInt32());
    EXPECT_EQ(SectionStart::NewPage, s.SectionStart());
    EXPECT_TRUE(s.ContainsKey(SectPr::kSectionStart));
    EXPECT_EQ(15840, s.PageWidth());
    EXPECT_EQ(12240, s.PageHeight());
    EXPECT_EQ(Orientation::Landscape, s.Orientation());
    EXPECT_EQ(9, s.GetDirectAttr(SectPr::kPaperCode).AsInt32());
    EXPECT_EQ(1440, s.TopMargin());
    EXPECT_EQ(1000, s.LeftMargin());
    EXPECT_EQ(-720, s.HeaderDistance());
    EXPECT_EQ(720, s.FooterDistance());
    EXPECT_EQ(10, s.Gutter());
    EXPECT_EQ(2, s.FirstPageTray());
    EXPECT_EQ(3, s.OtherPagesTray());
    EXPECT_EQ(5, s.LineNumberCountBy());
    EXPECT_EQ(1, s.LineStartingNumber());
    EXPECT_TRUE(s.ContainsKey(SectPr::kLineStartingNumber));
    EXPECT_EQ(360, s.LineNumberDistanceFromText());
    EXPECT_EQ(LineNumberRestartMode::RestartSection, s.LineNumberRestartMode());
    EXPECT_EQ(NumberStyle::UppercaseRoman, s.PageNumberStyleFinal());
    EXPECT_EQ(5, s.PageStartingNumber());
    EXPECT_TRUE(s.RestartPageNumbering());
    EXPECT_EQ(2, s.HeadingLevelForChapter());
    EXPECT_EQ(ChapterPageSeparator::EmDash, s.ChapterPageSeparatorFinal());
    EXPECT_EQ(2, s.ColumnsCount());
    EXPECT_TRUE(s.ColumnsLineBetween());
    EXPECT_EQ(425, s.ColumnsSpacing());
    EXPECT_FALSE(s.ColumnsEvenlySpaced());
    EXPECT_FALSE(s.ContainsKey(SectPr::kColumns));  // no "col": the definitions stay as they were
    EXPECT_EQ(SectionLayoutMode::LineGrid, s.GridType());
    EXPECT_EQ(360, s.LinePitch());
    EXPECT_EQ(-20, s.CharSpace());
    EXPECT_EQ(PageVerticalAlignment::Justify, s.VerticalAlignment());
    EXPECT_TRUE(s.DifferentFirstPageHeaderFooter());
    EXPECT_FALSE(s.GetDirectAttr(SectPr::kSuppressEndnotes).AsBool());
    EXPECT_TRUE(s.Bidi());
    EXPECT_TRUE(s.RtlGutter());
    EXPECT_TRUE(s.Unlocked());
    EXPECT_EQ(TextFlow::Vertical, s.TextFlow());
    EXPECT_TRUE(r.sectPrReader.seen.empty());
    EXPECT_TRUE(r.WarningTexts().empty());
}

TEST(NrxSectPrReaderBaseTest, OnOffAndTokenDefaults) {
    struct Case {
        const char16_t* child;
        int32_t key;
        AttrValue expected;
    };
    const Case cases[] = {
        {u"<w:titlePg/>", SectPr::kDifferentFirstPageHeaderFooter, AttrValue::FromBool(true)},
        {u"<w:formProt/>", SectPr::kUnlocked, AttrValue::FromBool(false)},
        {u"<w:formProt w:val='0'/>", SectPr::kUnlocked, AttrValue::FromBool(true)},
        {u"<w:formProt w:val=''/>", SectPr::kUnlocked, AttrValue::FromBool(false)},
        {u"<w:type w:val='next-column'/>", SectPr::kSectionStart,
         AttrValue::FromEnum(SectionStart::NewColumn)},
        {u"<w:type w:val='nextColumn'/>", SectPr::kSectionStart,
         AttrValue::FromEnum(SectionStart::NewColumn)},
        {u"<w:type w:val='weekly'/>", SectPr::kSectionStart, AttrValue::FromEnum(SectionStart::NewPage)},
        {u"<w:pgSz w:orient='sideways'/>", SectPr::kOrientation, AttrValue::FromEnum(Orientation::Portrait)},
        {u"<w:pgMar w:header='720'/>", SectPr::kHeaderDistance, AttrValue::FromInt32(720)},
        {u"<w:pgMar w:footer='65536'/>", SectPr::kFooterDistance, AttrValue::FromInt32(0)},
        {u"<w:lnNumType w:start='2147483647'/>", SectPr::kLineStartingNumber,
         AttrValue::FromInt32(2147483647)},
        {u"<w:pgBorders w:offsetFrom='edge'/>", SectPr::kBorderDistanceFrom,
         AttrValue::FromEnum(PageBorderDistanceFrom::PageEdge)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.child)).ToUtf8());
        SectPrRead r(u"<w:sectPr>" + std::u16string(c.child) + u"</w:sectPr>");
        EXPECT_TRUE(r.sectPr->GetDirectAttr(c.key).Equals(c.expected));
    }
}

TEST(NrxSectPrReaderBaseTest, ElementsAbsentOrIncompleteLeaveWhatWasThere) {
    SectPrRead r(u"<w:sectPr><w:pgNumType w:fmt='decimal'/><w:cols w:num='3'/><w:rsidSect/></w:sectPr>");
    EXPECT_FALSE(r.sectPr->ContainsKey(SectPr::kPageStartingNumber));
    EXPECT_FALSE(r.sectPr->ContainsKey(SectPr::kRestartPageNumbering));
    EXPECT_FALSE(r.sectPr->ContainsKey(SectPr::kRsidSect));

    SectPrRead bad(u"<w:sectPr w:rsidSect='xyz'/>");
    EXPECT_FALSE(bad.sectPr->ContainsKey(SectPr::kRsidSect));
    EXPECT_TRUE(bad.WarningTexts().empty());
}

TEST(NrxSectPrReaderBaseTest, ColumnDefinitionsAndPageBorders) {
    SectPrRead r(
        u"<w:sectPr><w:cols w:num='2'><w:col w:w='3000' w:space='500'/><w:x/><w:col w:space='10'/></w:cols>"
        u"<w:pgBorders w:zOrder='back' w:display='firstPage' w:offsetFrom='text'>"
        u"<w:top w:val='single' w:sz='4' w:space='24' w:color='FF0000'/><w:middle/><w:right w:val='nil'/>"
        u"</w:pgBorders></w:sectPr>");
    TextColumnCollectionInternal* columns = r.sectPr->Columns();
    ASSERT_EQ(2, columns->Count());
    EXPECT_EQ(3000, columns->Item(0)->RawWidth());
    EXPECT_EQ(500, columns->Item(0)->RawSpaceAfter());
    EXPECT_EQ(0, columns->Item(1)->RawWidth());
    EXPECT_EQ(10, columns->Item(1)->RawSpaceAfter());
    EXPECT_FALSE(r.sectPr->BorderAlwaysInFront());
    EXPECT_EQ(PageBorderAppliesTo::FirstPage, r.sectPr->BorderAppliesTo());
    EXPECT_EQ(PageBorderDistanceFrom::Text, r.sectPr->BorderDistanceFrom());
    ASSERT_TRUE(r.sectPr->ContainsKey(SectPr::kBorderTop));
    EXPECT_EQ(4, r.sectPr->BorderTop()->RawLineWidth());
    EXPECT_TRUE(r.sectPr->ContainsKey(SectPr::kBorderRight));
    EXPECT_FALSE(r.sectPr->ContainsKey(SectPr::kBorderLeft));
    EXPECT_EQ(r.WarningTexts(), (std::vector<std::string>{"x", "middle"}));

    SectPrRead badOrder(u"<w:sectPr><w:pgBorders w:zOrder='middle'/></w:sectPr>");
    EXPECT_FALSE(badOrder.sectPr->ContainsKey(SectPr::kBorderAlwaysInFront));
    EXPECT_EQ(badOrder.WarningTexts(), std::vector<std::string>{"middle"});
}

TEST(NrxSectPrReaderBaseTest, UnknownAttributesWarnOnceAndReadingGoesOn) {
    SectPrRead r(u"<w:sectPr><w:pgSz w:w='12240' w:fancy='1' w:h='15840'/></w:sectPr>");
    EXPECT_EQ(12240, r.sectPr->PageWidth());
    EXPECT_EQ(15840, r.sectPr->PageHeight());
    ASSERT_EQ(1, r.warnings->Count());
    EXPECT_EQ(String(u"fancy"), r.warnings->Item(0)->Description());
    EXPECT_EQ(WarningType::MinorFormattingLoss, r.warnings->Item(0)->WarningType());
    EXPECT_EQ(WarningSource::Unknown, r.warnings->Item(0)->Source());

    // Page numbering names the dialect as the source.
    for (bool isDocx : {true, false}) {
        SectPrRead n(u"<w:sectPr><w:pgNumType w:odd='1'/></w:sectPr>", isDocx);
        ASSERT_EQ(1, n.warnings->Count());
        EXPECT_EQ(isDocx ? WarningSource::Docx : WarningSource::WordML, n.warnings->Item(0)->Source());
    }
}

TEST(NrxSectPrReaderBaseTest, WordML2003SpellingsAndNoRsid) {
    SectPrRead r(
        u"<w:sectPr w:rsidSect='00112233'><w:lnNumType w:count-by='3'/>"
        u"<w:pgNumType w:fmt='upper-roman' w:chap-style='1' w:chap-sep='en-dash'/>"
        u"<w:pgBorders w:z-order='back' w:offset-from='text'/><w:textFlow w:val='bt-lr'/>"
        u"<w:docGrid w:type='lines-and-chars' w:line-pitch='312' w:char-space='4'/>"
        u"<w:type w:val='even-page'/></w:sectPr>",
        false);
    const SectPr& s = *r.sectPr;
    EXPECT_FALSE(s.ContainsKey(SectPr::kRsidSect));
    EXPECT_EQ(3, s.LineNumberCountBy());
    EXPECT_EQ(NumberStyle::UppercaseRoman, s.PageNumberStyleFinal());
    EXPECT_EQ(1, s.HeadingLevelForChapter());
    EXPECT_EQ(ChapterPageSeparator::EnDash, s.ChapterPageSeparatorFinal());
    EXPECT_FALSE(s.BorderAlwaysInFront());
    EXPECT_EQ(PageBorderDistanceFrom::Text, s.BorderDistanceFrom());
    EXPECT_EQ(TextFlow::LrBt, s.TextFlow());
    EXPECT_EQ(SectionLayoutMode::Grid, s.GridType());
    EXPECT_EQ(312, s.LinePitch());
    EXPECT_EQ(4, s.CharSpace());
    EXPECT_EQ(SectionStart::EvenPage, s.SectionStart());
    EXPECT_TRUE(r.WarningTexts().empty());
}

TEST(NrxSectPrReaderBaseTest, FootnoteColumnsMarkDocxExtensions) {
    SectPrRead none(u"<w:sectPr><w:footnoteColumns w:val='0'/></w:sectPr>");
    EXPECT_FALSE(none.sectPr->ContainsKey(SectPr::kFootnoteColumns));
    EXPECT_FALSE(none.compliance->IsDocxExtensions());
    EXPECT_EQ(Saving::OoxmlCompliance::Ecma376_2006, none.compliance->Compliance());

    SectPrRead two(u"<w:sectPr><w:footnoteColumns w:val='2'/></w:sectPr>");
    EXPECT_EQ(2, two.sectPr->FootnoteColumns());
    EXPECT_TRUE(two.compliance->IsDocxExtensions());
}

// Document-wide printing flags are accepted inside section properties.
TEST(NrxSectPrReaderBaseTest, PrintingFlagsSetTheDocumentSetting) {
    SectPrRead r(u"<w:sectPr><w:mirrorMargins/><w:bookFoldPrinting w:val='0'/></w:sectPr>");
    EXPECT_EQ(MultiplePagesType::MirrorMargins, r.small.doc->DocPr()->MultiplePages());
    EXPECT_TRUE(r.sectPrReader.seen.empty());
}

// The dialect sees what the base does not know; what it leaves unread is walked through.
TEST(NrxSectPrReaderBaseTest, DialectElementsGoToTheHook) {
    Testing::SmallDocument small;
    small.section->AppendChildForLoad(
        MakeRef<HeaderFooter>(small.doc.Get(), HeaderFooterType::HeaderPrimary));
    std::u16string xml =
        u"<w:sectPr><w:headerReference w:id='1'/><w:wrapper><w:pgSz w:w='100'/></w:wrapper>"
        u"<w:footnotePr/></w:sectPr>";
    xml.insert(xml.find(u'>'), kNamespace);
    Testing::NrxFragmentReader reader(small.doc.Get(), xml);
    reader.SetCurContainer(small.body);
    reader.SetIsBlockLevelGlobalSectPr(true);
    Ref<SectPr> sectPr = SectPr::Create();
    SectPrReader sectPrReader;
    sectPrReader.Read(reader, *sectPr);
    EXPECT_EQ(sectPrReader.seen, (std::vector<std::string>{"headerReference", "wrapper", "footnotePr"}));
    EXPECT_TRUE(sectPrReader.lastBlockLevel);
    EXPECT_TRUE(sectPrReader.lastHasHeadersFooters);
    EXPECT_EQ(100, sectPr->PageWidth());
}

TEST(NrxSectPrReaderBaseTest, ParagraphsTablesAndBreaksInsideGoToTheCurrentContainer) {
    {
        FakeBlockReader blocks;
        SectPrRead r(
            u"<w:sectPr><w:p><w:r><w:t>inside</w:t></w:r></w:p><w:tbl><w:tr/></w:tbl>"
            u"<w:br w:type='page'/><w:pgSz w:w='200'/></w:sectPr>");
        ASSERT_EQ(3, r.small.body->Count());
        EXPECT_EQ(String(u"inside"), r.small.body->GetChild(NodeType::Run, 0, true)->GetText());
        EXPECT_EQ(String(u"table"), r.small.body->GetChild(NodeType::Run, 1, true)->GetText());
        EXPECT_EQ(String(u"\f"), r.reader->XmlReader().RunTextBuilder().ToString());
        EXPECT_EQ(200, r.sectPr->PageWidth());
    }
    // Without a reader registered, both are skipped with the usual warning.
    INrxSectPrBlockReader* registered = GetSectPrBlockReader();
    SetSectPrBlockReader(nullptr);
    SectPrRead r(u"<w:sectPr><w:p><w:r><w:t>lost</w:t></w:r></w:p><w:tbl/><w:pgSz w:w='300'/></w:sectPr>");
    SetSectPrBlockReader(registered);
    EXPECT_EQ(1, r.small.body->Count());
    EXPECT_EQ(300, r.sectPr->PageWidth());
    EXPECT_EQ(2, r.warnings->Count());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
