// A table style: a style of type Table that, besides the run and paragraph formatting of every
// style, formats a whole table at three levels (table, row, cell) and, through its conditional
// styles, twelve regions of a table (first and last rows and columns, bands, corners).
//
// It answers two kinds of request: the value of one key for one cell (GetCellAttr, GetParaAttr,
// GetRunAttr: the applicable regions first, then the style's own sets, then its base table
// styles), and expansions into flat property sets. Base chains come from files: every walk stops
// at a style met before and at a base that is not a table style.
//
// The cell-level requests need the cell's place in its table; the table model supplies it
// (GetCellFacts is defined beside the table nodes). A cell outside a table matches no region.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/IShadingAttrSource.h"
#include "model/styles/Style.h"
#include "model/styles/TableStyleOverrideType.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/CellVerticalAlignment.h"
#include "model/tables/properties/ICellAttrSource.h"
#include "model/tables/properties/IRowAttrSource.h"
#include "model/tables/properties/TableAlignment.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel {

namespace Tables {
class Cell;
}  // namespace Tables

class BorderCollection;
class ConditionalStyle;
class ConditionalStyleCollection;
class Shading;

// A cell's place in its table, as the region tests read it.
struct TableCellFacts {
    bool InTable = false;
    bool FirstRowLike = false;  // the first row, or a heading row
    bool FirstRow = false;
    bool LastRow = false;
    bool FirstCell = false;
    bool LastCell = false;
    bool FirstRowHeading = false;
    int32_t Options = 0;
    int32_t RowIndex = 0;
    int32_t ColumnIndex = 0;
};

class TableStyle : public Style,
                   public Tables::ICellAttrSource,
                   public Tables::IRowAttrSource,
                   public IBorderAttrSource,
                   public IShadingAttrSource {
public:
    // Attribute-collection kinds of the lookups.
    static constexpr int32_t kRunKind = 0;
    static constexpr int32_t kParaKind = 1;
    static constexpr int32_t kCellKind = 2;

    // A detached table style (every istd kNil).
    static Ref<TableStyle> Create();
    ~TableStyle() override;

    // Defined beside the table nodes.
    [[nodiscard]] static TableCellFacts GetCellFacts(const Tables::Cell* cell);

    [[nodiscard]] Tables::TablePr* TablePr() const noexcept { return tablePr_.Get(); }
    void SetTablePr(Ref<Tables::TablePr> value);
    [[nodiscard]] Tables::TablePr* RowPr() const noexcept { return rowPr_.Get(); }
    void SetRowPr(Ref<Tables::TablePr> value);
    [[nodiscard]] Tables::CellPr* CellPr() const noexcept { return cellPr_.Get(); }
    void SetCellPr(Ref<Tables::CellPr> value);

    // Public properties (lengths in points).
    [[nodiscard]] bool AllowBreakAcrossPages() const;
    void SetAllowBreakAcrossPages(bool value);
    [[nodiscard]] Tables::TableAlignment Alignment() const;
    void SetAlignment(Tables::TableAlignment value);
    [[nodiscard]] double CellSpacing() const;
    void SetCellSpacing(double value);
    [[nodiscard]] double LeftIndent() const;
    void SetLeftIndent(double value);
    [[nodiscard]] int32_t RowStripe() const;
    void SetRowStripe(int32_t value);
    [[nodiscard]] int32_t ColumnStripe() const;
    void SetColumnStripe(int32_t value);
    // A table-level padding of 0 shows the cell-level one.
    [[nodiscard]] double LeftPadding() const {
        return GetPadding(Tables::TablePr::kLeftPadding, Tables::CellPr::kLeftPadding);
    }
    void SetLeftPadding(double value) { SetPadding(Tables::TablePr::kLeftPadding, value); }
    [[nodiscard]] double RightPadding() const {
        return GetPadding(Tables::TablePr::kRightPadding, Tables::CellPr::kRightPadding);
    }
    void SetRightPadding(double value) { SetPadding(Tables::TablePr::kRightPadding, value); }
    [[nodiscard]] double TopPadding() const {
        return GetPadding(Tables::TablePr::kTopPadding, Tables::CellPr::kTopPadding);
    }
    void SetTopPadding(double value) { SetPadding(Tables::TablePr::kTopPadding, value); }
    [[nodiscard]] double BottomPadding() const {
        return GetPadding(Tables::TablePr::kBottomPadding, Tables::CellPr::kBottomPadding);
    }
    void SetBottomPadding(double value) { SetPadding(Tables::TablePr::kBottomPadding, value); }
    [[nodiscard]] Tables::CellVerticalAlignment VerticalAlignment() const;
    void SetVerticalAlignment(Tables::CellVerticalAlignment value);
    // The shading in CellPr, created (inheriting) and stored on first access.
    [[nodiscard]] Tarnel::Shading* Shading();
    // The table borders; created once.
    [[nodiscard]] BorderCollection* Borders();
    // Created once, on first access.
    [[nodiscard]] ConditionalStyleCollection* ConditionalStyles();
    [[nodiscard]] ConditionalStyleCollection* ConditionalStylesIfAny() const noexcept {
        return conditionalStyles_.Get();
    }

    // Adds unless a conditional style of the same region is present.
    void AddConditionalStyle(Ref<ConditionalStyle> style);
    // Empties the collection when it exists; never creates it.
    void ClearConditionalStyles();
    // 0 RunPr, 1 ParaPr, 2 CellPr; another kind raises "Unexpected AttrCollectionType value.".
    [[nodiscard]] AttrCollection* GetCollection(int32_t kind) const;
    // The region's set of the kind, region and set created when missing; another kind raises
    // "Unknown AttrCollectionType value.".
    AttrCollection* FetchConditionalStylePr(TableStyleOverrideType type, int32_t kind);

    // The value for one cell, or null: see the file comment.
    [[nodiscard]] AttrValue GetCellAttr(int32_t key, const Tables::Cell* cell) const {
        return GetAttr(key, FactsIfNeeded(cell), kCellKind);
    }
    [[nodiscard]] AttrValue GetParaAttr(int32_t key, const Tables::Cell* cell) const {
        return GetAttr(key, FactsIfNeeded(cell), kParaKind);
    }
    [[nodiscard]] AttrValue GetRunAttr(int32_t key, const Tables::Cell* cell) const {
        return GetAttr(key, FactsIfNeeded(cell), kRunKind);
    }
    [[nodiscard]] AttrValue GetAttr(int32_t key, const TableCellFacts& facts, int32_t kind) const;
    // Whether the region applies to the cell; "Unexpected TableStyleOverrideType value." for a
    // type outside 1-12.
    [[nodiscard]] bool IsApplicable(const TableCellFacts& facts, TableStyleOverrideType type) const;
    // Outer borders of a band or edge region become inside borders where the cell lies inside it.
    [[nodiscard]] static int32_t TransformCellBorderKey(TableStyleOverrideType type,
                                                        const TableCellFacts& facts, int32_t key) noexcept;

    // Expansions for one cell: base chain first, then own sets, then applicable regions.
    void ExpandCellPr(const Tables::Cell* cell, Tables::CellPr& target) const;
    void ExpandCellPr(const TableCellFacts& facts, Tables::CellPr& target) const;
    void ExpandParaPr(const Tables::Cell* cell, Tarnel::ParaPr& target) const;
    void ExpandRunPr(const Tables::Cell* cell, Tarnel::RunPr& target) const;
    // Whole-style expansions over the base chain (no regions).
    [[nodiscard]] Ref<Tables::TablePr> GetExpandedTablePr() const;
    [[nodiscard]] Ref<Tables::TablePr> GetExpandedRowPr() const;
    [[nodiscard]] Ref<Tables::CellPr> GetExpandedCellPr() const;
    [[nodiscard]] Ref<ConditionalStyle> GetExpandedConditionalStyle(TableStyleOverrideType type) const;

    [[nodiscard]] bool HasConditionalFormatting() const;
    // Table Normal's fixed formatting: no run, paragraph or border formatting, no regions,
    // paddings 108 left and right, 0 top, bottom and indent.
    void ApplyTableNormalFormatting();
    // After its base left the sheet: the base chain's table, row and cell properties become the
    // style's own.
    void ExpandPropertiesFromBase();
    // The table parts of style equality: regions either style defines, then the five sets.
    [[nodiscard]] static bool TableFormattingEquals(const TableStyle& a, const TableStyle& b,
                                                    std::span<const int32_t> ignoredRunKeys,
                                                    std::span<const int32_t> ignoredParaKeys);

    // Style:
    [[nodiscard]] bool HasFormatting() const override;
    [[nodiscard]] Ref<Style> Clone() const override;

    // ICellAttrSource (the whole-table cell properties; borders read through the facades only):
    AttrValue GetDirectCellAttr(int32_t key) const override;
    AttrValue FetchCellAttr(int32_t key) const override;
    AttrValue FetchInheritedCellAttr(int32_t key) const override;
    void SetCellAttr(int32_t key, AttrValue value) override { cellPr_->SetAttr(key, std::move(value)); }
    void ClearCellAttrs() override { cellPr_->Clear(); }
    // IRowAttrSource (RowPr, then TablePr; writes go to TablePr):
    AttrValue GetDirectRowAttr(int32_t key) const override;
    AttrValue FetchRowAttr(int32_t key) const override;
    // The row value along the base chain without the static default; null when none has it.
    [[nodiscard]] AttrValue GetRowAttr(int32_t key) const;
    AttrValue FetchInheritedRowAttr(int32_t key) const override;
    void SetRowAttr(int32_t key, AttrValue value) override { tablePr_->SetAttr(key, std::move(value)); }
    void ClearRowAttrs() override;
    void ResetToDefaultAttrs() override { ClearRowAttrs(); }
    // IBorderAttrSource (the table borders in TablePr):
    AttrValue GetDirectBorderAttr(int32_t key) const override { return tablePr_->GetDirectAttr(key); }
    AttrValue FetchInheritedBorderAttr(int32_t key) const override;
    void SetBorderAttr(int32_t key, AttrValue value) override { tablePr_->SetAttr(key, std::move(value)); }
    std::span<const BorderTypeKey> PossibleBorderKeys() const override {
        return Tables::TablePr::kPossibleBorderKeys;
    }
    // IShadingAttrSource:
    AttrValue FetchInheritedShadingAttr(int32_t key) const override;

    // The base style when it is a table style, else null.
    [[nodiscard]] TableStyle* BaseTableStyle() const noexcept;

protected:
    TableStyle();

private:
    // The base chain (outermost first, this style last), ended at a repeat or a non-table base.
    [[nodiscard]] std::vector<const TableStyle*> ChainFromOutermost() const;
    // The chain's run or paragraph sets, each style followed by its applicable regions.
    void ExpandChainAndRegions(const TableCellFacts& facts, AttrCollection& target, int32_t kind) const;
    // The cell's place, worked out only when some style of the chain has regions: finding it
    // walks the table.
    [[nodiscard]] TableCellFacts FactsIfNeeded(const Tables::Cell* cell) const;
    [[nodiscard]] double GetPadding(int32_t tableKey, int32_t cellKey) const;
    void SetPadding(int32_t tableKey, double points);

    Ref<Tables::TablePr> tablePr_;
    Ref<Tables::TablePr> rowPr_;
    Ref<Tables::CellPr> cellPr_;
    OwnedPtr<BorderCollection> borders_;
    OwnedPtr<ConditionalStyleCollection> conditionalStyles_;
};

}  // namespace Quiren::Tarnel
