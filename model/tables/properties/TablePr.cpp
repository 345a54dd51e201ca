#include "model/tables/properties/TablePr.h"

#include "base/util/MathUtil.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Height.h"
#include "model/formatting/Shading.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/CellPrCollection.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TableGridAttr.h"

namespace Quiren::Tarnel::Tables {

namespace {

void InitDefaults(TablePr& d) {
    const auto integer = [&](int32_t key, int32_t value) { d.SetAttr(key, AttrValue::FromInt32(value)); };
    const auto boolean = [&](int32_t key, bool value) { d.SetAttr(key, AttrValue::FromBool(value)); };
    integer(TablePr::kIstd, TablePr::kTableNormalIstd);
    d.SetAttr(TablePr::kAlignment, AttrValue::FromEnum(TableAlignment::Left));
    for (int32_t key :
         {TablePr::kLeftPadding, TablePr::kTopPadding, TablePr::kBottomPadding, TablePr::kRightPadding,
          TablePr::kFrameLeft, TablePr::kFrameTop, TablePr::kFrameDistanceFromLeft,
          TablePr::kFrameDistanceFromTop, TablePr::kFrameDistanceFromRight, TablePr::kFrameDistanceFromBottom,
          TablePr::kLeftIndent, TablePr::kStyleRowBandSize, TablePr::kStyleColBandSize, TablePr::kHtmlBlockId,
          TablePr::kHtmlMarginLeft, TablePr::kGridBefore, TablePr::kGridAfter})
        integer(key, 0);
    integer(TablePr::kStyleOptions, static_cast<int32_t>(TableStyleOptions::Default));
    for (int32_t key : {TablePr::kHeadingFormat, TablePr::kAllowAutoFit, TablePr::kBidi, TablePr::kHidden})
        boolean(key, false);
    boolean(TablePr::kAllowOverlap, true);
    boolean(TablePr::kAllowBreakAcrossPages, true);
    for (const BorderTypeKey& entry : TablePr::kPossibleBorderKeys)
        d.SetAttr(entry.Key, AttrValue::FromObject(MakeRef<Border>()));
    d.SetAttr(TablePr::kHeight, AttrValue::FromObject(MakeRef<Tarnel::Height>(Tarnel::HeightRule::Auto, 0)));
    d.SetAttr(TablePr::kRelativeHorizontalPosition,
              AttrValue::FromEnum(Drawing::RelativeHorizontalPosition::Column));
    d.SetAttr(TablePr::kRelativeVerticalPosition,
              AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Margin));
    d.SetAttr(TablePr::kHorizontalAlignment, AttrValue::FromEnum(Drawing::HorizontalAlignment::None));
    d.SetAttr(TablePr::kVerticalAlignment, AttrValue::FromEnum(Drawing::VerticalAlignment::None));
    d.SetAttr(TablePr::kPreferredWidth, AttrValue::FromObject(Ref<PreferredWidth>(PreferredWidth::Auto())));
    d.SetAttr(TablePr::kCellSpacing, AttrValue::FromObject(PreferredWidth::FromTwipsSafe(0)));
    d.SetAttr(TablePr::kShading, AttrValue::FromObject(MakeRef<Shading>()));
}

}  // namespace

const TablePr& TablePr::Defaults() {
    static TablePr* defaults = [] {
        auto* d = new TablePr();
        InitDefaults(*d);
        d->MakeImmortalDefaults();
        return d;
    }();
    return *defaults;
}

Ref<TablePr> TablePr::CreateMSWordLooking() {
    constexpr int32_t kPadding = 108;
    constexpr int32_t kBorderWidth = 4;
    Ref<TablePr> pr = Create();
    pr->SetLeftPadding(kPadding);
    pr->SetRightPadding(kPadding);
    pr->SetAllowAutoFit(true);
    pr->SetPreferredWidth(PreferredWidth::FromPercent(100));
    for (const BorderTypeKey& entry : kPossibleBorderKeys)
        pr->SetBorder(entry.Key, MakeRef<Border>(LineStyle::Single, kBorderWidth, Border::DrColor()));
    return pr;
}

int32_t TablePr::Height() const {
    return FetchAttr(kHeight).Cast<Tarnel::Height>()->Value();
}

void TablePr::SetHeight(int32_t value) {
    GetOrCreateComplexAttr(kHeight).Cast<Tarnel::Height>()->SetValue(value);
}

HeightRule TablePr::HeightRule() const {
    return FetchAttr(kHeight).Cast<Tarnel::Height>()->Rule();
}

void TablePr::SetHeightRule(Tarnel::HeightRule value) {
    GetOrCreateComplexAttr(kHeight).Cast<Tarnel::Height>()->SetRule(value);
}

String TablePr::Title() const {
    AttrValue value = GetDirectAttr(kTitle);
    return value.IsNull() ? String() : value.AsString();
}

String TablePr::Description() const {
    AttrValue value = GetDirectAttr(kDescription);
    return value.IsNull() ? String() : value.AsString();
}

PreferredWidth* TablePr::PreferredWidth() const {
    return FetchAttr(kPreferredWidth).Cast<Tables::PreferredWidth>().Get();  // held here or by the defaults
}

void TablePr::SetPreferredWidth(Ref<Tables::PreferredWidth> value) {
    SetAttr(kPreferredWidth, AttrValue::FromObject(std::move(value)));
}

PreferredWidth* TablePr::CellSpacing() const {
    return FetchAttr(kCellSpacing).Cast<Tables::PreferredWidth>().Get();  // held here or by the defaults
}

void TablePr::SetCellSpacing(Ref<Tables::PreferredWidth> value) {
    SetAttr(kCellSpacing, AttrValue::FromObject(std::move(value)));
}

PreferredWidth* TablePr::GetDirectWidthBeforeAfterValue(int32_t key) const {
    if (key != kWidthBefore && key != kWidthBeforeOriginal && key != kWidthAfter)
        return nullptr;
    return GetDirectAttr(key).As<Tables::PreferredWidth>();
}

int32_t TablePr::WidthBeforeTwips() const {
    const Tables::PreferredWidth* width = WidthBefore();
    return width && width->IsFixed() ? width->ValueTwips() : 0;
}

void TablePr::SetWidthBeforeTwips(int32_t value) {
    SetAttr(kWidthBefore,
            AttrValue::FromObject(value > 0 ? PreferredWidth::FromTwipsSafe(value)
                                            : Ref<Tables::PreferredWidth>(PreferredWidth::Auto())));
}

CellPrCollection* TablePr::CellsPr() const {
    return GetDirectAttr(kCellsPr).As<CellPrCollection>();
}

void TablePr::SetCellsPr(Ref<CellPrCollection> value) {
    SetAttr(kCellsPr, AttrValue::FromObject(std::move(value)));
}

TableGridAttr* TablePr::CalculatedGrid() const {
    return GetDirectAttr(kCalculatedGrid).As<TableGridAttr>();
}

void TablePr::SetCalculatedGrid(Ref<TableGridAttr> value) {
    SetAttr(kCalculatedGrid, AttrValue::FromObject(std::move(value)));
}

Border* TablePr::GetBorder(int32_t key) const {
    AttrValue value = GetDirectAttr(key);
    return value.IsNull() ? nullptr : value.Cast<Border>().Get();  // held by this collection
}

bool TablePr::HasBorders() const {
    for (const BorderTypeKey& entry : kPossibleBorderKeys)
        if (ContainsKey(entry.Key))
            return true;
    return false;
}

Shading* TablePr::Shading() const {
    AttrValue value = GetDirectAttr(kShading);
    return value.IsNull() ? nullptr : value.Cast<Tarnel::Shading>().Get();  // held by this collection
}

void TablePr::SetShading(Ref<Tarnel::Shading> value) {
    SetAttr(kShading, AttrValue::FromObject(std::move(value)));
}

bool TablePr::HasNondefaultHorizontalAlignment() const {
    return ContainsKey(kHorizontalAlignment) && HorizontalAlignment() != Drawing::HorizontalAlignment::None;
}

bool TablePr::HasNondefaultVerticalAlignment() const {
    return ContainsKey(kVerticalAlignment) && VerticalAlignment() != Drawing::VerticalAlignment::None;
}

bool TablePr::HasNondefaultRelativeHorizontalPosition() const {
    return ContainsKey(kRelativeHorizontalPosition) &&
           RelativeHorizontalPosition() != Drawing::RelativeHorizontalPosition::Column;
}

bool TablePr::HasNondefaultRelativeVerticalPosition() const {
    // Paragraph-relative (1 as stored by the readers) places a table as if it were not floating.
    return ContainsKey(kRelativeVerticalPosition) &&
           RelativeVerticalPosition() != Drawing::RelativeVerticalPosition::Margin &&
           static_cast<int32_t>(RelativeVerticalPosition()) != 1;
}

bool TablePr::IsFloating() const {
    return HasFrameLeft() || HasFrameTop() || HasNondefaultHorizontalAlignment() ||
           HasNondefaultVerticalAlignment() || HasNondefaultRelativeHorizontalPosition() ||
           HasNondefaultRelativeVerticalPosition();
}

TableAlignment TablePr::ReverseAlignment(TableAlignment alignment) noexcept {
    switch (alignment) {
        case TableAlignment::Left:
            return TableAlignment::Right;
        case TableAlignment::Right:
            return TableAlignment::Left;
        default:
            return alignment;
    }
}

int32_t TablePr::GetDistanceFromTableLeftToText(const CellPr& firstCell, bool nested) const {
    AttrValue leftBorder = firstCell.GetDirectAttr(CellPr::kBorderLeft);
    const Border* border = leftBorder.As<Border>();
    const int32_t borderTwips =
        border && border->IsVisible() ? MathUtil::DoubleToInt(border->BorderWidth() * 20.0) : 0;
    if (nested)
        return -borderTwips / 2;
    const Tables::PreferredWidth* spacing = CellSpacing();
    const int32_t spacingTwips = spacing->IsFixed() && spacing->IsPositive() ? spacing->ValueTwips() : 0;
    const bool hasPadding = firstCell.ContainsKey(CellPr::kLeftPadding);
    int32_t distance = (hasPadding ? firstCell.LeftPadding() : LeftPadding()) + 2 * spacingTwips;
    if (spacingTwips > 0)
        distance += borderTwips;
    else if (!hasPadding)
        distance += borderTwips / 2;
    return distance;
}

TablePr* TablePr::RevisedPr() const {
    if (Tarnel::FormatRevision* revision = FormatRevision())
        if (auto* revised = dynamic_cast<TablePr*>(revision->RevPr()))
            return revised;
    return const_cast<TablePr*>(this);
}

}  // namespace Quiren::Tarnel::Tables
