// The attribute collection of cell formatting (keys 3000-3999 plus the shared revision keys):
// the direct formatting of every cell and the cell formatting of table styles and their
// conditional regions. Lengths are twips. The border and shading getters read direct values
// only (null when absent); the other typed getters fall back to the class default.
#pragma once

#include <array>
#include <cstdint>

#include "model/formatting/Border.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/TextOrientation.h"
#include "model/formatting/WordAttrCollection.h"
#include "model/tables/properties/CellMerge.h"
#include "model/tables/properties/CellVerticalAlignment.h"

namespace Quiren::Tarnel {
class Shading;
}

namespace Quiren::Tarnel::Tables {

class PreferredWidth;

class CellPr : public WordAttrCollection {
public:
    static constexpr int32_t kWidth = 3010;
    static constexpr int32_t kPreferredWidth = 3020;
    static constexpr int32_t kVerticalMerge = 3030;
    static constexpr int32_t kHorizontalMerge = 3040;
    static constexpr int32_t kOrientation = 3050;
    static constexpr int32_t kVerticalAlignment = 3060;
    static constexpr int32_t kTopPadding = 3070;
    static constexpr int32_t kBottomPadding = 3080;
    static constexpr int32_t kLeftPadding = 3090;
    static constexpr int32_t kRightPadding = 3100;
    static constexpr int32_t kBorderTop = 3110;
    static constexpr int32_t kBorderLeft = 3120;
    static constexpr int32_t kBorderBottom = 3130;
    static constexpr int32_t kBorderRight = 3140;
    static constexpr int32_t kBorderDiagonalDown = 3150;
    static constexpr int32_t kBorderDiagonalUp = 3160;
    static constexpr int32_t kShading = 3170;
    static constexpr int32_t kWrapText = 3180;
    static constexpr int32_t kFitText = 3190;
    static constexpr int32_t kBorderHorizontal = 3200;
    static constexpr int32_t kBorderVertical = 3210;
    static constexpr int32_t kHideMark = 3220;
    static constexpr int32_t kGridSpan = 3900;

    // A cell without a positive width and without a fixed preferred width gets an inch.
    static constexpr int32_t kFallbackWidth = 1440;

    // The borders a cell format reaches by border type, sorted by type.
    static constexpr std::array<BorderTypeKey, 6> kPossibleBorderKeys = {
        {{BorderType::Bottom, kBorderBottom},
         {BorderType::Left, kBorderLeft},
         {BorderType::Right, kBorderRight},
         {BorderType::Top, kBorderTop},
         {BorderType::DiagonalDown, kBorderDiagonalDown},
         {BorderType::DiagonalUp, kBorderDiagonalUp}}};
    // Every border key, in the order the cell properties list them.
    static constexpr std::array<int32_t, 8> kAllBorderKeys = {3120, 3140, 3110, 3130, 3210, 3200, 3150, 3160};

    static Ref<CellPr> Create() { return Ref<CellPr>(new CellPr()); }

    [[nodiscard]] static const CellPr& Defaults();
    [[nodiscard]] const AttrCollection& GetDefaults() const override { return Defaults(); }
    [[nodiscard]] static AttrValue FetchDefaultAttr(int32_t key) { return Defaults().FetchAttr(key); }

    [[nodiscard]] int32_t Width() const { return FetchAttr(kWidth).AsInt32(); }
    void SetWidth(int32_t value) { SetAttr(kWidth, AttrValue::FromInt32(value)); }
    [[nodiscard]] Tables::PreferredWidth* PreferredWidth() const;
    void SetPreferredWidth(Ref<Tables::PreferredWidth> value);
    [[nodiscard]] CellMerge VerticalMerge() const { return FetchAttr(kVerticalMerge).AsEnum<CellMerge>(); }
    void SetVerticalMerge(CellMerge value) { SetAttr(kVerticalMerge, AttrValue::FromEnum(value)); }
    [[nodiscard]] CellMerge HorizontalMerge() const {
        return FetchAttr(kHorizontalMerge).AsEnum<CellMerge>();
    }
    void SetHorizontalMerge(CellMerge value) { SetAttr(kHorizontalMerge, AttrValue::FromEnum(value)); }
    [[nodiscard]] TextOrientation Orientation() const {
        return FetchAttr(kOrientation).AsEnum<TextOrientation>();
    }
    void SetOrientation(TextOrientation value) { SetAttr(kOrientation, AttrValue::FromEnum(value)); }
    [[nodiscard]] CellVerticalAlignment VerticalAlignment() const {
        return FetchAttr(kVerticalAlignment).AsEnum<CellVerticalAlignment>();
    }
    void SetVerticalAlignment(CellVerticalAlignment value) {
        SetAttr(kVerticalAlignment, AttrValue::FromEnum(value));
    }
    [[nodiscard]] int32_t TopPadding() const { return FetchAttr(kTopPadding).AsInt32(); }
    void SetTopPadding(int32_t value) { SetAttr(kTopPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t BottomPadding() const { return FetchAttr(kBottomPadding).AsInt32(); }
    void SetBottomPadding(int32_t value) { SetAttr(kBottomPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t LeftPadding() const { return FetchAttr(kLeftPadding).AsInt32(); }
    void SetLeftPadding(int32_t value) { SetAttr(kLeftPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t RightPadding() const { return FetchAttr(kRightPadding).AsInt32(); }
    void SetRightPadding(int32_t value) { SetAttr(kRightPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] bool WrapText() const { return FetchAttr(kWrapText).AsBool(); }
    void SetWrapText(bool value) { SetAttr(kWrapText, AttrValue::FromBool(value)); }
    [[nodiscard]] bool FitText() const { return FetchAttr(kFitText).AsBool(); }
    void SetFitText(bool value) { SetAttr(kFitText, AttrValue::FromBool(value)); }
    [[nodiscard]] bool HideMark() const { return FetchAttr(kHideMark).AsBool(); }
    void SetHideMark(bool value) { SetAttr(kHideMark, AttrValue::FromBool(value)); }
    [[nodiscard]] int32_t GridSpan() const { return FetchAttr(kGridSpan).AsInt32(); }
    void SetGridSpan(int32_t value) { SetAttr(kGridSpan, AttrValue::FromInt32(value)); }
    // The direct border under a border key, or null; a value of another class raises
    // InvalidCastException.
    [[nodiscard]] Border* GetBorder(int32_t key) const;
    void SetBorder(int32_t key, Ref<Border> value) { SetAttr(key, AttrValue::FromObject(std::move(value))); }
    // The direct shading, or null.
    [[nodiscard]] Tarnel::Shading* Shading() const;
    void SetShading(Ref<Tarnel::Shading> value);

    // Merged into the cell before it, horizontally or vertically.
    [[nodiscard]] bool IsMergedToPrevious() const {
        return HorizontalMerge() == CellMerge::Previous || VerticalMerge() == CellMerge::Previous;
    }
    // The preferred width, and the width in twips when it is a fixed one.
    void SetPreferredWidthAndWidth(Ref<Tables::PreferredWidth> value);
    // A cell without a positive width that is not merged into the previous one takes its positive
    // fixed preferred width, else kFallbackWidth; true when the width changed.
    bool ValidateWidth();
    // Copies every possible border to `target`, removing there the ones this lacks.
    void CopyBordersTo(CellPr& target) const;
    void RemoveBorders();

    // The collection of the format change, else this one.
    [[nodiscard]] CellPr* RevisedPr() const;
    // This set with a pending format change applied (itself without one).
    [[nodiscard]] Ref<CellPr> FinalPr() const { return GetSourceAttrs<CellPr>(true, false); }
    [[nodiscard]] Ref<CellPr> Clone() const { return AttrCollection::Clone(*this); }

    // SortedShortListIntegerFallbackT:
    int32_t DefaultCapacity() const override { return 2; }

protected:
    CellPr() noexcept = default;
    CellPr(const CellPr& other) : WordAttrCollection(other) {}
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new CellPr(*this); }
};

}  // namespace Quiren::Tarnel::Tables
