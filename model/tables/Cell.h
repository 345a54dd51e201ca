// A table cell: block-level content. Its CellPr is never null; the cell format is made once and
// owned by the cell. Navigation looks through smart tags and content controls like Row's.
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"
#include "model/tables/TrackedByAttrs.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/ICellAttrSource.h"

namespace Quiren::Tarnel {
class ParagraphCollection;
}

namespace Quiren::Tarnel::Tables {

class CellFormat;
class Row;
class Table;

class Cell : public CompositeNodeOf<Cell, CompositeNode, NodeType::Cell, &DocumentVisitor::VisitCellStart,
                                    &DocumentVisitor::VisitCellEnd>,
             public ICellAttrSource,
             public TrackedByAttrs {
public:
    explicit Cell(DocumentBase* document);
    // Adopts `cellPr`; null raises ArgumentNullException ("cellPr").
    Cell(DocumentBase* document, Ref<Tables::CellPr> cellPr);
    ~Cell() override;

    [[nodiscard]] Tables::CellPr* CellPr() const noexcept { return cellPr_.Get(); }
    // Null raises ArgumentNullException ("value").
    void SetCellPr(Ref<Tables::CellPr> value);

    [[nodiscard]] Row* ParentRow() const noexcept;
    [[nodiscard]] Table* ParentTable() const noexcept;
    [[nodiscard]] Cell* PreviousCell() const noexcept;
    [[nodiscard]] Cell* NextCell() const noexcept;
    [[nodiscard]] bool IsFirstCell() const noexcept { return ParentRow() && !PreviousCell(); }
    [[nodiscard]] bool IsLastCell() const noexcept { return ParentRow() && !NextCell(); }
    // The position among the row's cells, counting cells inside content controls; -1 without a
    // row. Found for the whole row at once and kept until the document's tree changes.
    [[nodiscard]] int32_t ColumnIndex() const noexcept;
    // The row's position in its table; -1 without one.
    [[nodiscard]] int32_t RowIndex() const noexcept;
    // The grid column the cell starts at: the row's grid before plus the spans of the cells before.
    [[nodiscard]] int32_t GetMergedColumnIndex() const;
    [[nodiscard]] Paragraph* FirstParagraph() const;
    [[nodiscard]] Paragraph* LastParagraph() const;
    [[nodiscard]] ParagraphCollection* Paragraphs();
    // Adds an empty paragraph to a cell without one.
    void EnsureMinimum();
    [[nodiscard]] Tables::CellFormat* CellFormat();

    // A new CellPr: the borders and paddings the table gives this cell, then (when asked) the
    // table style's formatting for it, then the cell's own attributes.
    [[nodiscard]] Ref<Tables::CellPr> GetExpandedCellPr(bool withTableStyle) const;

    // ICellAttrSource: own value, else the table style's for this cell, else the default.
    AttrValue GetDirectCellAttr(int32_t key) const override { return cellPr_->GetDirectAttr(key); }
    AttrValue FetchCellAttr(int32_t key) const override;
    AttrValue FetchInheritedCellAttr(int32_t key) const override;
    void SetCellAttr(int32_t key, AttrValue value) override { cellPr_->SetAttr(key, std::move(value)); }
    void ClearCellAttrs() override { cellPr_->Clear(); }

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    Cell(const Cell& other);
    // TrackedByAttrs:
    WordAttrCollection& TrackingAttrs() const override { return *cellPr_; }
    friend CompositeNodeOf;

private:
    Ref<Tables::CellPr> cellPr_;
    OwnedPtr<OwnedObject> paragraphs_;  // a ParagraphCollection
    OwnedPtr<Tables::CellFormat> cellFormat_;
    mutable int32_t cachedIndex_ = -1;
    mutable int32_t cachedIndexStamp_ = 0;  // the document's tree change count when found
};

}  // namespace Quiren::Tarnel::Tables
