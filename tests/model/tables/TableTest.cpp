#include "model/tables/Table.h"

#include <gtest/gtest.h>

#include "model/formatting/Border.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Height.h"
#include "model/formatting/interning/InternManager.h"
#include "model/loading/LoadFormat.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/ParagraphCollection.h"
#include "model/nodes/Story.h"
#include "model/revisions/records/EditRevision.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/CellFormat.h"
#include "model/tables/DocRtfGridHandler.h"
#include "model/tables/Extensions.h"
#include "model/tables/RowCollection.h"
#include "model/tables/RowFormat.h"
#include "model/tables/TableCollection.h"
#include "model/tables/TableMerger.h"
#include "model/tables/properties/CellPrCollection.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TableGridAttr.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TableTest, OneTableReadsTheDefaults) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 1, 1);
    Row* row = table->FirstRow();
    Cell* cell = row->FirstCell();
    const TablePr& pr = *row->TablePr();
    EXPECT_EQ(pr.Istd(), 11);
    EXPECT_EQ(static_cast<int32_t>(pr.StyleOptions()), 672);
    EXPECT_TRUE(pr.AllowOverlap());
    EXPECT_TRUE(pr.AllowBreakAcrossPages());
    EXPECT_FALSE(pr.AllowAutoFit());
    EXPECT_TRUE(
        pr.FetchAttr(TablePr::kHeight).Cast<Height>()->Equals(MakeRef<Height>(HeightRule::Auto, 0).Get()));
    EXPECT_TRUE(pr.CellSpacing()->Equals(PreferredWidth::FromTwipsSafe(0).Get()));
    EXPECT_EQ(pr.FrameTop(), -1);
    EXPECT_EQ(TablePr::FetchDefaultAttr(TablePr::kFrameTop).AsInt32(), 0);
    EXPECT_TRUE(cell->CellPr()->WrapText());
    EXPECT_EQ(cell->CellPr()->GridSpan(), 1);
    EXPECT_TRUE(cell->CellPr()->PreferredWidth()->Equals(PreferredWidth::Auto()));
    row->TablePr()->SetAttr(TablePr::kRelativeVerticalPosition,
                            AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Paragraph));
    EXPECT_TRUE(table->IsFloating());
    row->TablePr()->SetAttr(TablePr::kRelativeVerticalPosition,
                            AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Page));
    EXPECT_FALSE(table->IsFloating());
    EXPECT_EQ(table->Style()->Name(), u"Table Normal");
    EXPECT_EQ(table->Style()->Istd(), 11);
}

TEST(TableTest, NavigationAndIndicesCountThroughContentControls) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 3, 2);
    Row* first = table->FirstRow();
    Row* second = first->NextRow();
    EXPECT_TRUE(first->IsFirstRow());
    EXPECT_TRUE(table->LastRow()->IsLastRow());
    EXPECT_EQ(second->PreviousRow(), first);
    EXPECT_EQ(table->Rows()->Count(), 3);
    EXPECT_EQ(table->Rows()->Item(2)->RowIndex(), 2);
    // Positions follow edits of the tree.
    Row* last = table->LastRow();
    auto front = MakeRef<Row>(doc.Get());
    table->PrependChild(front.Get());
    EXPECT_EQ(last->RowIndex(), 3);
    EXPECT_EQ(front->RowIndex(), 0);
    front->Remove();
    EXPECT_EQ(last->RowIndex(), 2);
    EXPECT_EQ(front->RowIndex(), -1);
    // A heading row after a plain row is no heading row.
    second->TablePr()->SetHeadingFormat(true);
    EXPECT_FALSE(second->IsHeadingRow());
    first->TablePr()->SetHeadingFormat(true);
    EXPECT_TRUE(second->IsHeadingRow());
    EXPECT_EQ(table->GetHeaderRowCount(), 2);
    // A cell wrapped in a cell-level content control still counts.
    Cell* wrapped = second->FirstCell();
    auto sdt = MakeRef<Markup::StructuredDocumentTag>(doc.Get(), Markup::MarkupLevel::Cell);
    second->InsertBefore(sdt.Get(), wrapped);
    sdt->AppendChild(wrapped);
    Cell* after = second->LastCell();
    EXPECT_EQ(wrapped->ParentRow(), second);
    EXPECT_EQ(wrapped->ColumnIndex(), 0);
    EXPECT_EQ(after->ColumnIndex(), 1);
    EXPECT_EQ(after->PreviousCell(), wrapped);
    EXPECT_EQ(second->Cells()->Count(), 2);
    EXPECT_EQ(table->GetCell(1, 1), after);
    EXPECT_EQ(table->GetCell(2, 1), nullptr);
    auto detached = MakeRef<Cell>(doc.Get());
    EXPECT_EQ(detached->ColumnIndex(), -1);
    EXPECT_EQ(detached->RowIndex(), -1);
    EXPECT_FALSE(detached->IsFirstCell());
    EXPECT_EQ(MakeRef<Row>(doc.Get())->RowIndex(), -1);
    EXPECT_EQ(doc->FirstSection()->Body()->Tables()->Count(), 1);
    EXPECT_EQ(doc->FirstSection()->Body()->Tables()->Item(0), table);
    auto note = MakeRef<Notes::Footnote>(doc.Get(), Notes::FootnoteType::Footnote);
    EXPECT_EQ(note->Tables()->Count(), 0);
    note->AppendChild(MakeRef<Table>(doc.Get()).Get());
    EXPECT_EQ(note->Tables()->Count(), 1);
    EXPECT_EQ(note->Tables(), note->Tables());
    // Facades and collections are made once.
    EXPECT_EQ(second->Cells(), second->Cells());
    EXPECT_EQ(after->CellFormat(), after->CellFormat());
    EXPECT_EQ(second->RowFormat(), second->RowFormat());
}

TEST(TableTest, TablePropertiesWriteEveryRow) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 2, 2);
    table->SetAlignment(TableAlignment::Center);
    table->SetLeftIndent(10);
    for (Row* row = table->FirstRow(); row; row = row->NextRow()) {
        EXPECT_EQ(row->TablePr()->Alignment(), TableAlignment::Center);
        EXPECT_EQ(row->TablePr()->LeftIndent(), 200);
    }
    EXPECT_EQ(table->LeftIndent(), 10);
    // A negative indent on a nested table is ignored.
    Cell* host = table->FirstRow()->FirstCell();
    auto nested = MakeRef<Table>(doc.Get());
    auto row = MakeRef<Row>(doc.Get());
    row->AppendChild(MakeCell(doc.Get()).Get());
    nested->AppendChild(row.Get());
    host->AppendChild(nested.Get());
    host->AppendChild(MakeRef<Paragraph>(doc.Get()).Get());
    EXPECT_TRUE(nested->IsNested());
    nested->SetLeftIndent(-5);
    EXPECT_EQ(nested->LeftIndent(), 0);
    nested->SetLeftIndent(5);
    EXPECT_EQ(nested->LeftIndent(), 5);
    // Changing AllowAutoFit drops the calculated grid; setting the same value keeps it.
    table->TablePr()->SetCalculatedGrid(MakeRef<TableGridAttr>());
    table->SetAllowAutoFit(false);
    EXPECT_NE(table->TablePr()->CalculatedGrid(), nullptr);
    table->SetAllowAutoFit(true);
    EXPECT_EQ(table->TablePr()->CalculatedGrid(), nullptr);
    EXPECT_TRUE(table->LastRow()->TablePr()->AllowAutoFit());
    table->SetLeftPadding(5.4);
    EXPECT_EQ(table->LastRow()->TablePr()->LeftPadding(), 108);
    table->SetTextWrapping(TextWrapping::Around);
    EXPECT_TRUE(table->IsFloating());
    table->SetTextWrapping(TextWrapping::None);
    EXPECT_FALSE(table->IsFloating());
}

TEST(TableTest, StyleFallsBackToTableNormalAndFollowsRenumbering) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 2, 1);
    StyleCollection* styles = doc->Styles();
    // A 4005 naming a paragraph style gives Table Normal.
    table->SetAttrOnAllRows(TablePr::kIstd, AttrValue::FromInt32(0));
    EXPECT_EQ(table->Style()->Name(), u"Table Normal");
    Style* grid = styles->Add(StyleType::Table, u"Grid");
    table->SetStyle(grid);
    EXPECT_EQ(table->Style(), grid);
    EXPECT_THROW(table->SetStyle(styles->GetByIstd(0, false)), ArgumentException);
    auto other = MakeRef<Document>();
    EXPECT_THROW(table->SetStyle(other->Styles()->Add(StyleType::Table, u"Elsewhere")), ArgumentException);
    // Renumbering the style moves every row along.
    const int32_t old = grid->Istd();
    grid->SetIstd(old + 7, true);
    EXPECT_EQ(table->FirstRow()->TablePr()->Istd(), old + 7);
    EXPECT_EQ(table->LastRow()->TablePr()->Istd(), old + 7);
    // Removing it drops the reference: the rows fall back to Table Normal.
    styles->Remove(u"Grid");
    EXPECT_FALSE(table->FirstRow()->TablePr()->ContainsKey(TablePr::kIstd));
    EXPECT_EQ(table->Style()->Name(), u"Table Normal");
}

TEST(TableTest, PooledRowsShareOneEntryAndAWriteReleasesOnlyThatRow) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 2, 1);
    table->SetAlignment(TableAlignment::Right);
    Row* first = table->FirstRow();
    Row* second = table->LastRow();
    first->FirstCell()->CellPr()->SetWidth(100);
    second->FirstCell()->CellPr()->SetWidth(100);
    InternManager::Add(*doc);
    EXPECT_NE(first->TablePr()->InternState(), AttrCollection::State::NotInterned);
    EXPECT_NE(second->TablePr()->InternState(), AttrCollection::State::NotInterned);
    EXPECT_EQ(first->TablePr()->PoolItem(), second->TablePr()->PoolItem());
    EXPECT_EQ(second->FirstCell()->CellPr()->InternState(), AttrCollection::State::Interned);
    second->TablePr()->SetAlignment(TableAlignment::Left);
    EXPECT_EQ(second->TablePr()->InternState(), AttrCollection::State::NotInterned);
    EXPECT_NE(first->TablePr()->InternState(), AttrCollection::State::NotInterned);
    EXPECT_EQ(first->TablePr()->Alignment(), TableAlignment::Right);
    InternManager::Remove(*doc);
    EXPECT_EQ(first->TablePr()->Alignment(), TableAlignment::Right);
}

TEST(TableTest, ExpandedCellPrTakesTheTableBordersAndPaddings) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 3, 3);
    const auto border = [](int32_t width) {
        return MakeRef<Border>(LineStyle::Single, width, Border::DrColor());
    };
    // Widths name the table keys they come from.
    const int32_t keys[] = {TablePr::kBorderTop,   TablePr::kBorderLeft,       TablePr::kBorderBottom,
                            TablePr::kBorderRight, TablePr::kBorderHorizontal, TablePr::kBorderVertical};
    for (int32_t i = 0; i < 6; ++i)
        table->SetAttrOnAllRows(keys[i], AttrValue::FromObject(border(i + 1)));
    table->SetAttrOnAllRows(TablePr::kLeftPadding, AttrValue::FromInt32(11));
    table->SetAttrOnAllRows(TablePr::kTopPadding, AttrValue::FromInt32(12));
    table->SetAttrOnAllRows(TablePr::kBottomPadding, AttrValue::FromInt32(13));
    table->SetAttrOnAllRows(TablePr::kRightPadding, AttrValue::FromInt32(14));
    const auto widthOf = [](const CellPr& pr, int32_t key) {
        Border* b = pr.GetBorder(key);
        return b ? b->LineWidth() * 8 : -1;
    };
    struct Case {
        int32_t column, row;
        double top, left, bottom,
            right;  // raw widths: 1 top, 2 left, 3 bottom, 4 right, 5 inside h, 6 inside v
    };
    for (const Case& c : {Case{1, 1, 5, 6, 5, 6}, Case{0, 0, 1, 2, 5, 6}, Case{2, 2, 5, 6, 3, 4}}) {
        SCOPED_TRACE(c.column * 10 + c.row);
        Ref<CellPr> pr = table->GetCell(c.column, c.row)->GetExpandedCellPr(true);
        EXPECT_EQ(widthOf(*pr, CellPr::kBorderTop), c.top);
        EXPECT_EQ(widthOf(*pr, CellPr::kBorderLeft), c.left);
        EXPECT_EQ(widthOf(*pr, CellPr::kBorderBottom), c.bottom);
        EXPECT_EQ(widthOf(*pr, CellPr::kBorderRight), c.right);
        EXPECT_EQ(pr->LeftPadding(), 11);
        EXPECT_EQ(pr->TopPadding(), 12);
        EXPECT_EQ(pr->BottomPadding(), 13);
        EXPECT_EQ(pr->RightPadding(), 14);
    }
    // The cell's own attributes win.
    Cell* corner = table->GetCell(0, 0);
    corner->CellPr()->SetBorder(CellPr::kBorderTop, border(7));
    corner->CellPr()->SetLeftPadding(99);
    Ref<CellPr> own = corner->GetExpandedCellPr(false);
    EXPECT_EQ(widthOf(*own, CellPr::kBorderTop), 7);
    EXPECT_EQ(own->LeftPadding(), 99);
    // Left and right swap in a right-to-left row.
    table->FirstRow()->TablePr()->SetBidi(true);
    Ref<CellPr> rtl = corner->GetExpandedCellPr(false);
    EXPECT_EQ(widthOf(*rtl, CellPr::kBorderLeft), 6);
    EXPECT_EQ(widthOf(*rtl, CellPr::kBorderRight), 2);
}

TEST(TableTest, FacadesReadAndWriteTheirSource) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 1, 1);
    Row* row = table->FirstRow();
    Cell* cell = row->FirstCell();
    row->RowFormat()->SetHeight(15);
    EXPECT_EQ(row->TablePr()->Height(), 300);
    EXPECT_EQ(row->RowFormat()->HeightRule(), HeightRule::AtLeast);
    row->RowFormat()->SetAllowBreakAcrossPages(false);
    EXPECT_FALSE(row->TablePr()->AllowBreakAcrossPages());
    row->RowFormat()->Borders()->Top()->SetLineStyle(LineStyle::Double);
    EXPECT_NE(row->TablePr()->GetBorder(TablePr::kBorderTop), nullptr);
    cell->CellFormat()->SetWidth(72);
    EXPECT_EQ(cell->CellPr()->Width(), 1440);
    cell->CellFormat()->SetLeftPadding(5);
    EXPECT_EQ(cell->CellPr()->LeftPadding(), 100);
    cell->CellFormat()->SetVerticalAlignment(CellVerticalAlignment::Bottom);
    EXPECT_EQ(cell->CellFormat()->VerticalAlignment(), CellVerticalAlignment::Bottom);
    EXPECT_EQ(cell->CellFormat()->Shading(), cell->CellFormat()->Shading());
    EXPECT_NE(cell->CellPr()->Shading(), nullptr);
    cell->CellFormat()->Borders()->Left()->SetLineWidth(1);
    EXPECT_NE(cell->CellPr()->GetBorder(CellPr::kBorderLeft), nullptr);
    cell->CellFormat()->ClearFormatting();
    EXPECT_EQ(cell->CellPr()->Count(), 0);
    EXPECT_EQ(cell->Paragraphs()->Count(), 1);
    cell->RemoveAllChildren();
    cell->EnsureMinimum();
    EXPECT_NE(cell->FirstParagraph(), nullptr);
}

TEST(TableTest, GridFromCellWidths) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), {{1000, 2000}, {1500, 1500}});
    table->CellWidthsToTableGrid();
    auto* grid = table->TablePr()->GetDirectAttr(TablePr::kTableGrid).As<Collections::IntList>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Count(), 3);
    EXPECT_EQ(grid->Item(0), 1000);
    EXPECT_EQ(grid->Item(1), 500);
    EXPECT_EQ(grid->Item(2), 1500);
    EXPECT_EQ(table->GetCell(0, 0)->CellPr()->GridSpan(), 1);
    EXPECT_EQ(table->GetCell(1, 0)->CellPr()->GridSpan(), 2);
    EXPECT_EQ(table->GetCell(0, 1)->CellPr()->GridSpan(), 2);
    EXPECT_EQ(table->GetCell(1, 1)->CellPr()->GridSpan(), 1);
    EXPECT_EQ(table->GetCell(1, 1)->GetMergedColumnIndex(), 2);
    EXPECT_EQ(table->GetCellsWidth(), 3000);
    // With an applied calculated grid and a grid, nothing changes.
    table->TablePr()->SetCalculatedGrid(
        MakeRef<TableGridAttr>(MakeRef<Collections::IntList>(), TableGridAttr::kApplied));
    table->GetCell(0, 0)->CellPr()->SetWidth(400);
    table->CellWidthsToTableGrid();
    EXPECT_EQ(table->TablePr()->GetDirectAttr(TablePr::kTableGrid).As<Collections::IntList>(), grid);
    EXPECT_EQ(grid->Item(0), 1000);
    EXPECT_EQ(table->GetCell(1, 0)->CellPr()->GridSpan(), 2);
}

TEST(TableTest, FixedLayoutAppliesTheGridAndLeavesOthersToLayout) {
    auto doc = MakeRef<Document>();
    Table* fixed = AppendTable(doc.Get(), {{1000, 2000}});
    fixed->UpdateLayout();
    ASSERT_NE(fixed->TablePr()->CalculatedGrid(), nullptr);
    EXPECT_EQ(fixed->TablePr()->CalculatedGrid()->State(), TableGridAttr::kApplied);
    EXPECT_EQ(fixed->TablePr()->CalculatedGrid()->Columns()->Count(), 2);
    Table* unknown = AppendTable(doc.Get(), {{1000, 0}});
    unknown->UpdateLayout();
    EXPECT_EQ(unknown->TablePr()->CalculatedGrid()->State(), TableGridAttr::kFailed);
    Table* autofit = AppendTable(doc.Get(), {{1000}});
    autofit->SetAllowAutoFit(true);
    autofit->UpdateLayout();
    EXPECT_EQ(autofit->TablePr()->CalculatedGrid(), nullptr);
}

TEST(TableTest, MergesNormalize) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), {{1000, 1000, 1000, 500}});
    Row* row = table->FirstRow();
    row->FirstCell()->CellPr()->SetHorizontalMerge(CellMerge::First);
    row->FirstCell()->NextCell()->CellPr()->SetHorizontalMerge(CellMerge::Previous);
    Cell* third = row->FirstCell()->NextCell()->NextCell();
    third->CellPr()->SetHorizontalMerge(CellMerge::Previous);
    third->FirstParagraph()->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"kept")).Get());
    table->NormalizeHorizontalMerge();
    ASSERT_EQ(row->Cells()->Count(), 2);
    EXPECT_EQ(row->FirstCell()->CellPr()->Width(), 3000);
    EXPECT_EQ(row->FirstCell()->CellPr()->GridSpan(), 3);
    EXPECT_EQ(row->FirstCell()->CellPr()->HorizontalMerge(), CellMerge::None);
    EXPECT_NE(row->FirstCell()->GetText().IndexOf(u"kept"), -1);

    Table* vertical = AppendTable(doc.Get(), {{1000, 1000}, {1000, 1000}});
    vertical->GetCell(0, 0)->CellPr()->SetVerticalMerge(CellMerge::Previous);  // nothing above
    vertical->GetCell(1, 0)->CellPr()->SetVerticalMerge(CellMerge::First);
    vertical->GetCell(1, 1)->CellPr()->SetVerticalMerge(CellMerge::Previous);
    vertical->NormalizeVerticalMerge();
    EXPECT_EQ(vertical->GetCell(0, 0)->CellPr()->VerticalMerge(), CellMerge::None);
    EXPECT_EQ(vertical->GetCell(1, 1)->CellPr()->VerticalMerge(), CellMerge::Previous);
}

TEST(TableTest, BreakTableBeforeMovesTheRestIntoANewTable) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 4, 1);
    Row* third = table->Rows()->Item(2);
    Table* rest = third->BreakTableBefore();
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(table->Rows()->Count(), 2);
    EXPECT_EQ(rest->Rows()->Count(), 2);
    EXPECT_EQ(table->NextSibling(), rest);
    EXPECT_EQ(third->ParentTable(), rest);
    EXPECT_EQ(MakeRef<Row>(doc.Get())->BreakTableBefore(), nullptr);
    auto detached = MakeRef<Table>(doc.Get());
    auto lone = MakeRef<Row>(doc.Get());
    detached->AppendChild(lone.Get());
    EXPECT_EQ(lone->BreakTableBefore(), nullptr);
}

TEST(TableTest, ClonesCopyTheirProperties) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 1, 1);
    table->SetAlignment(TableAlignment::Right);
    table->FirstRow()->FirstCell()->CellPr()->SetWidth(77);
    Ref<Node> copy = table->Clone(true);
    auto* copied = static_cast<Table*>(copy.Get());
    copied->SetAlignment(TableAlignment::Left);
    copied->FirstRow()->FirstCell()->CellPr()->SetWidth(5);
    EXPECT_EQ(table->Alignment(), TableAlignment::Right);
    EXPECT_EQ(table->FirstRow()->FirstCell()->CellPr()->Width(), 77);
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TableTest, RepairsAfterLoading) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 2, 1);
    Row* first = table->FirstRow();
    Row* second = table->LastRow();
    // An aligned row loses its indent only in documents of the 2013 format or later.
    for (Row* row : {first, second})
        row->TablePr()->SetLeftIndent(300);
    first->TablePr()->SetAlignment(TableAlignment::Center);
    first->ValidateAlignedIndent();
    EXPECT_EQ(first->TablePr()->LeftIndent(), 300);
    doc->DocPr()->CompatibilityOptions().SetMswVersion(15);
    first->ValidateAlignedIndent();
    second->ValidateAlignedIndent();
    EXPECT_FALSE(first->TablePr()->ContainsKey(TablePr::kLeftIndent));
    EXPECT_EQ(second->TablePr()->LeftIndent(), 300);
    // A style reference to a paragraph style or to nothing is dropped.
    first->TablePr()->SetIstd(0);
    second->TablePr()->SetIstd(4000);
    first->EnsureTableStyleIsValid();
    second->EnsureTableStyleIsValid();
    EXPECT_FALSE(first->TablePr()->ContainsKey(TablePr::kIstd));
    EXPECT_FALSE(second->TablePr()->ContainsKey(TablePr::kIstd));
    // Grids of binary and RTF documents live in the cell widths.
    EXPECT_FALSE(DocRtfGridHandler::IsGridStoredInCellWidths(table));
    doc->SetOriginalLoadFormat(LoadFormat::Rtf);
    EXPECT_TRUE(DocRtfGridHandler::IsGridStoredInCellWidths(table));
    EXPECT_FALSE(DocRtfGridHandler::IsGridStoredInCellWidths(nullptr));
}

TEST(TableTest, RevisionsLiveInThePropertySets) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 2, 1);
    EXPECT_FALSE(table->HasRevision());
    Row* row = table->LastRow();
    Revisions::ITrackableNode& tracked = *row;
    tracked.SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert));
    EXPECT_TRUE(row->TablePr()->HasInsertRevision());
    EXPECT_TRUE(table->HasRevision());
    Revisions::IMoveTrackableNode& moved = *row->FirstCell();
    moved.SetMoveToRevision(MakeRef<Revisions::MoveRevision>(Revisions::MoveRevision::kMoveTo));
    EXPECT_TRUE(row->FirstCell()->CellPr()->HasMoveToRevision());
    moved.RemoveMoveRevisions();
    EXPECT_FALSE(row->FirstCell()->CellPr()->HasMoveToRevision());
    auto revised = TablePr::Create();
    revised->SetAlignment(TableAlignment::Right);
    row->TablePr()->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"me")));
    EXPECT_EQ(row->TablePr()->RevisedPr(), revised.Get());
    EXPECT_EQ(row->TablePr()->FinalPr()->Alignment(), TableAlignment::Right);
    EXPECT_EQ(row->TablePr()->Alignment(), TableAlignment::Left);
}

TEST(TableTest, PositioningAndLeftEdge) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 3, 1);
    EXPECT_EQ(table->FindDifferentPositioningOrStyle(), nullptr);
    Row* third = table->LastRow();
    third->TablePr()->SetAttr(TablePr::kFrameLeft, AttrValue::FromInt32(100));
    EXPECT_EQ(table->FindDifferentPositioningOrStyle(), third);
    third->TablePr()->Remove(TablePr::kFrameLeft);
    table->Rows()->Item(1)->TablePr()->SetIstd(40);
    EXPECT_EQ(table->FindDifferentPositioningOrStyle(), table->Rows()->Item(1));
    // The text starts at the indent less the first cell's padding.
    table->SetAttrOnAllRows(TablePr::kLeftIndent, AttrValue::FromInt32(500));
    table->GetCell(0, 0)->CellPr()->SetLeftPadding(108);
    EXPECT_EQ(table->GetTableLeft(), 500 - 108);
    EXPECT_EQ(MakeRef<Table>(doc.Get())->GetTableLeft(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TableTest, RowCopiesItsCellFormattingAndDropsParagraphFrames) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), {{100, 200}});
    Row* row = table->FirstRow();
    CellPrCollection cells;
    row->CopyCellPrTo(cells);
    ASSERT_EQ(cells.Count(), 2);
    EXPECT_EQ(cells.Item(1)->Width(), 200);
    cells.Item(1)->SetWidth(1);
    EXPECT_EQ(row->LastCell()->CellPr()->Width(), 200);
    Paragraph* paragraph = row->FirstCell()->FirstParagraph();
    paragraph->ParaPr()->SetAttr(ParaPr::kFrameLeft, AttrValue::FromInt32(10));
    row->RemoveParagraphFloatingAttributes();
    EXPECT_FALSE(paragraph->ParaPr()->ContainsKey(ParaPr::kFrameLeft));
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TableTest, LayoutReadsTheEffectiveLeftBorderAndPaddings) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 1, 2);
    EXPECT_EQ(Extensions::ResolvedLeftPadding(nullptr), 0);
    EXPECT_EQ(Extensions::GetLeftBorderTwips(nullptr), 0);
    Cell* second = table->GetCell(1, 0);
    EXPECT_EQ(Extensions::GetLeftBorderTwips(second), 0);
    table->SetAttrOnAllRows(TablePr::kBorderVertical,
                            AttrValue::FromObject(MakeRef<Border>(LineStyle::Single, 8, Border::DrColor())));
    EXPECT_EQ(Extensions::GetLeftBorderTwips(second), 20);
    table->SetRightPadding(5);
    EXPECT_EQ(Extensions::ResolvedRightPadding(second), 100);
    second->CellPr()->SetLeftPadding(30);
    EXPECT_EQ(Extensions::ResolvedLeftPadding(second), 30);
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TableTest, AdjacentTablesJoinIntoTheFirst) {
    auto doc = MakeRef<Document>();
    Table* first = AppendTable(doc.Get(), {{1000, 1000}});
    Table* second = AppendTable(doc.Get(), {{500, 1500}});
    Table* third = AppendTable(doc.Get(), {{2000}});
    first->CellWidthsToTableGrid();
    EXPECT_EQ(TableMerger::JoinAdjacentTablesCombineGrids(first), nullptr);  // waits for the next
    EXPECT_EQ(TableMerger::JoinAdjacentTablesCombineGrids(second), nullptr);
    Table* joined = TableMerger::JoinAdjacentTablesCombineGrids(third);
    ASSERT_EQ(joined, first);
    EXPECT_EQ(first->Rows()->Count(), 3);
    EXPECT_EQ(doc->FirstSection()->Body()->Tables()->Count(), 1);
    auto* grid = first->TablePr()->GetDirectAttr(TablePr::kTableGrid).As<Collections::IntList>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Count(), 3);  // edges 0, 500, 1000, 2000
    // A table after a paragraph stands alone; discarding drops its grid.
    Body* body = doc->FirstSection()->Body();
    body->InsertBefore(MakeRef<Paragraph>(doc.Get()).Get(), body->LastChild());
    Table* alone = AppendTable(doc.Get(), 1, 1);
    alone->CellWidthsToTableGrid();
    EXPECT_EQ(TableMerger::JoinAdjacentTablesDiscardGrids(alone), alone);
    EXPECT_FALSE(alone->TablePr()->ContainsKey(TablePr::kTableGrid));
    EXPECT_EQ(TableMerger::JoinAdjacentTablesDiscardGrids(nullptr), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables
