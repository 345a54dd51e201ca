#include "formats/docx/reader/DocxTableReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JudgeProcess.h"
#include "TestBytes.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "formats/docx/reader/DocxRowPrReader.h"
#include "formats/docx/reader/DocxTablePrReader.h"
#include "formats/wordml/NrxTableGrid.h"
#include "model/document/Document.h"
#include "model/document/PostLoadHook.h"
#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Height.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/RowCollection.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TableGridAttr.h"
#include "model/tables/properties/TablePr.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"
#include "tests/formats/wordml/NrxTableTestUtil.h"
#include "tests/formats/wordml/NrxTestUtil.h"
#include "tests/model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Tables::Cell;
using Tables::Row;
using Tables::Table;
using Tables::TablePr;

struct TableLoaded {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    Tarnel::Body& MainBody() const { return *document->FirstSection()->Body(); }
    Table& TableAt(int32_t index) const {
        Node* node = Testing::NthChild(&MainBody(), index);
        EXPECT_TRUE(node && node->NodeType() == NodeType::Table);
        return *static_cast<Table*>(node);
    }
    bool Warned(const std::u16string& text) const {
        for (int32_t i = 0; i < warnings->Count(); ++i)
            if (warnings->Item(i)->Description() == text)
                return true;
        return false;
    }
};

// What the reader builds, before the post-load pass joins adjacent tables and repairs the rest.
TableLoaded LoadBody(const std::string& body, bool skipFormatting = false) {
    struct WithoutPostLoadPass {
        PostLoadHook registered = SetPostLoadHook(nullptr);
        ~WithoutPostLoadPass() { SetPostLoadHook(registered); }
    } withoutPass;
    TableLoaded loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    options->SetLoadMode(skipFormatting ? 1 : 0);
    loaded.document = MakeRef<Document>(
        Testing::DocxTestPackage(Testing::DocxTestDocument(body)).Save().Get(), options.Get());
    return loaded;
}

// "<w:tc>" holding one paragraph of `text`, with `tcPr` inside when given.
std::string Tc(const std::string& text, const std::string& tcPr = "") {
    return "<w:tc>" + (tcPr.empty() ? "" : "<w:tcPr>" + tcPr + "</w:tcPr>") + "<w:p><w:r><w:t>" + text +
           "</w:t></w:r></w:p></w:tc>";
}

std::string P(const std::string& text) {
    return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// The cell texts of a table, rows split by "|", cells by ",".
std::u16string CellTexts(Table& table) {
    std::u16string out;
    for (Row* row = table.FirstRow(); row; row = row->NextRow()) {
        if (!out.empty())
            out += u"|";
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell()) {
            std::u16string text(cell->GetText().View());
            while (!text.empty() && (text.back() == u'\a' || text.back() == u'\r'))
                text.pop_back();
            out += (cell == row->FirstCell() ? u"" : u",") + text;
        }
    }
    return out;
}

std::string Widths(Row& row) {
    std::string out;
    for (Cell* cell = row.FirstCell(); cell; cell = cell->NextCell())
        out += (out.empty() ? "" : ",") + std::to_string(cell->CellPr()->Width());
    return out;
}

TEST(DocxTableReaderTest, ParagraphBetweenRowsEndsTheTableAndStartsAnother) {
    TableLoaded loaded = LoadBody(
        "<w:tbl><w:tblPr><w:tblCellMar><w:left w:w=\"100\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"3000\"/></w:tblGrid>"
        "<w:tr>" +
        Tc("a") + "</w:tr>" + P("between") + "<w:tr>" + Tc("b") + "</w:tr></w:tbl>" + P("after"));
    Tarnel::Body& body = loaded.MainBody();
    ASSERT_EQ(body.Count(), 4);
    EXPECT_EQ(CellTexts(loaded.TableAt(0)), u"a");
    ASSERT_EQ(Testing::NthChild(&body, 1)->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(Testing::NthChild(&body, 1)->GetText(), u"between\r");
    Table& second = loaded.TableAt(2);
    EXPECT_EQ(CellTexts(second), u"b");
    // The rows after the paragraph keep the table-level properties; the grid did not carry over, so
    // the second table's grid came from its first row (a cell without a width counts 1440).
    EXPECT_EQ(second.FirstRow()->TablePr()->LeftPadding(), 100);
    EXPECT_EQ(Widths(*loaded.TableAt(0).FirstRow()), "3000");
    EXPECT_EQ(Testing::Columns(WordML::NrxTableGrid::GetTableGrid(*second.TablePr())), "1440");
}

TEST(DocxTableReaderTest, ParagraphsDirectlyInARowGoIntoACell) {
    TableLoaded loaded =
        LoadBody("<w:tbl><w:tr>" + P("stray") + Tc("own") + P("late") + "</w:tr></w:tbl>" + P(""));
    Row& row = *loaded.TableAt(0).FirstRow();
    ASSERT_EQ(row.Cells()->Count(), 2);
    // Before the next cell's own content; after the last cell, a cell of their own.
    EXPECT_EQ(row.FirstCell()->GetText(), u"stray\rown\a");
    EXPECT_EQ(row.LastCell()->GetText(), u"late\a");
}

TEST(DocxTableReaderTest, TableWithoutGridTakesItsWidthsFromTheFirstRow) {
    TableLoaded loaded = LoadBody(
        "<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/></w:tblPr>"
        "<w:tr>" +
        Tc("a", "<w:tcW w:w=\"1000\" w:type=\"dxa\"/>") + Tc("b", "<w:tcW w:w=\"2000\" w:type=\"dxa\"/>") +
        "</w:tr><w:tr>" + Tc("c", "<w:gridSpan w:val=\"2\"/>") +
        "</w:tr></w:tbl>"
        "<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid><w:gridCol "
        "w:w=\"500\"/></w:tblGrid>"
        "<w:tr>" +
        Tc("d") + "</w:tr></w:tbl>" + P(""));
    Table& built = loaded.TableAt(0);
    EXPECT_EQ(Testing::Columns(WordML::NrxTableGrid::GetTableGrid(*built.TablePr())), "1000,2000");
    EXPECT_EQ(Widths(*built.FirstRow()), "1000,2000");
    EXPECT_EQ(Widths(*built.LastRow()), "3000");
    // Only the table whose grid was built had its layout computed at the end of the load.
    EXPECT_NE(built.TablePr()->CalculatedGrid(), nullptr);
    EXPECT_EQ(loaded.TableAt(1).TablePr()->CalculatedGrid(), nullptr);
    EXPECT_EQ(Widths(*loaded.TableAt(1).FirstRow()), "500");
}

// The style options of "tblLook": the value's band bits mean "no bands"; attributes of later
// editions then switch single flags.
TEST(DocxTableReaderTest, TableLookGivesTheStyleOptions) {
    struct Case {
        const char* look;
        int32_t options;
    };
    const Case cases[] = {
        {"w:val=\"04A0\"", 672},
        {"w:val=\"04A0\" w:firstRow=\"0\" w:noVBand=\"0\"", 1664},
        {"", 672},
        {"w:val=\"\" w:lastColumn=\"1\" w:noHBand=\"1\"", 672 + 256 - 512},
        {"w:val=\"0600\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        TableLoaded loaded = LoadBody("<w:tbl><w:tblPr><w:tblLook " + std::string(c.look) +
                                      "/></w:tblPr><w:tr>" + Tc("a") + "</w:tr></w:tbl>" + P(""));
        EXPECT_EQ(static_cast<int32_t>(loaded.TableAt(0).FirstRow()->TablePr()->StyleOptions()), c.options);
    }
    // Kept strict: a value that is no hexadecimal number fails the load.
    EXPECT_THROW(
        LoadBody("<w:tbl><w:tblPr><w:tblLook w:val=\"zz\"/></w:tblPr><w:tr>" + Tc("a") + "</w:tr></w:tbl>"),
        FileCorruptedException);
}

TEST(DocxTableReaderTest, RowHeightRuleDefaultsToAtLeast) {
    struct Case {
        const char* attributes;
        HeightRule rule;
        int32_t value;
    };
    const Case cases[] = {
        {"w:val=\"400\"", HeightRule::AtLeast, 400},
        {"w:val=\"400\" w:hRule=\"exact\"", HeightRule::Exactly, 400},
        {"w:val=\"400\" w:hRule=\"at-least\"", HeightRule::AtLeast, 400},
        // An unknown rule reads as automatic, which a height of its own turns into at-least.
        {"w:val=\"400\" w:hRule=\"sometimes\"", HeightRule::AtLeast, 400},
        // A value starting with a space is ignored.
        {"w:val=\" 400\" w:hRule=\"exact\"", HeightRule::Auto, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        TableLoaded loaded = LoadBody("<w:tbl><w:tr><w:trPr><w:trHeight " + std::string(c.attributes) +
                                      "/></w:trPr>" + Tc("a") + "</w:tr></w:tbl>" + P(""));
        TablePr& pr = *loaded.TableAt(0).FirstRow()->TablePr();
        ASSERT_TRUE(pr.ContainsKey(TablePr::kHeight));
        EXPECT_EQ(pr.HeightRule(), c.rule);
        EXPECT_EQ(pr.Height(), c.value);
    }
    TableLoaded odd = LoadBody("<w:tbl><w:tr><w:trPr><w:trHeight w:val=\"400\" w:odd=\"1\"/></w:trPr>" +
                               Tc("a") + "</w:tr></w:tbl>" + P(""));
    EXPECT_TRUE(odd.Warned(u"Unexpected attribute 'odd' is occurred while reading document, ignored."));
}

TEST(DocxTableReaderTest, FloatingPositionIsStoredOneBelowTheWrittenValue) {
    TableLoaded loaded = LoadBody(
        "<w:tbl><w:tblPr><w:jc w:val=\"center\"/><w:tblpPr w:tblpX=\"1440\" w:tblpY=\"0\" "
        "w:vertAnchor=\"page\" "
        "w:horzAnchor=\"margin\" w:leftFromText=\"180\" w:bottomFromText=\"90\" "
        "w:tblpYSpec=\"top\"/></w:tblPr>"
        "<w:tr><w:tblPrEx><w:tblpPr w:tblpX=\"100\"/></w:tblPrEx>" +
        Tc("a") +
        "</w:tr>"
        "<w:tr>" +
        Tc("b") + "</w:tr></w:tbl>" + P(""));
    Table& table = loaded.TableAt(0);
    TablePr& first = *table.FirstRow()->TablePr();
    EXPECT_EQ(first.FrameLeft(), 1439);
    EXPECT_FALSE(first.HasFrameTop());
    EXPECT_FALSE(first.ContainsKey(TablePr::kFrameTop));
    EXPECT_EQ(first.RelativeVerticalPosition(), Drawing::RelativeVerticalPosition::Page);
    EXPECT_EQ(first.RelativeHorizontalPosition(), Drawing::RelativeHorizontalPosition::Margin);
    EXPECT_EQ(first.GetDirectAttr(TablePr::kFrameDistanceFromLeft).AsInt32(), 180);
    EXPECT_EQ(first.GetDirectAttr(TablePr::kFrameDistanceFromBottom).AsInt32(), 90);
    EXPECT_EQ(first.VerticalAlignment(), Drawing::VerticalAlignment::Top);
    // A centred floating table's rows are centred horizontally.
    for (Row* row = table.FirstRow(); row; row = row->NextRow())
        EXPECT_EQ(row->TablePr()->HorizontalAlignment(), Drawing::HorizontalAlignment::Center);
    // "tblpPr" is no exception a row can state.
    EXPECT_TRUE(loaded.warnings->Count() > 0);

    TableLoaded zero =
        LoadBody("<w:tbl><w:tblPr><w:jc w:val=\"center\"/><w:tblpPr w:tblpX=\"0\"/></w:tblPr><w:tr>" +
                 Tc("a") + "</w:tr></w:tbl>" + P(""));
    TablePr& unplaced = *zero.TableAt(0).FirstRow()->TablePr();
    EXPECT_FALSE(unplaced.ContainsKey(TablePr::kFrameLeft));
    EXPECT_FALSE(unplaced.ContainsKey(TablePr::kHorizontalAlignment));
}

TEST(DocxTableReaderTest, TableAndRowPropertiesReachEveryRowAndExceptionsOnlyTheirs) {
    TableLoaded loaded = LoadBody(
        "<w:tbl><w:tblPr><w:tblStyle w:val=\"NoSuchStyle\"/><w:tblW w:w=\"5000\" w:type=\"pct\"/>"
        "<w:tblInd w:w=\"360\" w:type=\"dxa\"/><w:bidiVisual/><w:tblOverlap w:val=\"never\"/>"
        "<w:tblStyleRowBandSize w:val=\"2\"/><w:tblCaption w:val=\"Cap\"/><w:tblDescription w:val=\"Desc\"/>"
        "<w:tblBorders><w:top w:val=\"single\" w:sz=\"8\"/><w:insideH w:val=\"double\" w:sz=\"4\"/>"
        "<w:start w:val=\"single\" w:sz=\"4\"/></w:tblBorders>"
        "<w:tblCellMar><w:top w:w=\"20\" w:type=\"dxa\"/><w:end w:w=\"30\" w:type=\"dxa\"/></w:tblCellMar>"
        "<w:tblCellSpacing w:w=\"15\" w:type=\"dxa\"/><w:tblLayout "
        "w:type=\"autofit\"/><w:unknownChild/></w:tblPr>"
        "<w:tr w:rsidTr=\"00A1B2C3\" w14:paraId=\"1A2B3C4D\" w14:textId=\"nothex\" "
        "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\">"
        "<w:tblPrEx><w:jc w:val=\"right\"/><w:shd w:val=\"clear\" w:fill=\"FF0000\"/></w:tblPrEx>"
        "<w:trPr><w:cantSplit/><w:tblHeader/><w:gridBefore w:val=\"1\"/><w:wAfter w:w=\"200\" "
        "w:type=\"dxa\"/>"
        "<w:hidden w:val=\"0\"/><w:divId w:val=\"7\"/><w:cnfStyle w:val=\"100000000000\"/></w:trPr>" +
        Tc("a") + "</w:tr><w:tr w:rsidTr=\"xyz\">" + Tc("b") + "</w:tr></w:tbl>" + P(""));
    Table& table = loaded.TableAt(0);
    Row& first = *table.FirstRow();
    Row& second = *table.LastRow();
    for (Row* row : {&first, &second}) {
        TablePr& pr = *row->TablePr();
        EXPECT_EQ(pr.Istd(), TablePr::kTableNormalIstd);
        EXPECT_EQ(pr.PreferredWidth()->ValueRaw(), 5000);
        EXPECT_EQ(pr.LeftIndent(), 360);
        EXPECT_TRUE(pr.Bidi());
        EXPECT_FALSE(pr.AllowOverlap());
        EXPECT_EQ(pr.StyleRowBandSize(), 2);
        EXPECT_EQ(pr.Title(), u"Cap");
        EXPECT_EQ(pr.Description(), u"Desc");
        ASSERT_NE(pr.GetBorder(TablePr::kBorderTop), nullptr);
        EXPECT_EQ(pr.GetBorder(TablePr::kBorderTop)->LineStyle(), LineStyle::Single);
        EXPECT_EQ(pr.GetBorder(TablePr::kBorderHorizontal)->LineStyle(), LineStyle::Double);
        EXPECT_NE(pr.GetBorder(TablePr::kBorderLeft), nullptr);
        EXPECT_EQ(pr.TopPadding(), 20);
        EXPECT_EQ(pr.RightPadding(), 30);
        EXPECT_NE(pr.CellSpacing(), nullptr);
        EXPECT_TRUE(pr.AllowAutoFit());
    }
    EXPECT_EQ(first.TablePr()->Alignment(), Tables::TableAlignment::Right);
    EXPECT_NE(first.TablePr()->Shading(), nullptr);
    EXPECT_FALSE(first.TablePr()->AllowBreakAcrossPages());
    EXPECT_TRUE(first.TablePr()->HeadingFormat());
    EXPECT_EQ(first.TablePr()->GridBefore(), 1);
    EXPECT_NE(first.TablePr()->GetDirectWidthBeforeAfterValue(TablePr::kWidthAfter), nullptr);
    EXPECT_TRUE(first.TablePr()->ContainsKey(TablePr::kWidthAfterOriginal));
    EXPECT_EQ(first.TablePr()->HtmlBlockId(), 7);
    EXPECT_EQ(first.TablePr()->GetDirectAttr(TablePr::kRowRsid).AsInt32(), 0xA1B2C3);
    EXPECT_EQ(first.ParaId(), 0x1A2B3C4D);
    EXPECT_EQ(first.TextId(), INT32_MIN);
    EXPECT_EQ(second.TablePr()->Alignment(), Tables::TableAlignment::Left);
    EXPECT_EQ(second.TablePr()->Shading(), nullptr);
    EXPECT_TRUE(second.TablePr()->AllowBreakAcrossPages());
    EXPECT_FALSE(second.TablePr()->ContainsKey(TablePr::kRowRsid));
    EXPECT_TRUE(loaded.warnings->Count() > 0);
}

TEST(DocxTableReaderTest, CellHeaderFlagReachesItsRow) {
    TableLoaded loaded = LoadBody("<w:tbl><w:tr>" + Tc("a", "<w:tblHeader/>") + "</w:tr><w:tr>" + Tc("b") +
                                  "</w:tr></w:tbl>" + P(""));
    EXPECT_TRUE(loaded.TableAt(0).FirstRow()->TablePr()->HeadingFormat());
    EXPECT_FALSE(loaded.TableAt(0).LastRow()->TablePr()->HeadingFormat());
}

TEST(DocxTableReaderTest, SkippingFormattingKeepsTheStructure) {
    TableLoaded loaded = LoadBody(
        "<w:tbl><w:tblPr><w:jc w:val=\"center\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"700\"/><w:gridCol w:w=\"800\"/></w:tblGrid>"
        "<w:tr w:rsidTr=\"00000001\"><w:trPr><w:trHeight w:val=\"400\"/></w:trPr>" +
            Tc("a") + Tc("b") + "</w:tr></w:tbl>" + P(""),
        true);
    Table& table = loaded.TableAt(0);
    EXPECT_EQ(CellTexts(table), u"a,b");
    TablePr& pr = *table.FirstRow()->TablePr();
    EXPECT_FALSE(pr.AllowAutoFit());
    EXPECT_FALSE(pr.ContainsKey(TablePr::kAlignment));
    EXPECT_FALSE(pr.ContainsKey(TablePr::kHeight));
    EXPECT_FALSE(pr.ContainsKey(TablePr::kRowRsid));
    EXPECT_EQ(WordML::NrxTableGrid::GetTableGrid(*table.TablePr()), nullptr);
    EXPECT_EQ(Widths(*table.FirstRow()), "0,0");
}

TEST(DocxTableReaderTest, UnknownElementsAmongRowsAndCellsAreReadThrough) {
    TableLoaded loaded =
        LoadBody("<w:tbl><w:sdt><w:sdtPr/><w:sdtContent><w:tr><w:bookmarkStart w:id=\"1\" w:name=\"m\"/>" +
                 Tc("a") + "<w:bookmarkEnd w:id=\"1\"/><w:customXml w:element=\"x\"><w:customXmlPr/>" +
                 Tc("b") + "</w:customXml></w:tr></w:sdtContent></w:sdt><w:wrapper><w:tr>" + Tc("c") +
                 "</w:tr></w:wrapper></w:tbl>" + P(""));
    ASSERT_EQ(loaded.MainBody().Count(), 2);
    EXPECT_EQ(CellTexts(loaded.TableAt(0)), u"a,b|c");
}

TEST(DocxTableReaderTest, CustomMarkupAddingNoRowSplitsTheTableKeepingTheGrid) {
    TableLoaded loaded =
        LoadBody("<w:tbl><w:tblGrid><w:gridCol w:w=\"900\"/></w:tblGrid><w:tr>" + Tc("a") +
                 "</w:tr><w:customXml w:element=\"x\"/><w:tr>" + Tc("b") + "</w:tr></w:tbl>" + P(""));
    Tarnel::Body& body = loaded.MainBody();
    ASSERT_EQ(body.Count(), 4);
    EXPECT_EQ(Testing::NthChild(&body, 1)->GetText(), u"\r");
    Table& second = loaded.TableAt(2);
    EXPECT_EQ(Testing::Columns(WordML::NrxTableGrid::GetTableGrid(*second.TablePr())), "900");
    EXPECT_NE(second.TablePr()->GetDirectAttr(TablePr::kGridColumns).As<Tables::TableGridColumnsAttr>(),
              nullptr);
    EXPECT_EQ(Widths(*second.FirstRow()), "900");
}

TEST(DocxTableReaderTest, TablesWithoutRowsAreDropped) {
    TableLoaded loaded =
        LoadBody("<w:tbl><w:tblPr/><w:tblGrid/></w:tbl><w:tbl>" + P("only") + "</w:tbl>" + P(""));
    Tarnel::Body& body = loaded.MainBody();
    ASSERT_EQ(body.Count(), 2);
    EXPECT_EQ(body.FirstChild()->GetText(), u"only\r");
}

TEST(DocxTableReaderTest, NestedTablesAndTablesInParagraphs) {
    TableLoaded loaded = LoadBody("<w:tbl><w:tr><w:tc><w:tbl><w:tr>" + Tc("inner") +
                                  "</w:tr></w:tbl><w:p/></w:tc></w:tr></w:tbl>"
                                  "<w:p><w:r><w:t>before</w:t></w:r><w:tbl><w:tr>" +
                                  Tc("in run") + "</w:tr></w:tbl><w:r><w:t>after</w:t></w:r></w:p>");
    Table& outer = loaded.TableAt(0);
    Node* nested = outer.FirstRow()->FirstCell()->FirstChild();
    ASSERT_EQ(nested->NodeType(), NodeType::Table);
    EXPECT_TRUE(static_cast<Table*>(nested)->IsNested());
    EXPECT_EQ(CellTexts(*static_cast<Table*>(nested)), u"inner");
    // A table inside a paragraph stands before it, the paragraph's content before it moving into
    // its first cell.
    Table& fromRun = loaded.TableAt(1);
    EXPECT_NE(CellTexts(fromRun).find(u"in run"), std::u16string::npos);
    EXPECT_EQ(Testing::NthChild(&loaded.MainBody(), 2)->NodeType(), NodeType::Paragraph);
}

// Blocks inside section properties: at body level the table joins the body; inside a paragraph's
// properties it is placed before that paragraph.
TEST(DocxTableReaderTest, TablesInsideSectionProperties) {
    TableLoaded loaded = LoadBody("<w:p><w:pPr><w:sectPr><w:tbl><w:tr>" + Tc("in mark") +
                                  "</w:tr></w:tbl></w:sectPr></w:pPr><w:r><w:t>text</w:t></w:r></w:p>"
                                  "<w:sectPr><w:tbl><w:tr>" +
                                  Tc("in body") + "</w:tr></w:tbl></w:sectPr>");
    ASSERT_EQ(loaded.document->Sections()->Count(), 2);
    Tarnel::Body& first = *loaded.document->FirstSection()->Body();
    ASSERT_EQ(first.FirstChild()->NodeType(), NodeType::Table);
    EXPECT_EQ(CellTexts(*static_cast<Table*>(first.FirstChild())), u"in mark");
    EXPECT_EQ(first.LastChild()->NodeType(), NodeType::Paragraph);
    EXPECT_NE(first.LastChild()->GetText().View().find(u"text"), std::u16string_view::npos);
    Tarnel::Body& last = *loaded.document->LastSection()->Body();
    bool found = false;
    for (Node* node = last.FirstChild(); node; node = node->NextSibling())
        found = found ||
                (node->NodeType() == NodeType::Table && CellTexts(*static_cast<Table*>(node)) == u"in body");
    EXPECT_TRUE(found);
}

// Hostile input: nesting without end stops at the nesting limit, not the stack.
TEST(DocxTableReaderTest, EndlesslyNestedTablesAreRefused) {
    constexpr int kDepth = 10000;
    std::string body;
    body.reserve(kDepth * 40);
    for (int i = 0; i < kDepth; ++i)
        body += "<w:tbl><w:tr><w:tc>";
    body += P("deep");
    for (int i = 0; i < kDepth; ++i)
        body += "</w:tc></w:tr></w:tbl>";
    EXPECT_THROW(LoadBody(body), FileCorruptedException);
    // Each level of nesting takes three levels of the limit; up to it tables load.
    constexpr int kDeepest = WordML::NrxDocumentReaderBase::kMaxNestingDepth / 3;
    const auto nested = [](int depth) {
        std::string xml;
        for (int i = 0; i < depth; ++i)
            xml += "<w:tbl><w:tr><w:tc>";
        xml += P("deep");
        for (int i = 0; i < depth; ++i)
            xml += "</w:tc></w:tr></w:tbl>";
        return xml + P("");
    };
    TableLoaded loaded = LoadBody(nested(kDeepest));
    EXPECT_EQ(loaded.document->GetText().View().substr(0, 4), u"deep");
    EXPECT_THROW(LoadBody(nested(kDeepest + 1)), FileCorruptedException);
}

// Hostile input: a span of 2^31 - 1 widens the grid only up to the cap.
TEST(DocxTableReaderTest, HugeSpanLoadsWithCappedWidths) {
    for (const char* layout : {"autofit", "fixed"}) {
        SCOPED_TRACE(layout);
        TableLoaded loaded =
            LoadBody("<w:tbl><w:tblPr><w:tblLayout w:type=\"" + std::string(layout) +
                     "\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"1000\"/></w:tblGrid><w:tr>" +
                     Tc("wide", "<w:gridSpan w:val=\"2147483647\"/>") + "</w:tr></w:tbl>" + P(""));
        Table& table = loaded.TableAt(0);
        const Collections::IntList* grid = WordML::NrxTableGrid::GetTableGrid(*table.TablePr());
        ASSERT_NE(grid, nullptr);
        EXPECT_LE(grid->Count(), WordML::NrxTableGrid::kMaxWidenedColumns);
        const int32_t width = table.FirstRow()->FirstCell()->CellPr()->Width();
        EXPECT_GE(width, 0);
        EXPECT_LE(width, 1000 + WordML::NrxTableGrid::kMaxWidenedColumns *
                                    WordML::NrxTableGrid::kAppendedColumnWidth);
        // It saves too.
        auto stream = MemoryStream::Create();
        loaded.document->Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
        EXPECT_GT(stream->Length(), 0);
    }
}

// The style context reads into the properties it is given: no floating position, no default style.
TEST(DocxTableReaderTest, StyleTablePropertiesReadIntoTheGivenSet) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(
        small.doc.Get(),
        u"<w:tblPr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        u"<w:tblpPr w:tblpX=\"1440\"/><w:tblInd w:w=\"50\" w:type=\"dxa\"/><w:tblLook "
        u"w:val=\"0000\"/></w:tblPr>");
    Ref<TablePr> pr = TablePr::Create();
    DocxTablePrReader::ReadStyleTblPr(reader, *pr);
    EXPECT_FALSE(pr->ContainsKey(TablePr::kFrameLeft));
    EXPECT_FALSE(pr->ContainsKey(TablePr::kIstd));
    EXPECT_EQ(pr->LeftIndent(), 50);
    EXPECT_EQ(static_cast<int32_t>(pr->StyleOptions()), 0x600);

    Testing::NrxFragmentReader rowReader(
        small.doc.Get(),
        u"<w:trPr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        u"<w:trHeight w:val=\"300\" w:hRule=\"exact\"/><w:tblCellSpacing w:w=\"0\" "
        u"w:type=\"nil\"/></w:trPr>");
    Ref<TablePr> rowPr = TablePr::Create();
    DocxRowPrReader::Read(rowReader, *rowPr);
    EXPECT_EQ(rowPr->HeightRule(), HeightRule::Exactly);
    EXPECT_EQ(rowPr->Height(), 300);
    EXPECT_FALSE(rowPr->ContainsKey(TablePr::kCellSpacing));
}

// The main part of a saved document.
std::string SavedDocumentXml(Document& document) {
    auto stream = MemoryStream::Create();
    document.Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    return Testing::DocxTestEntryText(*stream, u"/word/document.xml");
}

TEST(DocxTableReaderTest, WrittenBackRowsKeepOnlyTheirExceptions) {
    TableLoaded loaded = LoadBody(
        "<w:tbl><w:tblPr><w:tblCellMar><w:left w:w=\"150\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid>"
        "<w:tr><w:tblPrEx><w:tblBorders><w:top w:val=\"single\" w:sz=\"8\"/></w:tblBorders></w:tblPrEx>" +
        Tc("a") + "</w:tr><w:tr>" + Tc("b") + "</w:tr></w:tbl>" + P(""));
    const std::string xml = SavedDocumentXml(*loaded.document);
    const size_t firstRow = xml.find("<w:tr");
    const size_t secondRow = xml.find("<w:tr", firstRow + 1);
    ASSERT_NE(secondRow, std::string::npos) << xml;
    const std::string tablePr = xml.substr(0, firstRow);
    const std::string second = xml.substr(secondRow);
    // The paddings both rows share are written once for the table.
    EXPECT_NE(tablePr.find("<w:left w:w=\"150\""), std::string::npos) << tablePr;
    EXPECT_EQ(second.find("tblCellMar"), std::string::npos) << second;
    // The second row lacks the first row's border: it states the default one.
    EXPECT_NE(tablePr.find("<w:top w:val=\"single\""), std::string::npos) << tablePr;
    EXPECT_NE(second.find("<w:tblPrEx><w:tblBorders><w:top w:val=\"none\""), std::string::npos) << second;
}

TEST(DocxTableReaderTest, TablesRoundTripThroughOurWriter) {
    const std::string body =
        "<w:tbl><w:tblPr><w:tblLook w:val=\"04A0\"/></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"1000\"/><w:gridCol w:w=\"1500\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
        "<w:tr>" +
        Tc("a1", "<w:gridSpan w:val=\"2\"/>") + Tc("c1", "<w:vMerge w:val=\"restart\"/>") +
        "</w:tr>"
        "<w:tr>" +
        Tc("a2") + "<w:tc><w:tbl><w:tr>" + Tc("n1") + Tc("n2") + "</w:tr></w:tbl><w:p/></w:tc>" +
        Tc("", "<w:vMerge/>") + "</w:tr></w:tbl>" + P("end");
    TableLoaded first = LoadBody(body);
    auto stream = MemoryStream::Create();
    first.document->Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    stream->SetPosition(0);
    auto again = MakeRef<Document>(stream.Get());
    Table& read = first.TableAt(0);
    Table& reread = *static_cast<Table*>(again->FirstSection()->Body()->FirstChild());
    ASSERT_EQ(reread.NodeType(), NodeType::Table);
    EXPECT_EQ(CellTexts(reread), CellTexts(read));
    EXPECT_EQ(CellTexts(reread), u"a1,c1|a2,n1\an2,");
    EXPECT_EQ(reread.FirstRow()->FirstCell()->CellPr()->GetDirectAttr(Tables::CellPr::kGridSpan).AsInt32(),
              2);
    EXPECT_EQ(static_cast<int32_t>(reread.StyleOptions()), 672);
    EXPECT_EQ(again->GetText(), first.document->GetText());
}

// Saves the document as "saved.docx" in the folder; the path.
std::string SaveInto(const Quiren::Testing::ScratchFolder& folder, Document& document) {
    auto saved = MemoryStream::Create();
    document.Save(saved.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    Quiren::Testing::WriteFile(folder.File("saved.docx"), saved->ToArray());
    return folder.File("saved.docx");
}

// The cells python-docx finds in a package: one line per row ("depth|cell,cell"), nested tables
// after the row that holds them.
std::string PythonDocxCells(const Quiren::Testing::ScratchFolder& folder, const std::string& docx) {
    std::ofstream(folder.File("cells.py"))
        << "import docx, sys\n"
           "out = open(sys.argv[2], 'w')\n"
           "def dump(table, depth):\n"
           "    for row in table.rows:\n"
           "        out.write('%d|%s\\n' % (depth, ','.join(c.text for c in row.cells)))\n"
           "        for cell in row.cells:\n"
           "            for nested in cell.tables:\n"
           "                dump(nested, depth + 1)\n"
           "for table in docx.Document(sys.argv[1]).tables:\n"
           "    dump(table, 0)\n";
    const std::string out = docx + ".cells.txt";
    EXPECT_TRUE(Quiren::Testing::RunJudge({"/usr/bin/python3", folder.File("cells.py"), docx, out}));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A table an office suite wrote (spans across columns and rows, a nested table) reads with its
// cells, and another reader finds the same cells in what we save.
TEST(DocxTableReaderTest, OfficeSuiteTableKeepsItsCellsThroughOurLoadAndSave) {
    if (!Quiren::Testing::HasProgram("/usr/bin/soffice") || !Quiren::Testing::HasProgram("/usr/bin/python3"))
        GTEST_SKIP() << "no soffice or python3";
    Quiren::Testing::ScratchFolder folder;
    std::ofstream(folder.File("tables.fodt"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"1.2\" "
           "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>"
           "<text:p>Before</text:p><table:table table:name=\"Outer\"><table:table-column "
           "table:number-columns-repeated=\"3\"/><table:table-row>"
           "<table:table-cell table:number-columns-spanned=\"2\"><text:p>wide</text:p></table:table-cell>"
           "<table:covered-table-cell/><table:table-cell "
           "table:number-rows-spanned=\"2\"><text:p>tall</text:p>"
           "</table:table-cell></table:table-row><table:table-row><table:table-cell><text:p>a2</text:p>"
           "</table:table-cell><table:table-cell><table:table table:name=\"Inner\"><table:table-column "
           "table:number-columns-repeated=\"2\"/><table:table-row><table:table-cell><text:p>n1</text:p>"
           "</table:table-cell><table:table-cell><text:p>n2</text:p></table:table-cell></table:table-row>"
           "</table:table></table:table-cell><table:covered-table-cell/></table:table-row></table:table>"
           "<text:p>After</text:p></office:text></office:body></office:document>";
    ASSERT_TRUE(Quiren::Testing::RunJudge(
        {"/usr/bin/soffice", "--headless", "-env:UserInstallation=file://" + folder.File("profile"),
         "--convert-to", "docx", "--outdir", folder.Path(), folder.File("tables.fodt")}));
    ByteArray bytes = Quiren::Testing::ReadFile(folder.File("tables.docx"));
    auto document = MakeRef<Document>(MemoryStream::Create(bytes, false).Get());
    Table* outer = nullptr;
    for (Node* node = document->FirstSection()->Body()->FirstChild(); node && !outer;
         node = node->NextSibling())
        if (node->NodeType() == NodeType::Table)
            outer = static_cast<Table*>(node);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->Rows()->Count(), 2);
    const std::u16string texts = CellTexts(*outer);
    for (const std::u16string_view text : {u"wide", u"tall", u"a2", u"n1"})
        EXPECT_NE(texts.find(text), std::u16string::npos) << String(text).ToUtf8();
    Table* inner = static_cast<Table*>(outer->GetChild(NodeType::Table, 0, true));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(CellTexts(*inner), u"n1,n2");

    const std::string theirs = PythonDocxCells(folder, folder.File("tables.docx"));
    EXPECT_NE(theirs.find("n1,n2"), std::string::npos) << theirs;
    EXPECT_EQ(PythonDocxCells(folder, SaveInto(folder, *document)), theirs);
}

// A converter's table with a header row: the header row reads as a heading row, and another reader
// finds the same cells in what we save.
TEST(DocxTableReaderTest, ConverterTableWithHeaderRowKeepsItsCells) {
    if (!Quiren::Testing::HasProgram("/usr/bin/pandoc") || !Quiren::Testing::HasProgram("/usr/bin/python3"))
        GTEST_SKIP() << "no pandoc or python3";
    Quiren::Testing::ScratchFolder folder;
    std::ofstream(folder.File("table.md")) << "Before\n\n| Name | Kind | Count |\n|------|------|------:|\n"
                                              "| one  | a    | 1     |\n| two  | b    | 2     |\n\nAfter\n";
    ASSERT_TRUE(Quiren::Testing::RunJudge(
        {"/usr/bin/pandoc", folder.File("table.md"), "-o", folder.File("table.docx")}));
    auto document = MakeRef<Document>(
        MemoryStream::Create(Quiren::Testing::ReadFile(folder.File("table.docx")), false).Get());
    auto* table = static_cast<Table*>(document->FirstSection()->Body()->GetChild(NodeType::Table, 0, true));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CellTexts(*table), u"Name,Kind,Count|one,a,1|two,b,2");
    EXPECT_TRUE(table->FirstRow()->TablePr()->HeadingFormat());
    const std::string theirs = PythonDocxCells(folder, folder.File("table.docx"));
    EXPECT_EQ(theirs, "0|Name,Kind,Count\n0|one,a,1\n0|two,b,2\n");
    EXPECT_EQ(PythonDocxCells(folder, SaveInto(folder, *document)), theirs);
}

// The revisions a row's or cell's properties carry: who inserted or deleted it, and who changed
// which keys.
std::string RevisionsOf(const WordAttrCollection& pr) {
    std::string out;
    for (const auto& [label, mark] :
         {std::pair{"ins", pr.InsertRevision()}, std::pair{"del", pr.DeleteRevision()}})
        if (const auto* revision = dynamic_cast<const Revisions::EditRevision*>(mark))
            out += std::string(" ") + label + ":" + revision->Author().ToUtf8();
    if (const FormatRevision* format = pr.FormatRevision()) {
        out += " format:" + format->Author().ToUtf8() + "[";
        Array<int32_t> keys = format->RevPr()->GetKeys();
        std::vector<int32_t> sorted(keys.begin(), keys.end());
        std::sort(sorted.begin(), sorted.end());
        for (int32_t key : sorted)
            out += std::to_string(key) + (key == sorted.back() ? "" : ",");
        out += "]";
    }
    return out;
}

std::string TableRevisions(Table& table) {
    std::string out;
    for (Row* row = table.FirstRow(); row; row = row->NextRow()) {
        out += "row" + RevisionsOf(*row->TablePr()) + ";";
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            out += "cell" + RevisionsOf(*cell->CellPr()) + ";";
    }
    return out;
}

// Table, row and cell revisions of a whole package: the properties keep what the changes record
// as before, the revisions what they are now (4010 alignment, 4040 heading row, 4250 the width
// before the row that the grid sets in the current view, 3010 cell width, 3060 vertical
// alignment). A save read back keeps the marks, the authors and the recorded properties.
TEST(DocxTableReaderTest, TableRowAndCellRevisionsReadAndSurviveASave) {
    TableLoaded loaded = LoadBody(
        "<w:tbl><w:tblPr><w:jc w:val=\"center\"/><w:tblPrChange w:id=\"1\" w:author=\"T\">"
        "<w:tblPr><w:jc w:val=\"right\"/></w:tblPr></w:tblPrChange></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
        "<w:tr><w:trPr><w:cantSplit/><w:trPrChange w:id=\"3\" w:author=\"R\">"
        "<w:trPr><w:tblHeader/></w:trPr></w:trPrChange><w:ins w:id=\"2\" w:author=\"I\"/></w:trPr>" +
        Tc("a", "<w:cellDel w:id=\"4\" w:author=\"D\"/>") +
        Tc("b",
           "<w:vAlign w:val=\"center\"/><w:tcPrChange w:id=\"5\" w:author=\"C\"><w:tcPr>"
           "<w:vAlign w:val=\"bottom\"/></w:tcPr></w:tcPrChange>") +
        "</w:tr><w:tr><w:trPr><w:del w:id=\"6\" w:author=\"X\"/></w:trPr>" + Tc("c") +
        Tc("d", "<w:cellIns w:id=\"7\" w:author=\"N\"/>") + "</w:tr></w:tbl>" + P(""));
    EXPECT_EQ(loaded.warnings->Count(), 0);
    Table& table = loaded.TableAt(0);
    // The table's change reaches every row; the row's own change starts from the table's accepted.
    EXPECT_EQ(TableRevisions(table),
              "row ins:I format:R[4010,4040,4250];cell del:D;cell format:C[3010,3060];"
              "row del:X format:T[4010,4250];cell;cell ins:N;");
    Row& first = *table.FirstRow();
    EXPECT_EQ(first.TablePr()->Alignment(), Tables::TableAlignment::Right);
    EXPECT_TRUE(first.TablePr()->HeadingFormat());
    EXPECT_FALSE(first.TablePr()->AllowBreakAcrossPages());
    EXPECT_EQ(first.LastCell()->CellPr()->VerticalAlignment(), Tables::CellVerticalAlignment::Bottom);
    // A cell whose own properties changed keeps its width in them, so the grid is written whole.
    EXPECT_EQ(first.LastCell()->CellPr()->Width(), 2000);

    auto saved = MemoryStream::Create();
    loaded.document->Save(saved.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    saved->SetPosition(0);
    auto again = MakeRef<Document>(saved.Get());
    auto* reread = static_cast<Table*>(again->FirstSection()->Body()->FirstChild());
    ASSERT_EQ(reread->NodeType(), NodeType::Table);
    EXPECT_EQ(CellTexts(*reread), u"a,b|c,d");
    Row& firstAgain = *reread->FirstRow();
    // One format revision holds a row's table and row changes: the table's change is written from
    // the first row's, under its author.
    const std::string rows = TableRevisions(*reread);
    for (const char* kept :
         {"row ins:I format:R[", "cell del:D;cell format:C[", "row del:X format:", "cell ins:N;"})
        EXPECT_NE(rows.find(kept), std::string::npos) << kept << " in " << rows;
    EXPECT_TRUE(firstAgain.TablePr()->HeadingFormat());
    EXPECT_EQ(firstAgain.LastCell()->CellPr()->Width(), 2000);
    EXPECT_EQ(firstAgain.LastCell()->CellPr()->VerticalAlignment(), Tables::CellVerticalAlignment::Bottom);
    const auto* revisedCell = firstAgain.LastCell()->CellPr()->FormatRevision()->RevPr();
    EXPECT_EQ(revisedCell->GetDirectAttr(Tables::CellPr::kVerticalAlignment)
                  .AsEnum<Tables::CellVerticalAlignment>(),
              Tables::CellVerticalAlignment::Center);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
