#include "model/tables/Cell.h"

#include "model/formatting/IComplexAttr.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/ParagraphCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/CellFormat.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Tables {

namespace {

Cell* NearestCell(const Node* from, bool forward) noexcept {
    for (Node* node = forward ? from->NextNonMarkupNodeLimited() : from->PreviousNonMarkupNodeLimited(); node;
         node = forward ? node->NextNonMarkupNodeLimited() : node->PreviousNonMarkupNodeLimited())
        if (node->NodeType() == NodeType::Cell)
            return static_cast<Cell*>(node);
    return nullptr;
}

// Complex values are copied so that the expanded set owns what it holds.
AttrValue Own(const AttrValue& value) {
    if (const auto* complex = dynamic_cast<const IComplexAttr*>(value.GetObject()))
        return AttrValue::FromObject(complex->DeepCloneComplexAttr());
    return value;
}

}  // namespace

Cell::Cell(DocumentBase* document) : CompositeNodeOf(document), cellPr_(Tables::CellPr::Create()) {}

Cell::Cell(DocumentBase* document, Ref<Tables::CellPr> cellPr) : CompositeNodeOf(document) {
    if (!cellPr)
        throw ArgumentNullException(u"cellPr");
    cellPr_ = std::move(cellPr);
}

Cell::Cell(const Cell& other) : CompositeNodeOf(other), cellPr_(other.cellPr_->Clone()) {}

Cell::~Cell() = default;

void Cell::SetCellPr(Ref<Tables::CellPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    cellPr_ = std::move(value);
}

Row* Cell::ParentRow() const noexcept {
    CompositeNode* parent = FirstNonMarkupParentNode();
    return parent && parent->NodeType() == NodeType::Row ? static_cast<Row*>(parent) : nullptr;
}

Table* Cell::ParentTable() const noexcept {
    const Row* row = ParentRow();
    return row ? row->ParentTable() : nullptr;
}

Cell* Cell::PreviousCell() const noexcept {
    return NearestCell(this, false);
}

Cell* Cell::NextCell() const noexcept {
    return NearestCell(this, true);
}

int32_t Cell::ColumnIndex() const noexcept {
    const Row* row = ParentRow();
    if (!row)
        return -1;
    const int32_t stamp = Document()->TreeChangeCount();
    if (cachedIndex_ < 0 || cachedIndexStamp_ != stamp) {
        int32_t index = 0;
        for (const Cell* cell = row->FirstCell(); cell; cell = cell->NextCell(), ++index) {
            cell->cachedIndex_ = index;
            cell->cachedIndexStamp_ = stamp;
        }
    }
    return cachedIndex_;
}

int32_t Cell::RowIndex() const noexcept {
    const Row* row = ParentRow();
    return row ? row->RowIndex() : -1;
}

int32_t Cell::GetMergedColumnIndex() const {
    const Row* row = ParentRow();
    if (!row)
        return -1;
    int64_t column = row->TablePr()->GridBefore();
    for (const Cell* cell = PreviousCell(); cell; cell = cell->PreviousCell())
        column += cell->cellPr_->GridSpan();
    return column > INT32_MAX ? INT32_MAX : static_cast<int32_t>(column);
}

Paragraph* Cell::FirstParagraph() const {
    return static_cast<Paragraph*>(GetChild(NodeType::Paragraph, 0, false));
}

Paragraph* Cell::LastParagraph() const {
    return static_cast<Paragraph*>(GetChild(NodeType::Paragraph, -1, false));
}

ParagraphCollection* Cell::Paragraphs() {
    if (!paragraphs_)
        paragraphs_.Reset(new ParagraphCollection(this, this));
    return static_cast<ParagraphCollection*>(paragraphs_.Get());
}

void Cell::EnsureMinimum() {
    if (!FirstParagraph())
        AppendChild(MakeRef<Paragraph>(Document()).Get());
}

CellFormat* Cell::CellFormat() {
    if (!cellFormat_)
        cellFormat_.Reset(new Tables::CellFormat(this, this));
    return cellFormat_.Get();
}

Ref<Tables::CellPr> Cell::GetExpandedCellPr(bool withTableStyle) const {
    Ref<Tables::CellPr> result = Tables::CellPr::Create();
    const Row* row = ParentRow();
    const Table* table = row ? row->ParentTable() : nullptr;
    if (row) {
        const TableStyle* style = table ? table->Style() : nullptr;
        const auto rowValue = [&](int32_t key) {
            AttrValue value = row->TablePr()->GetDirectAttr(key);
            return value.IsNull() && style ? style->GetRowAttr(key) : value;
        };
        const auto give = [&](int32_t cellKey, int32_t tableKey) {
            AttrValue value = rowValue(tableKey);
            if (!value.IsNull())
                result->SetAttr(cellKey, Own(value));
        };
        give(Tables::CellPr::kTopPadding, Tables::TablePr::kTopPadding);
        give(Tables::CellPr::kBottomPadding, Tables::TablePr::kBottomPadding);
        give(Tables::CellPr::kLeftPadding, Tables::TablePr::kLeftPadding);
        give(Tables::CellPr::kRightPadding, Tables::TablePr::kRightPadding);
        const bool firstRow = !row->PreviousRow();
        const bool lastRow = !row->NextRow();
        give(Tables::CellPr::kBorderTop,
             firstRow ? Tables::TablePr::kBorderTop : Tables::TablePr::kBorderHorizontal);
        give(Tables::CellPr::kBorderBottom,
             lastRow ? Tables::TablePr::kBorderBottom : Tables::TablePr::kBorderHorizontal);
        int32_t leftKey = !PreviousCell() ? Tables::TablePr::kBorderLeft : Tables::TablePr::kBorderVertical;
        int32_t rightKey = !NextCell() ? Tables::TablePr::kBorderRight : Tables::TablePr::kBorderVertical;
        if (row->TablePr()->Bidi())
            std::swap(leftKey, rightKey);
        give(Tables::CellPr::kBorderLeft, leftKey);
        give(Tables::CellPr::kBorderRight, rightKey);
        if (withTableStyle && style)
            style->ExpandCellPr(this, *result);
    }
    cellPr_->ExpandTo(result.Get());
    return result;
}

AttrValue Cell::FetchCellAttr(int32_t key) const {
    AttrValue value = cellPr_->GetDirectAttr(key);
    return value.IsNull() ? FetchInheritedCellAttr(key) : value;
}

AttrValue Cell::FetchInheritedCellAttr(int32_t key) const {
    if (const Table* table = ParentTable()) {
        AttrValue value = table->Style()->GetCellAttr(key, this);
        if (!value.IsNull())
            return value;
    }
    return Tables::CellPr::FetchDefaultAttr(key);
}

}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel {

// Declared with TableStyle, which knows cells only by name.
TableCellFacts TableStyle::GetCellFacts(const Tables::Cell* cell) {
    TableCellFacts facts;
    const Tables::Row* row = cell ? cell->ParentRow() : nullptr;
    const Tables::Table* table = row ? row->ParentTable() : nullptr;
    if (!table)
        return facts;
    const Tables::Row* first = table->FirstRow();
    facts.InTable = true;
    facts.FirstRow = row == first;
    facts.LastRow = !row->NextRow();
    facts.FirstRowHeading = first && first->IsHeadingRow();
    facts.FirstRowLike = facts.FirstRow || row->IsHeadingRow();
    facts.FirstCell = !cell->PreviousCell();
    facts.LastCell = !cell->NextCell();
    facts.Options = static_cast<int32_t>(row->TablePr()->StyleOptions());
    facts.RowIndex = row->RowIndex();
    facts.ColumnIndex = cell->ColumnIndex();
    return facts;
}

Tables::Cell* Node::AsCell() {
    return As<Tables::Cell>(this);
}

}  // namespace Quiren::Tarnel
