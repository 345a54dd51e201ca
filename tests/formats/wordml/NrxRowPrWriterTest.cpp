#include "formats/wordml/NrxRowPrWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcRelsWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxCellPrWriter.h"
#include "formats/wordml/NrxRowPrAttrContainer.h"
#include "formats/wordml/NrxTableGrid.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Height.h"
#include "model/revisions/records/EditRevision.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Tables::TableAlignment;
using Tables::TablePr;

constexpr auto kTransitional = OoxmlCompliance::Iso29500_2008_Transitional;
constexpr auto kStrict = OoxmlCompliance::Iso29500_2008_Strict;

// What the writer puts inside a "w:tr" element (the row form) or at the builder's position.
std::string Write(const TablePr& pr, bool asTable, bool isStyle = false, bool isDocx = true,
                  OoxmlCompliance compliance = kTransitional) {
    Testing::NrxMemoryWriterContext context(isDocx, compliance);
    context.Builder().StartElement(u"w:tr");
    NrxRowPrWriter::Write(&pr, asTable, isStyle, context);
    context.Builder().EndElement();
    return context.Inside();
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(NrxRowPrWriterTest, RowsWriteTableExceptionsOnlyForTableProperties) {
    Ref<TablePr> gridBefore = TablePr::Create();
    gridBefore->SetGridBefore(2);
    EXPECT_EQ(Write(*gridBefore, false),
              "<w:tr><w:tblPrEx><w:tblLayout w:type=\"fixed\" /></w:tblPrEx>"
              "<w:trPr><w:gridBefore w:val=\"2\" /></w:trPr></w:tr>");
    gridBefore->SetAllowAutoFit(true);
    EXPECT_EQ(Write(*gridBefore, false), "<w:tr><w:trPr><w:gridBefore w:val=\"2\" /></w:trPr></w:tr>");

    Ref<TablePr> centred = TablePr::Create();
    centred->SetAlignment(TableAlignment::Center);
    centred->SetAllowAutoFit(true);
    EXPECT_EQ(Write(*centred, false),
              "<w:tr><w:tblPrEx><w:jc w:val=\"center\" /></w:tblPrEx><w:trPr><w:jc w:val=\"center\" "
              "/></w:trPr></w:tr>");

    // Nothing at all for a row without properties that auto-fits.
    Ref<TablePr> plain = TablePr::Create();
    plain->SetAllowAutoFit(true);
    EXPECT_EQ(Write(*plain, false), "<w:tr />");
}

TEST(NrxRowPrWriterTest, RowProperties) {
    struct Case {
        const char* label;
        void (*set)(TablePr&);
        const char* docx;
        const char* wordml;
    };
    const Case cases[] = {
        {"break not allowed", [](TablePr& p) { p.SetAllowBreakAcrossPages(false); }, "<w:cantSplit />",
         "<w:cantSplit />"},
        {"break allowed", [](TablePr& p) { p.SetAllowBreakAcrossPages(true); }, "<w:cantSplit w:val=\"0\" />",
         "<w:cantSplit w:val=\"off\" />"},
        {"at least",
         [](TablePr& p) {
             p.SetAttr(TablePr::kHeight, AttrValue::FromObject(MakeRef<Height>(HeightRule::AtLeast, 400)));
         },
         "<w:trHeight w:val=\"400\" />", "<w:trHeight w:val=\"400\" />"},
        {"exactly",
         [](TablePr& p) {
             p.SetAttr(TablePr::kHeight, AttrValue::FromObject(MakeRef<Height>(HeightRule::Exactly, 400)));
         },
         "<w:trHeight w:hRule=\"exact\" w:val=\"400\" />", "<w:trHeight w:h-rule=\"exact\" w:val=\"400\" />"},
        {"header", [](TablePr& p) { p.SetHeadingFormat(true); }, "<w:tblHeader />", "<w:tblHeader />"},
        {"no header", [](TablePr& p) { p.SetHeadingFormat(false); }, "<w:tblHeader w:val=\"0\" />",
         "<w:tblHeader w:val=\"off\" />"},
        {"hidden", [](TablePr& p) { p.SetHidden(true); }, "<w:hidden />", ""},
        {"width before",
         [](TablePr& p) {
             p.SetWidthBeforeTwips(720);
             p.SetGridAfter(1);
         },
         "<w:gridAfter w:val=\"1\" /><w:wBefore w:w=\"720\" w:type=\"dxa\" />",
         "<w:gridAfter w:val=\"1\" /><w:wBefore w:w=\"720\" w:type=\"dxa\" />"},
        {"block id", [](TablePr& p) { p.SetHtmlBlockId(5); }, "<w:divId w:val=\"5\" />",
         "<w:divId w:val=\"5\" />"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<TablePr> pr = TablePr::Create();
        pr->SetAllowAutoFit(true);
        c.set(*pr);
        const std::string docx = Write(*pr, false);
        const std::string wordml = Write(*pr, false, false, false);
        EXPECT_EQ(docx, std::string("<w:tr><w:trPr>") + c.docx + "</w:trPr></w:tr>");
        if (*c.wordml)
            EXPECT_EQ(wordml, std::string("<w:tr><w:trPr>") + c.wordml + "</w:trPr></w:tr>");
        else
            EXPECT_EQ(wordml, "<w:tr />");
    }
}

TEST(NrxRowPrWriterTest, TableProperties) {
    Ref<TablePr> pr = TablePr::Create();
    pr->SetIstd(20);
    pr->SetAttr(TablePr::kFrameLeft, AttrValue::FromInt32(1439));
    pr->SetAttr(TablePr::kFrameDistanceFromLeft, AttrValue::FromInt32(180));
    pr->SetAttr(TablePr::kAllowOverlap, AttrValue::FromBool(false));
    pr->SetBidi(true);
    pr->SetPreferredWidth(Tables::PreferredWidth::FromRawSafe(3, 6000));
    pr->SetLeftIndent(-100);
    pr->SetLeftPadding(108);
    pr->SetAttr(TablePr::kStyleRowBandSize, AttrValue::FromInt32(1));
    pr->SetTitle(u"T");
    // In the schema's order: band sizes after the direction, the caption last.
    EXPECT_EQ(
        Write(*pr, true),
        "<w:tr><w:tblPr><w:tblStyle w:val=\"S20\" />"
        "<w:tblpPr w:leftFromText=\"180\" w:tblpX=\"1440\" /><w:tblOverlap w:val=\"never\" />"
        "<w:bidiVisual /><w:tblStyleRowBandSize w:val=\"1\" /><w:tblW w:w=\"6000\" w:type=\"dxa\" "
        "/><w:tblInd w:w=\"-100\" w:type=\"dxa\" />"
        "<w:tblLayout w:type=\"fixed\" /><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\" /></w:tblCellMar>"
        "<w:tblCaption w:val=\"T\" /></w:tblPr></w:tr>");

    // Auto-fit on writes no layout; the preferred width is a DOCX property.
    pr->SetAllowAutoFit(true);
    const std::string wordml = Write(*pr, true, false, false);
    EXPECT_FALSE(Has(wordml, "tblLayout")) << wordml;
    EXPECT_FALSE(Has(wordml, "tblW")) << wordml;
    EXPECT_TRUE(Has(wordml, "<w:tblOverlap w:val=\"Never\" />")) << wordml;
    EXPECT_TRUE(Has(wordml, "<w:tblLook w:val=\"04A0\" />")) << wordml;

    // Style properties never get a layout nor exceptions.
    Ref<TablePr> style = TablePr::Create();
    style->SetAlignment(TableAlignment::Right);
    EXPECT_EQ(Write(*style, true, true), "<w:tr><w:tblPr><w:jc w:val=\"right\" /></w:tblPr></w:tr>");
    EXPECT_EQ(Write(*style, false, true), "<w:tr><w:trPr><w:jc w:val=\"right\" /></w:trPr></w:tr>");
}

TEST(NrxRowPrWriterTest, StyleLook) {
    struct Case {
        const char* label;
        int32_t options;  // -1: not held
        bool isDocx;
        OoxmlCompliance compliance;
        const char* look;  // "" for none
    };
    const Case cases[] = {
        {"2003 without options", -1, false, OoxmlCompliance::Ecma376_2006, "<w:tblLook w:val=\"04A0\" />"},
        {"2003 options without any flag", 1536, false, OoxmlCompliance::Ecma376_2006, ""},
        {"2003 first row only", 1536 | 32, false, OoxmlCompliance::Ecma376_2006,
         "<w:tblLook w:val=\"0020\" />"},
        {"docx without options", -1, true, kTransitional, ""},
        {"docx default", 672, true, kTransitional, "<w:tblLook w:val=\"04A0\" />"},
        {"strict default", 672, true, kStrict,
         "<w:tblLook w:firstColumn=\"1\" w:firstRow=\"1\" w:lastColumn=\"0\" w:lastRow=\"0\" w:noHBand=\"0\" "
         "w:noVBand=\"1\" />"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without auto-fit the table has a property of its own, so the common part is written.
        Ref<TablePr> pr = TablePr::Create();
        if (c.options >= 0)
            pr->SetStyleOptions(static_cast<Tables::TableStyleOptions>(c.options));
        const std::string text = Write(*pr, true, false, c.isDocx, c.compliance);
        if (*c.look)
            EXPECT_TRUE(Has(text, c.look)) << text;
        else
            EXPECT_FALSE(Has(text, "tblLook")) << text;
    }
}

TEST(NrxRowPrWriterTest, CaptionsNeedALaterTargetVersion) {
    Ref<TablePr> pr = TablePr::Create();
    pr->SetAllowAutoFit(true);
    pr->SetTitle(u"T");
    pr->SetDescription(u"D");
    EXPECT_EQ(Write(*pr, true),
              "<w:tr><w:tblPr><w:tblCaption w:val=\"T\" /><w:tblDescription w:val=\"D\" />"
              "</w:tblPr></w:tr>");
    EXPECT_EQ(Write(*pr, true, false, true, OoxmlCompliance::Ecma376_2006), "<w:tr><w:tblPr /></w:tr>");
}

TEST(NrxRowPrWriterTest, ChangesAndMarks) {
    // A change of the alignment: the current one outside, the old one in the change.
    Ref<TablePr> pr = TablePr::Create();
    pr->SetAllowAutoFit(true);
    pr->SetAlignment(TableAlignment::Left);
    Ref<TablePr> revised = TablePr::Create();
    revised->SetAlignment(TableAlignment::Center);
    pr->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"A")));
    EXPECT_EQ(Write(*pr, true),
              "<w:tr><w:tblPr><w:jc w:val=\"center\" /><w:tblPrChange w:id=\"42\" w:author=\"A\"><w:tblPr>"
              "<w:jc w:val=\"left\" /></w:tblPr></w:tblPrChange></w:tblPr></w:tr>");

    // A change of the style alone counts no table property: no change element.
    Ref<TablePr> styled = TablePr::Create();
    styled->SetAllowAutoFit(true);
    styled->SetIstd(20);
    Ref<TablePr> restyled = TablePr::Create();
    restyled->SetIstd(21);
    styled->SetFormatRevision(MakeRef<FormatRevision>(restyled, String(u"A")));
    EXPECT_EQ(Write(*styled, true), "<w:tr><w:tblPr><w:tblStyle w:val=\"S21\" /></w:tblPr></w:tr>");

    // An inserted row without other properties still writes its mark.
    Ref<TablePr> inserted = TablePr::Create();
    inserted->SetAllowAutoFit(true);
    inserted->SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert,
                                                                 String(u"B"), DateTime::MinValue()));
    EXPECT_EQ(Write(*inserted, false), "<w:tr><w:trPr><w:ins w:id=\"42\" w:author=\"B\" /></w:trPr></w:tr>");
}

TEST(NrxRowPrWriterTest, OnlyTheThreeChangeNamesAreKnown) {
    Testing::NrxMemoryWriterContext context(true);
    Ref<TablePr> pr = TablePr::Create();
    EXPECT_THROW(
        NrxRowPrWriter::WriteRevisions(u"w:rPrChange", pr.Get(), context.Builder(), false, context, true),
        ArgumentException);
    NrxRowPrWriter::WriteRevisions(u"w:trPrChange", nullptr, context.Builder(), false, context, true);
    EXPECT_EQ(context.Inside(), "");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::WordML {
namespace {

std::string RunForOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    pclose(pipe);
    return out;
}

// Independent readers of the format see the table these writers meant: python-docx finds the two
// grid columns, xmllint accepts the entry.
TEST(NrxRowPrWriterTest, ATableWrittenHereOpensElsewhere) {
    auto doc = MakeRef<Document>(false);
    auto table = MakeRef<Tables::Table>(doc.Get());
    auto grid = MakeRef<Collections::IntList>();
    grid->Add(1000);
    grid->Add(5000);
    table->TablePr()->SetAttr(TablePr::kTableGrid, AttrValue::FromObject(grid));
    Ref<TablePr> rowPr = TablePr::Create();
    rowPr->SetAlignment(TableAlignment::Center);
    rowPr->SetAttr(TablePr::kRowRsid, AttrValue::FromInt32(0x00A1B2C3));
    rowPr->SetAttr(TablePr::kHeight, AttrValue::FromObject(MakeRef<Height>(HeightRule::Exactly, 400)));
    Ref<Tables::CellPr> cells[2] = {Tables::CellPr::Create(), Tables::CellPr::Create()};
    cells[0]->SetPreferredWidthAndWidth(Tables::PreferredWidth::FromRawSafe(3, 1000));
    cells[1]->SetPreferredWidthAndWidth(Tables::PreferredWidth::FromRawSafe(3, 5000));
    cells[1]->SetVerticalAlignment(Tables::CellVerticalAlignment::Center);

    OpcPackaging::OpcPackage package;
    OpcPackaging::OpcPackagePart* part = package.CreateChildPart(
        nullptr, u"/word/document.xml",
        u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
        DocxRelationshipTypes(false).OfficeDocument());
    part->SetStream(MemoryStream::Create());
    Testing::NrxMemoryWriterContext context{Ref<OpcPackaging::OpcPackagePart>(part)};
    auto& b = static_cast<DocxBuilder&>(context.Builder());
    b.StartDocumentWithStandardNamespaces(u"w:document");
    b.StartElement(u"w:body");
    b.StartElement(u"w:tbl");
    NrxRowPrWriter::Write(rowPr.Get(), true, false, context);
    NrxTableGrid::WriteTblGrid(b, *table);
    b.StartElement(u"w:tr");
    NrxRowPrWriter::Write(rowPr.Get(), false, false, context);
    for (const Ref<Tables::CellPr>& cell : cells) {
        b.StartElement(u"w:tc");
        NrxCellPrWriter::Write(cell.Get(), context);
        b.WriteEmptyElement(u"w:p");
        b.EndElement();
    }
    b.EndElement();
    b.EndElement();
    b.WriteEmptyElement(u"w:p");
    b.EndDocument();
    b.Flush();
    ByteArray xml = static_cast<MemoryStream&>(*part->GetStream()).ToArray();
    OpcPackaging::OpcRelsWriter::Write(package, false);
    OpcPackaging::OpcContentTypesWriter::Write(package, false);
    Ref<MemoryStream> zip = MemoryStream::Create();
    package.Save(*zip);
    ByteArray bytes = zip->ToArray();

    const std::string dir = ::testing::TempDir();
    const std::string docx = dir + "table_writers_judge.docx";
    const std::string part_file = dir + "table_writers_judge.xml";
    std::ofstream(docx, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.Data()), static_cast<std::streamsize>(bytes.Length()));
    std::ofstream(part_file, std::ios::binary)
        .write(reinterpret_cast<const char*>(xml.Data()), static_cast<std::streamsize>(xml.Length()));
    EXPECT_EQ(std::system(("xmllint --noout " + part_file).c_str()), 0);
    const std::string script =
        "import docx,sys; t=docx.Document(sys.argv[1]).tables[0]; "
        "print([c.width.twips for c in t.columns], t.alignment, t.rows[0].height.twips, "
        "t.rows[0].cells[1].vertical_alignment)";
    EXPECT_EQ(RunForOutput("/usr/bin/python3 -c \"" + script + "\" " + docx),
              "[1000, 5000] CENTER (1) 400 CENTER (1)\n");
    std::remove(docx.c_str());
    std::remove(part_file.c_str());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
