// The formatting a table style gives one region of a table (a row, column, band or corner): five
// property sets created on first access, and the facades over them. Values a region lacks come
// from the same region of the parent style's base table styles, then from the parent's
// whole-table formatting (not for borders), then from the defaults.
//
// The parent is not owned: the collection that holds the conditional style clears the link when
// the parent goes. Without a parent, inherited lookups end at the static defaults.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Object.h"
#include "base/core/OwnedObject.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/IShadingAttrSource.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/styles/ConditionalStyleType.h"
#include "model/styles/TableStyleOverrideType.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel {

class BorderCollection;
class Font;
class ParagraphFormat;
class Shading;
class TableStyle;

class ConditionalStyle final : public Object,
                               public IBorderAttrSource,
                               public IShadingAttrSource,
                               public IParaAttrSource,
                               public IRunAttrSource {
public:
    explicit ConditionalStyle(TableStyleOverrideType overrideType, TableStyle* parent = nullptr);
    ~ConditionalStyle() override;

    [[nodiscard]] TableStyleOverrideType OverrideType() const noexcept { return overrideType_; }
    // The public region; every override type outside 2-12 reads FirstRow.
    [[nodiscard]] ConditionalStyleType Type() const noexcept;
    [[nodiscard]] TableStyle* ParentStyle() const noexcept { return parent_; }
    void SetParentStyle(TableStyle* style) noexcept { parent_ = style; }

    // The sets, created empty on first access.
    [[nodiscard]] Tarnel::ParaPr* ParaPr();
    [[nodiscard]] Tarnel::RunPr* RunPr();
    [[nodiscard]] Tables::TablePr* TablePr();
    [[nodiscard]] Tables::TablePr* RowPr();
    [[nodiscard]] Tables::CellPr* CellPr();
    void SetParaPr(Ref<Tarnel::ParaPr> value) { paraPr_ = std::move(value); }
    void SetRunPr(Ref<Tarnel::RunPr> value) { runPr_ = std::move(value); }
    void SetTablePr(Ref<Tables::TablePr> value) { tablePr_ = std::move(value); }
    void SetRowPr(Ref<Tables::TablePr> value) { rowPr_ = std::move(value); }
    void SetCellPr(Ref<Tables::CellPr> value) { cellPr_ = std::move(value); }
    // The existing set of a kind (0 run, 1 paragraph, 2 cell), or null; another kind raises
    // "Unexpected AttrCollectionType value.".
    [[nodiscard]] AttrCollection* GetCollection(int32_t kind) const;

    [[nodiscard]] bool HasParagraphFormatting() const { return HasEntries(paraPr_.Get()); }
    [[nodiscard]] bool HasRunFormatting() const { return HasEntries(runPr_.Get()); }
    [[nodiscard]] bool HasTableFormatting() const { return HasEntries(tablePr_.Get()); }
    [[nodiscard]] bool HasRowFormatting() const { return HasEntries(rowPr_.Get()); }
    [[nodiscard]] bool HasCellFormatting() const { return HasEntries(cellPr_.Get()); }
    [[nodiscard]] bool HasFormatting() const {
        return HasTableFormatting() || HasRowFormatting() || HasCellFormatting() ||
               HasParagraphFormatting() || HasRunFormatting();
    }
    // Empties the sets that exist.
    void ClearFormatting();

    // Facades, created once. The borders are a cell's six.
    [[nodiscard]] Tarnel::ParagraphFormat* ParagraphFormat();
    [[nodiscard]] Tarnel::Font* Font();
    [[nodiscard]] BorderCollection* Borders();
    [[nodiscard]] Tarnel::Shading* Shading();
    // Paddings in points over the cell keys.
    [[nodiscard]] double LeftPadding() const { return GetPadding(Tables::CellPr::kLeftPadding); }
    void SetLeftPadding(double value) { SetPadding(Tables::CellPr::kLeftPadding, value); }
    [[nodiscard]] double RightPadding() const { return GetPadding(Tables::CellPr::kRightPadding); }
    void SetRightPadding(double value) { SetPadding(Tables::CellPr::kRightPadding, value); }
    [[nodiscard]] double TopPadding() const { return GetPadding(Tables::CellPr::kTopPadding); }
    void SetTopPadding(double value) { SetPadding(Tables::CellPr::kTopPadding, value); }
    [[nodiscard]] double BottomPadding() const { return GetPadding(Tables::CellPr::kBottomPadding); }
    void SetBottomPadding(double value) { SetPadding(Tables::CellPr::kBottomPadding, value); }

    // The own cell value, else the inherited one.
    [[nodiscard]] AttrValue GetCellAttr(int32_t key) const;
    [[nodiscard]] AttrValue FetchInheritedCellAttr(int32_t key) const;
    // The same region's value in the parent's base table styles, or null.
    [[nodiscard]] AttrValue GetInheritedConditionalStyleAttr(int32_t kind, int32_t key) const;

    // A copy with deep-copied sets and the same region, without a parent (adding it to a
    // collection sets one) and without facades.
    [[nodiscard]] Ref<ConditionalStyle> Clone() const;
    // Object: same exact type, region and sets (the sets are created on both sides).
    bool Equals(const Object* other) const override;
    [[nodiscard]] bool Equals(ConditionalStyle* other);
    int32_t GetHashCode() const override;
    // With the keys that style equality ignores.
    [[nodiscard]] bool Equals(ConditionalStyle* other, std::span<const int32_t> ignoredRunKeys,
                              std::span<const int32_t> ignoredParaKeys);

    // IBorderAttrSource:
    AttrValue GetDirectBorderAttr(int32_t key) const override;
    AttrValue FetchInheritedBorderAttr(int32_t key) const override;
    void SetBorderAttr(int32_t key, AttrValue value) override { CellPr()->SetAttr(key, std::move(value)); }
    std::span<const BorderTypeKey> PossibleBorderKeys() const override {
        return Tables::CellPr::kPossibleBorderKeys;
    }
    // IShadingAttrSource:
    AttrValue FetchInheritedShadingAttr(int32_t key) const override { return FetchInheritedCellAttr(key); }
    // IParaAttrSource:
    AttrValue GetDirectParaAttr(int32_t key) const override;
    AttrValue GetDirectParaAttr(int32_t key, RevisionsView view) const override;
    AttrValue FetchInheritedParaAttr(int32_t key) const override;
    AttrValue FetchParaAttr(int32_t key) const override;
    void SetParaAttr(int32_t key, AttrValue value) override { ParaPr()->SetAttr(key, std::move(value)); }
    void RemoveParaAttr(int32_t key) override;
    void ClearParaAttrs() override;
    // IRunAttrSource:
    AttrValue GetDirectRunAttr(int32_t key) const override {
        return GetDirectRunAttr(key, RevisionsView::Original);
    }
    AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override;
    AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override { RunPr()->SetAttr(key, std::move(value)); }
    void RemoveRunAttr(int32_t key) override;
    void ClearRunAttrs() override;

private:
    static bool HasEntries(const AttrCollection* set) noexcept { return set && set->Count() > 0; }
    [[nodiscard]] double GetPadding(int32_t key) const;
    void SetPadding(int32_t key, double points);

    TableStyleOverrideType overrideType_;
    TableStyle* parent_ = nullptr;  // not owned; cleared by the collection when the parent goes
    Ref<Tarnel::ParaPr> paraPr_;
    Ref<Tarnel::RunPr> runPr_;
    Ref<Tables::TablePr> tablePr_;
    Ref<Tables::TablePr> rowPr_;
    Ref<Tables::CellPr> cellPr_;
    OwnedPtr<Tarnel::ParagraphFormat> paragraphFormat_;
    OwnedPtr<Tarnel::Font> font_;
    OwnedPtr<BorderCollection> borders_;
};

}  // namespace Quiren::Tarnel
