// A table: row-level content. The table's properties are stored on its rows (the first row's
// answer; the setters write every row); the table node's own TablePr, created on first use, holds
// the grid (5103 column widths, 5106 calculated grid, 5107 stored grid columns).
//
// Public lengths are points; TablePr stores twips. Style is never null: the table style at the
// first row's istd, else Table Normal (created when the sheet lacks it).
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"
#include "model/tables/properties/TableAlignment.h"
#include "model/tables/properties/TablePr.h"
#include "model/tables/properties/TableStyleOptions.h"
#include "model/tables/properties/TextWrapping.h"

namespace Quiren::Tarnel {
class Style;
class TableStyle;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Tables {

class Cell;
class PreferredWidth;
class Row;
class RowCollection;

class Table : public CompositeNodeOf<Table, CompositeNode, NodeType::Table, &DocumentVisitor::VisitTableStart,
                                     &DocumentVisitor::VisitTableEnd> {
public:
    // Rows × grid columns above which the regular cell grid refuses a table: widths come from
    // files, and a ragged table of tiny widths would otherwise make a quadratic grid.
    static constexpr int64_t kMaxGridPositions = 1 << 24;

    explicit Table(DocumentBase* document);
    ~Table() override;

    [[nodiscard]] RowCollection* Rows();
    [[nodiscard]] Row* FirstRow() const noexcept;
    [[nodiscard]] Row* LastRow() const noexcept;
    // The table node's own collection (grid keys), created on first use.
    [[nodiscard]] Tables::TablePr* TablePr();
    // Null raises ArgumentNullException ("value").
    void SetTablePr(Ref<Tables::TablePr> value);
    [[nodiscard]] bool HasCells() const;
    // The nearest non-markup parent is a cell.
    [[nodiscard]] bool IsNested() const noexcept;
    // Some row or cell carries a tracked change.
    [[nodiscard]] bool HasRevision() const;
    // The cell at a column and row, or null outside.
    [[nodiscard]] Cell* GetCell(int32_t column, int32_t row) const;
    // The leading rows marked as heading rows.
    [[nodiscard]] int32_t GetHeaderRowCount() const;
    // The largest sum of cell widths over the rows (twips), 0 without rows.
    [[nodiscard]] int32_t GetCellsWidth() const;
    // Where the text of the first cell starts relative to the table's indent, in twips.
    [[nodiscard]] int32_t GetTableLeft() const;

    // Writing the properties.
    void SetAttrOnAllRows(int32_t key, AttrValue value);
    // Only rows without a direct value.
    void SetAttrOnAllRowsNoOverride(int32_t key, AttrValue value);
    void RemoveAttrFromAllRows(int32_t key);

    // Public properties.
    [[nodiscard]] TableAlignment Alignment() const;
    void SetAlignment(TableAlignment value);
    [[nodiscard]] bool AllowAutoFit() const;
    // A change first discards the calculated grid.
    void SetAllowAutoFit(bool value);
    [[nodiscard]] bool Bidi() const;
    void SetBidi(bool value);
    [[nodiscard]] double CellSpacing() const;
    void SetCellSpacing(double value);
    [[nodiscard]] bool AllowCellSpacing() const;
    void SetAllowCellSpacing(bool value);
    [[nodiscard]] double LeftIndent() const;
    // Negative values are ignored on a nested table.
    void SetLeftIndent(double value);
    [[nodiscard]] double LeftPadding() const { return GetPadding(Tables::TablePr::kLeftPadding); }
    void SetLeftPadding(double value) { SetPadding(Tables::TablePr::kLeftPadding, value); }
    [[nodiscard]] double RightPadding() const { return GetPadding(Tables::TablePr::kRightPadding); }
    void SetRightPadding(double value) { SetPadding(Tables::TablePr::kRightPadding, value); }
    [[nodiscard]] double TopPadding() const { return GetPadding(Tables::TablePr::kTopPadding); }
    void SetTopPadding(double value) { SetPadding(Tables::TablePr::kTopPadding, value); }
    [[nodiscard]] double BottomPadding() const { return GetPadding(Tables::TablePr::kBottomPadding); }
    void SetBottomPadding(double value) { SetPadding(Tables::TablePr::kBottomPadding, value); }
    [[nodiscard]] Tables::PreferredWidth* PreferredWidth() const;
    void SetPreferredWidth(Ref<Tables::PreferredWidth> value);
    [[nodiscard]] TableStyleOptions StyleOptions() const;
    void SetStyleOptions(TableStyleOptions value);
    [[nodiscard]] Tables::TextWrapping TextWrapping() const;
    // Around makes the table floating (relative to the column); None removes the placement.
    void SetTextWrapping(Tables::TextWrapping value);
    [[nodiscard]] bool IsFloating() const;
    [[nodiscard]] String Title() const;
    void SetTitle(const String& value);
    [[nodiscard]] String Description() const;
    void SetDescription(const String& value);
    [[nodiscard]] int32_t Istd() const;
    [[nodiscard]] TableStyle* Style() const;
    // Null, a style that is no table style or one of another document raises ArgumentException.
    void SetStyle(Tarnel::Style* value);
    [[nodiscard]] String StyleName() const;
    void SetStyleName(const String& value);

    // Grids and merges.
    // Unless an applied calculated grid and a grid already exist, derives the grid (5103) and
    // every row's grid before and after and every cell's span from the cell widths.
    void CellWidthsToTableGrid();
    // Each run First, Previous, ... becomes its first cell with the summed width and span.
    void NormalizeHorizontalMerge();
    // A vertical Previous in the first row, or under a cell of another grid column, starts a merge
    // of its own (First) or none.
    void NormalizeVerticalMerge();
    // The grid from the cell widths where the table has a fixed layout; a hook for table layout.
    void UpdateLayout();
    // The first row whose style or floating placement differs from the row before it, or null.
    [[nodiscard]] Row* FindDifferentPositioningOrStyle() const;

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsRowLevelNode(newChild); }

protected:
    Table(const Table& other);
    friend CompositeNodeOf;

private:
    [[nodiscard]] Tables::TablePr* FirstRowPr() const;
    [[nodiscard]] double GetPadding(int32_t key) const;
    void SetPadding(int32_t key, double points);

    Ref<Tables::TablePr> tablePr_;  // created on first use
    OwnedPtr<RowCollection> rows_;
};

}  // namespace Quiren::Tarnel::Tables
