#include "model/tables/TableFormattingExpander.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TableFormattingExpanderTest, ExpandThenRestoreGivesBackTheDirectFormatting) {
    auto doc = MakeRef<Document>();
    auto* style = static_cast<TableStyle*>(doc->Styles()->Add(StyleType::Table, u"Styled"));
    style->TablePr()->SetLeftPadding(50);
    style->RowPr()->SetHeadingFormat(true);
    style->CellPr()->SetTopPadding(20);
    style->ConditionalStyles()->FirstRow()->CellPr()->SetBottomPadding(7);
    Table* table = AppendTable(doc.Get(), 3, 2);
    table->SetStyle(style);
    table->GetCell(1, 1)->CellPr()->SetTopPadding(99);
    std::vector<Ref<AttrCollection>> before;
    for (Row* row = table->FirstRow(); row; row = row->NextRow()) {
        before.push_back(row->TablePr()->CloneCore());
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            before.push_back(cell->CellPr()->CloneCore());
    }

    TableFormattingExpander::Expand(table);
    EXPECT_EQ(table->FirstRow()->TablePr()->LeftPadding(), 50);
    EXPECT_TRUE(table->FirstRow()->TablePr()->HeadingFormat());
    EXPECT_EQ(table->GetCell(0, 0)->CellPr()->BottomPadding(), 7);
    EXPECT_EQ(table->GetCell(0, 1)->CellPr()->BottomPadding(), 0);
    EXPECT_EQ(table->GetCell(0, 1)->CellPr()->TopPadding(), 20);
    EXPECT_EQ(table->GetCell(1, 1)->CellPr()->TopPadding(), 99);  // direct values win
    EXPECT_TRUE(table->GetCell(0, 0)->CellPr()->ContainsKey(WordAttrCollection::kSysDirectAttrsKey));
    TableFormattingExpander::Expand(table);  // a second pass keeps the first saved copy

    TableFormattingExpander::RestoreDirectAttrs(table);
    size_t i = 0;
    for (Row* row = table->FirstRow(); row; row = row->NextRow()) {
        EXPECT_TRUE(AttrCollection::Equals(before[i++].Get(), row->TablePr()));
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            EXPECT_TRUE(AttrCollection::Equals(before[i++].Get(), cell->CellPr()));
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables
