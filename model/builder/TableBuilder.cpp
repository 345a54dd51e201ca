#include "model/builder/TableBuilder.h"

#include "base/core/Exceptions.h"
#include "model/builder/DocumentBuilder.h"
#include "model/nodes/NodeUtil.h"
#include "model/tables/Cell.h"
#include "model/tables/properties/CellMerge.h"

namespace Quiren::Tarnel {

Tables::Table* TableBuilder::StartTable() {
    if (state_ != TableState::NoTable)
        throw InvalidOperationException(u"Cannot start a table in this state.");
    if (!builder_.IsAtStartOfParagraph()) {
        builder_.EnsureAtStructuredDocumentTagEnd();
        builder_.InsertParagraph();
    }
    table_ = MakeRef<Tables::Table>(builder_.Document());
    builder_.InsertBeforeCurPara(table_.Get());
    state_ = TableState::InTable;
    return table_.Get();
}

void TableBuilder::StartRow() {
    if (state_ != TableState::InTable)
        throw InvalidOperationException(u"Cannot start a row in this state.");
    Ref<Tables::TablePr> properties;
    if (auto* last = static_cast<Tables::Row*>(table_->GetChild(NodeType::Row, -1, false))) {
        properties = last->TablePr()->Clone();
        builder_.GetTablePrCopy()->CopyTo(*properties);
    } else {
        properties = builder_.GetTablePrCopy();
    }
    row_ = MakeRef<Tables::Row>(builder_.Document(), std::move(properties));
    table_->AppendChild(row_.Get());
    state_ = TableState::InRow;
}

void TableBuilder::StartCell() {
    if (state_ != TableState::InRow)
        throw InvalidOperationException(u"Cannot start a cell in this state.");
    auto cell = MakeRef<Tables::Cell>(builder_.Document(), builder_.GetCellPrCopy());
    row_->AppendChild(cell.Get());
    auto paragraph =
        MakeRef<Paragraph>(builder_.Document(), builder_.GetParaPrCopy(), builder_.GetRunPrCopy());
    cell->AppendChild(paragraph.Get());
    builder_.MoveToCharIndex(paragraph.Get(), 0);
    state_ = TableState::InCell;
}

void TableBuilder::EndCell() {
    if (state_ != TableState::InCell)
        throw InvalidOperationException(u"Cannot end a cell in this state.");
    builder_.SaveCurCellFormatting();
    state_ = TableState::InRow;
}

Tables::Row* TableBuilder::EndRow() {
    if (state_ == TableState::InCell)
        EndCell();
    if (state_ != TableState::InRow)
        throw InvalidOperationException(u"Cannot end a row in this state.");
    Tables::Row* row = row_.Get();
    row_ = nullptr;
    state_ = TableState::InTable;
    return row;
}

Tables::Table* TableBuilder::EndTable() {
    if (state_ == TableState::InCell)
        EndCell();
    if (state_ == TableState::InRow)
        EndRow();
    if (state_ != TableState::InTable)
        throw InvalidOperationException(u"Cannot end a table in this state.");
    Node* next = table_->NextNonMarkupCompositeLimited();
    auto* paragraph = next && next->NodeType() == NodeType::Paragraph
                          ? static_cast<Paragraph*>(next)
                          : NodeUtil::FindNextParagraph(table_.Get());
    if (paragraph) {
        if (!contextTableFormatting_)
            paragraph->SetParagraphBreakRunPr(builder_.GetRunPrCopy());
        builder_.MoveToCharIndex(paragraph, 0);
    }
    // Merges belong to the cells they were set in, never to the next table.
    builder_.cellPrTemplate_->SetAttr(Tables::CellPr::kVerticalMerge,
                                      AttrValue::FromEnum(Tables::CellMerge::None));
    builder_.cellPrTemplate_->SetAttr(Tables::CellPr::kHorizontalMerge,
                                      AttrValue::FromEnum(Tables::CellMerge::None));
    Tables::Table* table = table_.Get();
    table_ = nullptr;
    state_ = TableState::NoTable;
    return table;
}

}  // namespace Quiren::Tarnel
