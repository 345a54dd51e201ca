// The attribute collection of row and table formatting (keys 4000-5999 plus the shared revision
// keys). Every row holds one: the row keys and the table-level keys, the table's properties being
// those of its first row. A table node holds another for the grid keys (5103 column widths, 5106
// calculated grid, 5107 stored grid columns). Table styles use it for their table and row
// properties. Lengths are twips.
//
// Frame positions: FetchDefaultAttr(4170/4190) is 0, but FrameLeft and FrameTop read -1 without
// a direct value, and HasFrameLeft/Top mean a direct value other than -1.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/VerticalAlignment.h"
#include "model/formatting/Border.h"
#include "model/formatting/HeightRule.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/WordAttrCollection.h"
#include "model/tables/properties/TableAlignment.h"
#include "model/tables/properties/TableStyleOptions.h"

namespace Quiren::Tarnel {
class Height;
class Shading;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Tables {

class CellPr;
class CellPrCollection;
class PreferredWidth;
class TableGridAttr;

class TablePr : public WordAttrCollection {
public:
    static constexpr int32_t kIstd = 4005;
    static constexpr int32_t kAlignment = 4010;
    static constexpr int32_t kLeftPadding = 4020;
    static constexpr int32_t kHeadingFormat = 4040;
    static constexpr int32_t kBorderTop = 4050;
    static constexpr int32_t kBorderLeft = 4060;
    static constexpr int32_t kBorderBottom = 4070;
    static constexpr int32_t kBorderRight = 4080;
    static constexpr int32_t kBorderHorizontal = 4090;
    static constexpr int32_t kBorderVertical = 4100;
    static constexpr int32_t kHeight = 4120;
    static constexpr int32_t kStyleOptions = 4140;
    static constexpr int32_t kRelativeHorizontalPosition = 4150;
    static constexpr int32_t kRelativeVerticalPosition = 4160;
    static constexpr int32_t kFrameLeft = 4170;
    static constexpr int32_t kHorizontalAlignment = 4180;
    static constexpr int32_t kFrameTop = 4190;
    static constexpr int32_t kVerticalAlignment = 4200;
    static constexpr int32_t kFrameDistanceFromLeft = 4210;
    static constexpr int32_t kFrameDistanceFromTop = 4220;
    static constexpr int32_t kPreferredWidth = 4230;
    static constexpr int32_t kAllowAutoFit = 4240;
    static constexpr int32_t kWidthBefore = 4250;
    static constexpr int32_t kWidthBeforeOriginal = 4251;
    static constexpr int32_t kWidthAfter = 4260;
    static constexpr int32_t kWidthAfterOriginal = 4261;
    static constexpr int32_t kFrameDistanceFromRight = 4270;
    static constexpr int32_t kFrameDistanceFromBottom = 4280;
    static constexpr int32_t kCellSpacing = 4290;
    static constexpr int32_t kTopPadding = 4300;
    static constexpr int32_t kBottomPadding = 4310;
    static constexpr int32_t kRightPadding = 4320;
    static constexpr int32_t kShading = 4330;
    static constexpr int32_t kLeftIndent = 4340;
    static constexpr int32_t kAllowOverlap = 4350;
    static constexpr int32_t kAllowBreakAcrossPages = 4360;
    static constexpr int32_t kBidi = 4380;
    static constexpr int32_t kRowRsid = 4400;
    static constexpr int32_t kStyleRowBandSize = 4500;
    static constexpr int32_t kStyleColBandSize = 4510;
    static constexpr int32_t kHidden = 4520;
    static constexpr int32_t kTitle = 5000;
    static constexpr int32_t kDescription = 5010;
    static constexpr int32_t kHtmlBlockId = 5015;
    static constexpr int32_t kHtmlMarginLeft = 5016;
    static constexpr int32_t kCellsPr = 5100;
    static constexpr int32_t kLegacyJustification = 5101;
    static constexpr int32_t kRowLeftEdge = 5102;
    static constexpr int32_t kTableGrid = 5103;
    static constexpr int32_t kGridBefore = 5104;
    static constexpr int32_t kGridAfter = 5105;
    static constexpr int32_t kCalculatedGrid = 5106;
    static constexpr int32_t kGridColumns = 5107;
    static constexpr int32_t kTDxaLeft = 5108;
    static constexpr int32_t kHalfGap = 5109;
    static constexpr int32_t kSmallestLeftEdge = 5110;
    static constexpr int32_t kLegacyBidi = 5111;
    static constexpr int32_t kPlaceRowsByLeftEdges = 5112;

    static constexpr int32_t kTableNormalIstd = 11;

    // The borders a row format or table style reaches by border type, sorted by type.
    static constexpr std::array<BorderTypeKey, 6> kPossibleBorderKeys = {
        {{BorderType::Bottom, kBorderBottom},
         {BorderType::Left, kBorderLeft},
         {BorderType::Right, kBorderRight},
         {BorderType::Top, kBorderTop},
         {BorderType::Horizontal, kBorderHorizontal},
         {BorderType::Vertical, kBorderVertical}}};
    // The frame placement keys a floating table carries.
    static constexpr std::array<int32_t, 10> kFrameKeys = {4150, 4160, 4170, 4180, 4190,
                                                           4200, 4210, 4220, 4270, 4280};

    static Ref<TablePr> Create() { return Ref<TablePr>(new TablePr()); }
    // Paddings 108 left and right, autofit on, 100 % preferred width, single borders of width 4
    // on every border key.
    static Ref<TablePr> CreateMSWordLooking();

    [[nodiscard]] static const TablePr& Defaults();
    [[nodiscard]] const AttrCollection& GetDefaults() const override { return Defaults(); }
    [[nodiscard]] static AttrValue FetchDefaultAttr(int32_t key) { return Defaults().FetchAttr(key); }

    [[nodiscard]] int32_t Istd() const { return FetchAttr(kIstd).AsInt32(); }
    void SetIstd(int32_t value) { SetAttr(kIstd, AttrValue::FromInt32(value)); }
    [[nodiscard]] TableAlignment Alignment() const { return FetchAttr(kAlignment).AsEnum<TableAlignment>(); }
    void SetAlignment(TableAlignment value) { SetAttr(kAlignment, AttrValue::FromEnum(value)); }
    [[nodiscard]] int32_t LeftPadding() const { return FetchAttr(kLeftPadding).AsInt32(); }
    void SetLeftPadding(int32_t value) { SetAttr(kLeftPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t RightPadding() const { return FetchAttr(kRightPadding).AsInt32(); }
    void SetRightPadding(int32_t value) { SetAttr(kRightPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t TopPadding() const { return FetchAttr(kTopPadding).AsInt32(); }
    void SetTopPadding(int32_t value) { SetAttr(kTopPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t BottomPadding() const { return FetchAttr(kBottomPadding).AsInt32(); }
    void SetBottomPadding(int32_t value) { SetAttr(kBottomPadding, AttrValue::FromInt32(value)); }
    [[nodiscard]] bool HeadingFormat() const { return FetchAttr(kHeadingFormat).AsBool(); }
    void SetHeadingFormat(bool value) { SetAttr(kHeadingFormat, AttrValue::FromBool(value)); }
    [[nodiscard]] int32_t LeftIndent() const { return FetchAttr(kLeftIndent).AsInt32(); }
    void SetLeftIndent(int32_t value) { SetAttr(kLeftIndent, AttrValue::FromInt32(value)); }
    // The row height (4120); the setters create a direct height first.
    [[nodiscard]] int32_t Height() const;
    void SetHeight(int32_t value);
    [[nodiscard]] Tarnel::HeightRule HeightRule() const;
    void SetHeightRule(Tarnel::HeightRule value);
    [[nodiscard]] bool Bidi() const { return FetchAttr(kBidi).AsBool(); }
    void SetBidi(bool value) { SetAttr(kBidi, AttrValue::FromBool(value)); }
    [[nodiscard]] bool Hidden() const { return FetchAttr(kHidden).AsBool(); }
    void SetHidden(bool value) { SetAttr(kHidden, AttrValue::FromBool(value)); }
    [[nodiscard]] int32_t HtmlBlockId() const { return FetchAttr(kHtmlBlockId).AsInt32(); }
    void SetHtmlBlockId(int32_t value) { SetAttr(kHtmlBlockId, AttrValue::FromInt32(value)); }
    // Null when absent.
    [[nodiscard]] String Title() const;
    void SetTitle(const String& value) { SetAttr(kTitle, AttrValue::FromString(value)); }
    [[nodiscard]] String Description() const;
    void SetDescription(const String& value) { SetAttr(kDescription, AttrValue::FromString(value)); }
    [[nodiscard]] bool AllowAutoFit() const { return FetchAttr(kAllowAutoFit).AsBool(); }
    void SetAllowAutoFit(bool value) { SetAttr(kAllowAutoFit, AttrValue::FromBool(value)); }
    [[nodiscard]] bool AllowOverlap() const { return FetchAttr(kAllowOverlap).AsBool(); }
    [[nodiscard]] bool AllowBreakAcrossPages() const { return FetchAttr(kAllowBreakAcrossPages).AsBool(); }
    void SetAllowBreakAcrossPages(bool value) { SetAttr(kAllowBreakAcrossPages, AttrValue::FromBool(value)); }
    [[nodiscard]] TableStyleOptions StyleOptions() const {
        return static_cast<TableStyleOptions>(FetchAttr(kStyleOptions).AsInt32());
    }
    void SetStyleOptions(TableStyleOptions value) {
        SetAttr(kStyleOptions, AttrValue::FromInt32(static_cast<int32_t>(value)));
    }
    [[nodiscard]] int32_t StyleRowBandSize() const { return FetchAttr(kStyleRowBandSize).AsInt32(); }
    [[nodiscard]] int32_t StyleColBandSize() const { return FetchAttr(kStyleColBandSize).AsInt32(); }
    [[nodiscard]] int32_t GridBefore() const { return FetchAttr(kGridBefore).AsInt32(); }
    void SetGridBefore(int32_t value) { SetAttr(kGridBefore, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t GridAfter() const { return FetchAttr(kGridAfter).AsInt32(); }
    void SetGridAfter(int32_t value) { SetAttr(kGridAfter, AttrValue::FromInt32(value)); }
    [[nodiscard]] Tables::PreferredWidth* PreferredWidth() const;
    void SetPreferredWidth(Ref<Tables::PreferredWidth> value);
    [[nodiscard]] Tables::PreferredWidth* CellSpacing() const;
    void SetCellSpacing(Ref<Tables::PreferredWidth> value);
    // Direct only: null when absent.
    [[nodiscard]] Tables::PreferredWidth* WidthBefore() const {
        return GetDirectWidthBeforeAfterValue(kWidthBefore);
    }
    // 4250, 4251 or 4260 as a preferred width, else null.
    [[nodiscard]] Tables::PreferredWidth* GetDirectWidthBeforeAfterValue(int32_t key) const;
    // The width before when it is in twips, else 0; a positive value stores a fixed width, any
    // other value an automatic one.
    [[nodiscard]] int32_t WidthBeforeTwips() const;
    void SetWidthBeforeTwips(int32_t value);
    // The calculated grid (5106), or null.
    [[nodiscard]] TableGridAttr* CalculatedGrid() const;
    void SetCalculatedGrid(Ref<TableGridAttr> value);
    // The direct border, or null.
    [[nodiscard]] Border* GetBorder(int32_t key) const;
    void SetBorder(int32_t key, Ref<Border> value) { SetAttr(key, AttrValue::FromObject(std::move(value))); }
    [[nodiscard]] bool HasBorders() const;
    // The direct shading, or null.
    [[nodiscard]] Tarnel::Shading* Shading() const;
    void SetShading(Ref<Tarnel::Shading> value);
    // The cell formatting stated with the row (5100, direct only), or null.
    [[nodiscard]] CellPrCollection* CellsPr() const;
    void SetCellsPr(Ref<CellPrCollection> value);
    void RemoveCellsPr() { Remove(kCellsPr); }

    // Floating placement.
    [[nodiscard]] int32_t FrameLeft() const { return DirectOr(kFrameLeft, -1); }
    [[nodiscard]] int32_t FrameTop() const { return DirectOr(kFrameTop, -1); }
    [[nodiscard]] bool HasFrameLeft() const { return FrameLeft() != -1; }
    [[nodiscard]] bool HasFrameTop() const { return FrameTop() != -1; }
    [[nodiscard]] Drawing::HorizontalAlignment HorizontalAlignment() const {
        return FetchAttr(kHorizontalAlignment).AsEnum<Drawing::HorizontalAlignment>();
    }
    [[nodiscard]] Drawing::VerticalAlignment VerticalAlignment() const {
        return FetchAttr(kVerticalAlignment).AsEnum<Drawing::VerticalAlignment>();
    }
    [[nodiscard]] Drawing::RelativeHorizontalPosition RelativeHorizontalPosition() const {
        return FetchAttr(kRelativeHorizontalPosition).AsEnum<Drawing::RelativeHorizontalPosition>();
    }
    [[nodiscard]] Drawing::RelativeVerticalPosition RelativeVerticalPosition() const {
        return FetchAttr(kRelativeVerticalPosition).AsEnum<Drawing::RelativeVerticalPosition>();
    }
    [[nodiscard]] bool HasNondefaultHorizontalAlignment() const;
    [[nodiscard]] bool HasNondefaultVerticalAlignment() const;
    [[nodiscard]] bool HasNondefaultRelativeHorizontalPosition() const;
    [[nodiscard]] bool HasNondefaultRelativeVerticalPosition() const;
    [[nodiscard]] bool IsFloating() const;

    [[nodiscard]] static TableStyleOptions InvertTableBands(TableStyleOptions flags) noexcept {
        return static_cast<TableStyleOptions>(static_cast<int32_t>(flags) ^ 0x600);
    }
    [[nodiscard]] static TableAlignment ReverseAlignment(TableAlignment alignment) noexcept;
    // How far the text of the first cell starts from the table's left edge, in twips.
    [[nodiscard]] int32_t GetDistanceFromTableLeftToText(const CellPr& firstCell, bool nested) const;

    [[nodiscard]] TablePr* RevisedPr() const;
    // This set with a pending format change applied (itself without one).
    [[nodiscard]] Ref<TablePr> FinalPr() const { return GetSourceAttrs<TablePr>(true, false); }
    [[nodiscard]] Ref<TablePr> Clone() const { return AttrCollection::Clone(*this); }

    // SortedShortListIntegerFallbackT:
    int32_t DefaultCapacity() const override { return 2; }

protected:
    TablePr() noexcept = default;
    TablePr(const TablePr& other) : WordAttrCollection(other) {}
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new TablePr(*this); }

private:
    [[nodiscard]] int32_t DirectOr(int32_t key, int32_t fallback) const {
        AttrValue value = GetDirectAttr(key);
        return value.IsNull() ? fallback : value.AsInt32();
    }
};

}  // namespace Quiren::Tarnel::Tables
