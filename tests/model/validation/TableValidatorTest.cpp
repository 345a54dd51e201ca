#include "model/validation/TableValidator.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/SaveInfo.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TablePr.h"
#include "model/validation/ValidatorWarnings.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel {
namespace {

using Tables::AppendTable;
using Tables::Cell;
using Tables::CellMerge;
using Tables::Row;
using Tables::Table;
using Tables::TablePr;
using Testing::SmallDocument;
using Testing::WarningTexts;
using Texts = std::vector<std::string>;

struct Fixture {
    SmallDocument d;
    Ref<WarningTexts> warnings = MakeRef<WarningTexts>();
    Ref<Saving::OoxmlSaveOptions> options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info{*d.doc, nullptr, String(), *options};
    Fixture() { d.doc->SetWarningCallback(warnings); }

    // The walk's order: table start, then each row's start, cells and end, then the table end.
    void Walk(TableValidator& validator, Table& table) {
        validator.VisitTableStart(table);
        for (Row* row = table.FirstRow(); row;) {
            Row* next = row->NextRow();
            validator.VisitRowStart(*row);
            for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
                validator.VisitCellStart(*cell);
            validator.VisitRowEnd(*row);
            row = next;
        }
        validator.VisitTableEnd(table);
    }
};

int64_t RowWidth(Row& row) {
    int64_t sum = 0;
    for (Cell* cell = row.FirstCell(); cell; cell = cell->NextCell())
        sum += cell->CellPr()->Width();
    return sum;
}

TEST(TableValidatorTest, ATooTallRowIsCappedWithAWarning) {
    Fixture f;
    Table* table = AppendTable(f.d.doc.Get(), {{2000, 2000}});
    table->FirstRow()->TablePr()->SetHeight(40000);
    TableValidator validator(0, f.info);
    f.Walk(validator, *table);
    EXPECT_EQ(table->FirstRow()->TablePr()->Height(), 31680);
    EXPECT_EQ(f.warnings->texts, (Texts{"Table row height exceed maximum allowed, corrected."}));
}

TEST(TableValidatorTest, CellsPerRowWarnPastSixtyThreeAndFailUnderTheWordLimits) {
    for (int32_t cells : {63, 64}) {
        SCOPED_TRACE(cells);
        Fixture f;
        Table* table = AppendTable(f.d.doc.Get(), {std::vector<int32_t>(static_cast<size_t>(cells), 100)});
        TableValidator relaxed(0, f.info);
        relaxed.VisitRowStart(*table->FirstRow());
        if (cells == 63)
            EXPECT_TRUE(f.warnings->texts.empty());
        else
            EXPECT_EQ(f.warnings->texts,
                      (Texts{"Cell count per row must not exceed 63, document can have problem "
                             "while opened in MS Word."}));
        TableValidator strict(TableValidator::kWordTableLimits, f.info);
        if (cells == 63) {
            EXPECT_NO_THROW(strict.VisitRowStart(*table->FirstRow()));
        } else {
            try {
                strict.VisitRowStart(*table->FirstRow());
                ADD_FAILURE() << "no exception";
            } catch (const InvalidOperationException& e) {
                EXPECT_EQ(e.Message().ToUtf8(),
                          "More than 63 cells per row is not supported for this file format.");
            }
        }
    }
}

// Rows 40,000 and 20,000 twips wide under the word processor's limits: every cell scales by
// 31,680/40,000 and the last cell of each row makes up the rest, so both rows end 31,680 wide.
TEST(TableValidatorTest, ATooWideTableIsScaledToTheLargestWidth) {
    Fixture f;
    f.d.section->SectPr()->SetPageWidth(12240);
    Table* table = AppendTable(f.d.doc.Get(), {{20000, 20000}, {10000, 10000}});
    TableValidator validator(TableValidator::kWordTableLimits, f.info);
    f.Walk(validator, *table);
    EXPECT_EQ(table->FirstRow()->FirstCell()->CellPr()->Width(), 15840);
    EXPECT_EQ(table->LastRow()->FirstCell()->CellPr()->Width(), 7920);
    EXPECT_EQ(RowWidth(*table->FirstRow()), 31680);
    EXPECT_EQ(RowWidth(*table->LastRow()), 31680);
    EXPECT_EQ(f.warnings->texts, (Texts{"Table width exceed maximum allowed, table was resized."}));
}

// Widths near the 32-bit limit must not wrap when a row is summed.
TEST(TableValidatorTest, HugeCellWidthsAreSummedWithoutOverflow) {
    Fixture f;
    Table* table = AppendTable(f.d.doc.Get(), {{2000000000, 2000000000}});
    TableValidator validator(TableValidator::kWordTableLimits, f.info);
    validator.VisitTableStart(*table);
    EXPECT_EQ(RowWidth(*table->FirstRow()), 31680);
}

TEST(TableValidatorTest, NarrowTablesAndTrackedTablesAreNotResized) {
    Fixture f;
    Table* narrow = AppendTable(f.d.doc.Get(), {{3000, 3000}});
    Table* tracked = AppendTable(f.d.doc.Get(), {{30000, 30000}});
    tracked->FirstRow()->SetInsertRevision(MakeRef<Revisions::EditRevision>(1, String(u"me"), DateTime()));
    TableValidator validator(TableValidator::kWordTableLimits, f.info);
    validator.VisitTableStart(*narrow);
    validator.VisitTableStart(*tracked);
    EXPECT_EQ(RowWidth(*narrow->FirstRow()), 6000);
    EXPECT_EQ(RowWidth(*tracked->FirstRow()), 60000);
    EXPECT_TRUE(f.warnings->texts.empty());
}

TEST(TableValidatorTest, EmptyRowsAndTablesAreRemoved) {
    Fixture f;
    Table* table = AppendTable(f.d.doc.Get(), {{}});
    Ref<Table> held(table);
    Ref<Row> row(table->FirstRow());
    TableValidator validator(0, f.info);
    validator.VisitRowEnd(*row);
    validator.VisitTableEnd(*table);
    EXPECT_EQ(row->ParentNode(), nullptr);
    EXPECT_EQ(held->ParentNode(), nullptr);
    EXPECT_EQ(f.warnings->texts, (Texts{"Empty table row was removed.", "Empty table was removed."}));
}

TEST(TableValidatorTest, RowEndsRepairMergesAndDropDisregardedProperties) {
    Fixture f;
    Table* table = AppendTable(f.d.doc.Get(), {{1000, 1000, 1000}});
    Row& row = *table->FirstRow();
    row.FirstCell()->CellPr()->SetHorizontalMerge(CellMerge::Previous);
    row.LastCell()->CellPr()->SetHorizontalMerge(CellMerge::First);
    row.TablePr()->SetAttr(TablePr::kHorizontalAlignment,
                           AttrValue::FromEnum(Drawing::HorizontalAlignment::Left));
    row.TablePr()->SetAttr(TablePr::kFrameDistanceFromLeft, AttrValue::FromInt32(100));
    row.TablePr()->SetAttr(TablePr::kGridBefore, AttrValue::FromInt32(-2));
    row.FirstCell()->CellPr()->SetAttr(Tables::CellPr::kLeftPadding, AttrValue::FromInt32(70000));
    TableValidator validator(0, f.info);
    f.Walk(validator, *table);
    EXPECT_EQ(row.FirstCell()->CellPr()->HorizontalMerge(), CellMerge::First);
    EXPECT_EQ(row.LastCell()->CellPr()->HorizontalMerge(), CellMerge::None);
    EXPECT_TRUE(row.TablePr()->GetDirectAttr(TablePr::kHorizontalAlignment).IsNull());
    EXPECT_TRUE(row.TablePr()->GetDirectAttr(TablePr::kFrameDistanceFromLeft).IsNull());
    EXPECT_TRUE(row.TablePr()->GetDirectAttr(TablePr::kGridBefore).IsNull());
    EXPECT_EQ(row.FirstCell()->CellPr()->GetDirectAttr(Tables::CellPr::kLeftPadding).AsInt32(), 4464);
}

TEST(TableValidatorTest, ACellWithoutWidthGetsOneWithAWarning) {
    Fixture f;
    Table* table = AppendTable(f.d.doc.Get(), {{0, 2000}});
    TableValidator validator(TableValidator::kExplicitAutoPreferredWidth, f.info);
    validator.VisitCellStart(*table->FirstRow()->FirstCell());
    EXPECT_GT(table->FirstRow()->FirstCell()->CellPr()->Width(), 0);
    EXPECT_FALSE(
        table->FirstRow()->FirstCell()->CellPr()->GetDirectAttr(Tables::CellPr::kPreferredWidth).IsNull());
    EXPECT_EQ(f.warnings->texts, (Texts{"Invalid cell width, table layout updated."}));
}

}  // namespace
}  // namespace Quiren::Tarnel
