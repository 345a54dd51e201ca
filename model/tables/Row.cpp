#include "model/tables/Row.h"

#include "model/document/Document.h"
#include "model/formatting/FormatRevision.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/RowCollection.h"
#include "model/tables/RowFormat.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPrCollection.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::Tables {

namespace {

Row* NearestRow(const Node* from, bool forward) noexcept {
    for (Node* node = forward ? from->NextNonMarkupNodeLimited() : from->PreviousNonMarkupNodeLimited(); node;
         node = forward ? node->NextNonMarkupNodeLimited() : node->PreviousNonMarkupNodeLimited())
        if (node->NodeType() == NodeType::Row)
            return static_cast<Row*>(node);
    return nullptr;
}

}  // namespace

Row::Row(DocumentBase* document) : CompositeNodeOf(document), tablePr_(Tables::TablePr::Create()) {}

Row::Row(DocumentBase* document, Ref<Tables::TablePr> tablePr) : CompositeNodeOf(document) {
    if (!tablePr)
        throw ArgumentNullException(u"tablePr");
    tablePr_ = std::move(tablePr);
}

Row::Row(const Row& other)
    : CompositeNodeOf(other),
      tablePr_(other.tablePr_->Clone()),
      paraId_(other.paraId_),
      textId_(other.textId_) {}

Row::~Row() = default;

void Row::SetTablePr(Ref<Tables::TablePr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    tablePr_ = std::move(value);
}

Table* Row::ParentTable() const noexcept {
    CompositeNode* parent = FirstNonMarkupParentNode();
    return parent && parent->NodeType() == NodeType::Table ? static_cast<Table*>(parent) : nullptr;
}

Cell* Row::FirstCell() const noexcept {
    for (Node* node = FirstNonMarkupDescendant(); node; node = node->NextNonMarkupNodeLimited())
        if (node->NodeType() == NodeType::Cell)
            return static_cast<Cell*>(node);
    return nullptr;
}

Cell* Row::LastCell() const noexcept {
    for (Node* node = LastNonMarkupDescendant(); node; node = node->PreviousNonMarkupNodeLimited())
        if (node->NodeType() == NodeType::Cell)
            return static_cast<Cell*>(node);
    return nullptr;
}

Row* Row::PreviousRow() const noexcept {
    return NearestRow(this, false);
}

Row* Row::NextRow() const noexcept {
    return NearestRow(this, true);
}

bool Row::IsHeadingRow() const {
    for (const Row* row = this; row; row = row->PreviousRow())
        if (!row->tablePr_->HeadingFormat())
            return false;
    return ParentTable() != nullptr;
}

int32_t Row::RowIndex() const noexcept {
    const Table* table = ParentTable();
    if (!table)
        return -1;
    const int32_t stamp = Document()->TreeChangeCount();
    if (cachedIndex_ < 0 || cachedIndexStamp_ != stamp) {
        int32_t index = 0;
        for (const Row* row = table->FirstRow(); row; row = row->NextRow(), ++index) {
            row->cachedIndex_ = index;
            row->cachedIndexStamp_ = stamp;
        }
    }
    return cachedIndex_;
}

CellCollection* Row::Cells() {
    if (!cells_)
        cells_.Reset(new CellCollection(this, this));
    return cells_.Get();
}

RowFormat* Row::RowFormat() {
    if (!rowFormat_)
        rowFormat_.Reset(new Tables::RowFormat(this, this));
    return rowFormat_.Get();
}

bool Row::HasCellSpacing() const {
    const PreferredWidth* spacing = tablePr_->CellSpacing();
    return spacing->IsFixed() && spacing->IsPositive();
}

void Row::CopyCellPrTo(CellPrCollection& target) const {
    int32_t index = 0;
    for (const Cell* cell = FirstCell(); cell; cell = cell->NextCell(), ++index)
        target.SetItem(index, cell->CellPr()->Clone());
}

void Row::RemoveParagraphFloatingAttributes() {
    for (Node* node = NextPreOrder(this); node; node = node->NextPreOrder(this))
        if (node->NodeType() == NodeType::Paragraph)
            static_cast<Paragraph*>(node)->ParaPr()->RemoveFloatingAttrs();
}

void Row::EnsureTableStyleIsValid() {
    AttrValue istd = tablePr_->GetDirectAttr(Tables::TablePr::kIstd);
    if (istd.IsNull())
        return;
    DocumentBase* document = Document();
    StyleCollection* styles = document ? document->Styles() : nullptr;
    Style* style = styles ? styles->GetByIstd(istd.AsInt32(), false) : nullptr;
    if (!style || style->Type() != StyleType::Table)
        tablePr_->Remove(Tables::TablePr::kIstd);
}

void Row::ValidateAlignedIndent() {
    DocumentBase* document = Document();
    if (!document || !document->DocPr() ||
        !document->DocPr()->CompatibilityOptions().IsWord2013OrLaterCompatible())
        return;
    if (tablePr_->Alignment() == TableAlignment::Left)
        return;
    tablePr_->Remove(Tables::TablePr::kLeftIndent);
    if (Tarnel::FormatRevision* revision = tablePr_->FormatRevision())
        if (AttrCollection* revised = revision->RevPr())
            revised->Remove(Tables::TablePr::kLeftIndent);
}

Table* Row::BreakTableBefore() {
    Table* table = ParentTable();
    if (!table || !table->ParentNode())
        return nullptr;
    auto newTable = MakeRef<Table>(Document());
    newTable->SetTablePr(table->TablePr()->Clone());
    table->ParentNode()->InsertAfter(newTable.Get(), table);
    Ref<Node> node(this);
    while (node) {
        Ref<Node> next(node->NextSibling());
        newTable->AppendChild(node.Get());
        node = next;
    }
    return newTable.Get();
}

AttrValue Row::FetchRowAttr(int32_t key) const {
    AttrValue value = tablePr_->GetDirectAttr(key);
    return value.IsNull() ? FetchInheritedRowAttr(key) : value;
}

AttrValue Row::FetchInheritedRowAttr(int32_t key) const {
    if (const Table* table = ParentTable()) {
        AttrValue value = table->Style()->FetchRowAttr(key);
        if (!value.IsNull())
            return value;
    }
    return Tables::TablePr::FetchDefaultAttr(key);
}

}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel {

// Declared with DocumentBase, which knows rows only by node type.
AttrCollection* DocumentBase::RowTablePr(Node* row) noexcept {
    return static_cast<Tables::Row*>(row)->TablePr();
}

Tables::Row* Node::AsRow() {
    return As<Tables::Row>(this);
}

}  // namespace Quiren::Tarnel
