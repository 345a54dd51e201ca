// A table row: cell-level content followed by the row mark. Its TablePr holds the row's keys and,
// on every row alike, the table-level keys (the table's properties are its first row's).
//
// Navigation looks through smart tags and content controls: the parent table, the neighbouring
// rows and the cells are the nearest ones of their type across markup nodes. The TablePr is never
// null; the cell collection and the row format are made once and owned by the row.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"
#include "model/tables/TrackedByAttrs.h"
#include "model/tables/properties/IRowAttrSource.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Tables {

class Cell;
class CellCollection;
class CellPrCollection;
class RowFormat;
class Table;
class TableCollection;

class Row : public CompositeNodeOf<Row, CompositeNode, NodeType::Row, &DocumentVisitor::VisitRowStart,
                                   &DocumentVisitor::VisitRowEnd>,
            public IRowAttrSource,
            public TrackedByAttrs {
public:
    explicit Row(DocumentBase* document);
    // Adopts `tablePr`; null raises ArgumentNullException ("tablePr").
    Row(DocumentBase* document, Ref<Tables::TablePr> tablePr);
    ~Row() override;

    [[nodiscard]] Tables::TablePr* TablePr() const noexcept { return tablePr_.Get(); }
    // Null raises ArgumentNullException ("value").
    void SetTablePr(Ref<Tables::TablePr> value);

    [[nodiscard]] Table* ParentTable() const noexcept;
    [[nodiscard]] Cell* FirstCell() const noexcept;
    [[nodiscard]] Cell* LastCell() const noexcept;
    [[nodiscard]] Row* PreviousRow() const noexcept;
    [[nodiscard]] Row* NextRow() const noexcept;
    [[nodiscard]] bool IsFirstRow() const noexcept { return ParentTable() && !PreviousRow(); }
    [[nodiscard]] bool IsLastRow() const noexcept { return ParentTable() && !NextRow(); }
    // Marked to repeat as a header, and so are all rows before it.
    [[nodiscard]] bool IsHeadingRow() const;
    // The position among the table's rows; -1 outside a table. The positions of all the table's
    // rows are found in one pass and kept until the document's tree changes, so walking every
    // row stays linear.
    [[nodiscard]] int32_t RowIndex() const noexcept;
    [[nodiscard]] CellCollection* Cells();
    [[nodiscard]] Tables::RowFormat* RowFormat();
    [[nodiscard]] int32_t ParaId() const noexcept { return paraId_; }
    void SetParaId(int32_t value) noexcept { paraId_ = value; }
    [[nodiscard]] int32_t TextId() const noexcept { return textId_; }
    void SetTextId(int32_t value) noexcept { textId_ = value; }
    // A positive cell spacing in points.
    [[nodiscard]] bool HasCellSpacing() const;

    // Each cell's CellPr, cloned into `target`'s entry of the same position.
    void CopyCellPrTo(CellPrCollection& target) const;
    // Drops frame placement from every paragraph of the row.
    void RemoveParagraphFloatingAttributes();
    // A 4005 naming no table style is removed, so the row falls back to Table Normal.
    void EnsureTableStyleIsValid();
    // In documents compatible with the 2013 format or later, an aligned row (and its format
    // change) loses its left indent.
    void ValidateAlignedIndent();
    // Moves this row and the rows after it into a new table placed right after this row's table;
    // the new table, or null outside a table or when the table has no parent.
    Table* BreakTableBefore();

    // IRowAttrSource: own value, else the table style's, else the default.
    AttrValue GetDirectRowAttr(int32_t key) const override { return tablePr_->GetDirectAttr(key); }
    AttrValue FetchRowAttr(int32_t key) const override;
    AttrValue FetchInheritedRowAttr(int32_t key) const override;
    void SetRowAttr(int32_t key, AttrValue value) override { tablePr_->SetAttr(key, std::move(value)); }
    void ClearRowAttrs() override { tablePr_->Clear(); }
    void ResetToDefaultAttrs() override { tablePr_->Clear(); }

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsCellLevelNode(newChild); }
    [[nodiscard]] String GetEndText() const override { return u"\a"; }

protected:
    Row(const Row& other);
    // TrackedByAttrs:
    WordAttrCollection& TrackingAttrs() const override { return *tablePr_; }
    friend CompositeNodeOf;

private:
    Ref<Tables::TablePr> tablePr_;
    OwnedPtr<CellCollection> cells_;
    OwnedPtr<Tables::RowFormat> rowFormat_;
    int32_t paraId_ = 0;
    int32_t textId_ = 0;
    mutable int32_t cachedIndex_ = -1;
    mutable int32_t cachedIndexStamp_ = 0;  // the document's tree change count when found
};

}  // namespace Quiren::Tarnel::Tables
