#include "formats/wordml/NrxTableGrid.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/formatting/FormatRevision.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TableGridAttr.h"
#include "tests/formats/wordml/NrxTableTestUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Testing::Columns;
using Testing::TableLoad;

std::u16string Grid(const std::u16string& columns) {
    std::u16string out = u"<tblGrid>";
    size_t start = 0;
    while (start < columns.size()) {
        size_t end = columns.find(u',', start);
        if (end == std::u16string::npos)
            end = columns.size();
        out += u"<gridCol w='" + columns.substr(start, end - start) + u"'/>";
        start = end + 1;
    }
    return out + u"</tblGrid>";
}

std::u16string Cell(int32_t span) {
    return u"<tc><tcPr><gridSpan val='" + std::u16string(1, static_cast<char16_t>(u'0' + span)) +
           u"'/></tcPr></tc>";
}

TEST(NrxTableGridTest, CellsTakeTheColumnsTheySpan) {
    struct Case {
        const char* label;
        std::u16string xml;
        const char* widths;
        int32_t widthBefore;
    };
    const Case cases[] = {
        {"spans 1 and 2", u"<tbl>" + Grid(u"1000,2000,3000") + u"<tr>" + Cell(1) + Cell(2) + u"</tr></tbl>",
         "1000,5000", 0},
        {"one column before",
         u"<tbl>" + Grid(u"1000,2000,3000") + u"<tr><gridBefore val='1'/>" + Cell(1) + Cell(1) +
             u"</tr></tbl>",
         "2000,3000", 1000},
        {"a span past the last column",
         u"<tbl>" + Grid(u"1000,2000") + u"<tr>" + Cell(1) + Cell(1) + u"</tr><tr>" + Cell(1) + Cell(3) +
             u"</tr></tbl>",
         "1000,2000", 0},
        {"a cell beyond the grid",
         u"<tbl>" + Grid(u"1000,2000") + u"<tr>" + Cell(1) + Cell(1) + u"</tr><tr>" + Cell(2) + Cell(1) +
             u"</tr></tbl>",
         "3000,0", 0},
        {"a negative grid before counts nothing",
         u"<tbl>" + Grid(u"1000,2000") + u"<tr><gridBefore val='-5'/>" + Cell(1) + u"</tr></tbl>", "1000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TableLoad load(c.xml);
        const int32_t row = load.table->LastRow() == load.table->FirstRow() ? 0 : 1;
        EXPECT_EQ(load.Widths(row), c.widths);
        EXPECT_EQ(load.RowAt(row)->TablePr()->WidthBeforeTwips(), c.widthBefore);
        EXPECT_TRUE(load.reader.TablesWithMissingGrid().empty());
    }
}

TEST(NrxTableGridTest, AShortGridIsWidenedForTheFirstRow) {
    const std::u16string row = Cell(2) + Cell(2) + u"</tr></tbl>";
    TableLoad autoFit(u"<tbl>" + Grid(u"3000,3000") + u"<tr><autoFit/>" + row);
    EXPECT_EQ(Columns(NrxTableGrid::GetTableGrid(*autoFit.table->TablePr())), "1500,1500,1500,1500");
    EXPECT_EQ(autoFit.Widths(), "3000,3000");

    TableLoad fixed(u"<tbl>" + Grid(u"3000,3000") + u"<tr>" + row);
    EXPECT_EQ(Columns(NrxTableGrid::GetTableGrid(*fixed.table->TablePr())), "3000,3000,360,360");
    EXPECT_EQ(fixed.Widths(), "6000,720");
    // The grid as read is kept beside it.
    const auto* stored = fixed.table->TablePr()
                             ->GetDirectAttr(Tables::TablePr::kGridColumns)
                             .As<Tables::TableGridColumnsAttr>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Columns(stored->Columns()), "3000,3000");
}

// A hostile span must neither overflow the column count nor make the widening append billions
// of columns.
TEST(NrxTableGridTest, AHugeSpanIsCapped) {
    static_assert(NrxTableGrid::kMaxWidenedColumns == 4096);
    TableLoad load(u"<tbl>" + Grid(u"1000") +
                   u"<tr><gridBefore val='2147483647'/><gridAfter val='2147483647'/>"
                   u"<tc><tcPr><gridSpan val='2147483647'/></tcPr></tc>"
                   u"<tc><tcPr><gridSpan val='2147483647'/></tcPr></tc></tr></tbl>");
    const Collections::IntList* grid = NrxTableGrid::GetTableGrid(*load.table->TablePr());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Count(), NrxTableGrid::kMaxWidenedColumns);
    EXPECT_EQ(load.Widths(), "0,0");
    EXPECT_EQ(load.RowAt(0)->TablePr()->WidthBeforeTwips(),
              1000 + 360 * (NrxTableGrid::kMaxWidenedColumns - 1));

    // One past the limit needed: still the limit.
    std::u16string cells;
    for (int32_t i = 0; i < NrxTableGrid::kMaxWidenedColumns + 1; ++i)
        cells += u"<tc/>";
    TableLoad many(u"<tbl>" + Grid(u"1000") + u"<tr>" + cells + u"</tr></tbl>");
    EXPECT_EQ(NrxTableGrid::GetTableGrid(*many.table->TablePr())->Count(), NrxTableGrid::kMaxWidenedColumns);
    EXPECT_EQ(many.CellAt(0, NrxTableGrid::kMaxWidenedColumns)->CellPr()->Width(), 0);
}

TEST(NrxTableGridTest, AMissingGridIsBuiltFromTheFirstRowAndReported) {
    const std::u16string rows =
        u"<tr><tc><tcPr><tcW w='2000' type='dxa'/></tcPr></tc><tc/>"
        u"<tc><tcPr><tcW w='0' type='auto'/></tcPr></tc></tr><tr><tc/></tr></tbl>";
    for (const std::u16string& grid : {std::u16string(), std::u16string(u"<tblGrid/>"), Grid(u"0,0,0")}) {
        TableLoad load(u"<tbl>" + grid + rows);
        EXPECT_EQ(Columns(NrxTableGrid::GetTableGrid(*load.table->TablePr())), "2000,1440,1440");
        EXPECT_EQ(load.Widths(), "2000,1440,1440");
        EXPECT_EQ(load.Widths(1), "2000");
        // Listed once, however many rows follow.
        ASSERT_EQ(load.reader.TablesWithMissingGrid().size(), 1u);
        EXPECT_EQ(load.reader.TablesWithMissingGrid()[0], load.table);
    }
    EXPECT_TRUE(
        NrxTableGrid::HasValidTableGrid(*TableLoad(u"<tbl>" + Grid(u"0,1") + u"</tbl>").table->TablePr()));
}

TEST(NrxTableGridTest, AGridChangeKeepsBothGridsAndRoundTrips) {
    TableLoad load(
        u"<tbl><tblGrid><gridCol w='1000'/><gridCol w='5000'/><tblGridChange id='3'>"
        u"<tblGrid><gridCol w='3000'/><gridCol w='3000'/></tblGrid></tblGridChange></tblGrid>"
        u"<tr>" +
        Cell(1) + Cell(1) + u"</tr></tbl>");
    Tables::TablePr& pr = *load.table->TablePr();
    EXPECT_EQ(Columns(NrxTableGrid::GetTableGrid(pr)), "3000,3000");
    ASSERT_NE(pr.FormatRevision(), nullptr);
    EXPECT_EQ(pr.FormatRevision()->Author(), u"");
    EXPECT_EQ(Columns(NrxTableGrid::GetTableGrid(*pr.RevisedPr())), "1000,5000");
    // Cells show the current grid; the widths before the change are kept only where the cell
    // itself carries a change.
    EXPECT_EQ(load.Widths(), "1000,5000");

    Testing::NrxMemoryWriterContext context(true);
    NrxTableGrid::WriteTblGrid(context.Builder(), *load.table);
    EXPECT_EQ(
        context.Inside(),
        "<w:tblGrid><w:gridCol w:w=\"1000\" /><w:gridCol w:w=\"5000\" /><w:tblGridChange><w:tblGrid>"
        "<w:gridCol w:w=\"3000\" /><w:gridCol w:w=\"3000\" /></w:tblGrid></w:tblGridChange></w:tblGrid>");
}

TEST(NrxTableGridTest, UnknownGridChildrenWarnAndMeasuresConvert) {
    auto warnings = MakeRef<WarningInfoCollection>();
    NrxXmlReader xml(String(u"<tblGrid><gridCol w='1in'/><gridCol/><extra/></tblGrid>"), nullptr,
                     warnings.Get(), WarningSource::Docx);
    Ref<Tables::TablePr> pr = Tables::TablePr::Create();
    NrxTableGrid::ReadTblGrid(xml, *pr, nullptr);
    EXPECT_EQ(Columns(NrxTableGrid::GetTableGrid(*pr)), "1440,0");
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(),
              u"Import of element 'extra' is not supported in Docx format by Quiren.Tarnel.");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::WordML {
namespace {

// With a grid change, a cell that carries a change of its own keeps its width before the change
// too; the widths of the current grid go to the revised properties.
TEST(NrxTableGridTest, BothViewsWhenTheGridChanged) {
    Testing::SmallDocument small;
    auto table = MakeRef<Tables::Table>(small.doc.Get());
    auto row = MakeRef<Tables::Row>(small.doc.Get());
    table->AppendChildForLoad(row);
    Ref<Tables::Cell> cells[2] = {MakeRef<Tables::Cell>(small.doc.Get()),
                                  MakeRef<Tables::Cell>(small.doc.Get())};
    for (const Ref<Tables::Cell>& cell : cells)
        row->AppendChildForLoad(cell);
    cells[0]->CellPr()->SetFormatRevision(MakeRef<FormatRevision>(Tables::CellPr::Create(), String(u"A")));
    const auto grid = [](int32_t a, int32_t b) {
        auto list = MakeRef<Collections::IntList>();
        list->Add(a);
        list->Add(b);
        return AttrValue::FromObject(list);
    };
    table->TablePr()->SetAttr(Tables::TablePr::kTableGrid, grid(3000, 3000));
    Ref<Tables::TablePr> revised = Tables::TablePr::Create();
    revised->SetAttr(Tables::TablePr::kTableGrid, grid(1000, 5000));
    table->TablePr()->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"")));

    std::vector<Ref<Tables::Table>> missing;
    NrxTableGrid::TableGridToCellWidths(*row, missing);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(cells[0]->CellPr()->Width(), 3000);
    EXPECT_EQ(cells[0]->CellPr()->RevisedPr()->Width(), 1000);
    EXPECT_EQ(cells[1]->CellPr()->Width(), 5000);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
