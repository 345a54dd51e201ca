#include "model/tables/properties/CellPr.h"

#include "model/formatting/FormatRevision.h"
#include "model/formatting/Shading.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::Tables {

namespace {

void InitDefaults(CellPr& d) {
    for (int32_t key : {CellPr::kWidth, CellPr::kTopPadding, CellPr::kBottomPadding, CellPr::kLeftPadding,
                        CellPr::kRightPadding})
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(CellPr::kPreferredWidth, AttrValue::FromObject(Ref<PreferredWidth>(PreferredWidth::Auto())));
    d.SetAttr(CellPr::kVerticalMerge, AttrValue::FromEnum(CellMerge::None));
    d.SetAttr(CellPr::kHorizontalMerge, AttrValue::FromEnum(CellMerge::None));
    d.SetAttr(CellPr::kOrientation, AttrValue::FromEnum(TextOrientation::Horizontal));
    d.SetAttr(CellPr::kVerticalAlignment, AttrValue::FromEnum(CellVerticalAlignment::Top));
    for (int32_t key : CellPr::kAllBorderKeys)
        d.SetAttr(key, AttrValue::FromObject(MakeRef<Border>()));
    d.SetAttr(CellPr::kShading, AttrValue::FromObject(MakeRef<Shading>()));
    d.SetAttr(CellPr::kWrapText, AttrValue::FromBool(true));
    d.SetAttr(CellPr::kFitText, AttrValue::FromBool(false));
    d.SetAttr(CellPr::kHideMark, AttrValue::FromBool(false));
    d.SetAttr(CellPr::kGridSpan, AttrValue::FromInt32(1));
}

}  // namespace

const CellPr& CellPr::Defaults() {
    static CellPr* defaults = [] {
        auto* d = new CellPr();
        InitDefaults(*d);
        d->MakeImmortalDefaults();
        return d;
    }();
    return *defaults;
}

PreferredWidth* CellPr::PreferredWidth() const {
    return FetchAttr(kPreferredWidth).Cast<Tables::PreferredWidth>().Get();  // held here or by the defaults
}

void CellPr::SetPreferredWidth(Ref<Tables::PreferredWidth> value) {
    SetAttr(kPreferredWidth, AttrValue::FromObject(std::move(value)));
}

Border* CellPr::GetBorder(int32_t key) const {
    AttrValue value = GetDirectAttr(key);
    return value.IsNull() ? nullptr : value.Cast<Border>().Get();  // held by this collection
}

Shading* CellPr::Shading() const {
    AttrValue value = GetDirectAttr(kShading);
    return value.IsNull() ? nullptr : value.Cast<Tarnel::Shading>().Get();  // held by this collection
}

void CellPr::SetShading(Ref<Tarnel::Shading> value) {
    SetAttr(kShading, AttrValue::FromObject(std::move(value)));
}

void CellPr::SetPreferredWidthAndWidth(Ref<Tables::PreferredWidth> value) {
    if (value && value->IsFixed())
        SetWidth(value->ValueTwips());
    SetPreferredWidth(std::move(value));
}

bool CellPr::ValidateWidth() {
    if (Width() > 0 || IsMergedToPrevious())
        return false;
    const Tables::PreferredWidth* preferred = PreferredWidth();
    SetWidth(preferred->IsFixed() && preferred->IsPositive() ? preferred->ValueTwips() : kFallbackWidth);
    return true;
}

void CellPr::CopyBordersTo(CellPr& target) const {
    for (const BorderTypeKey& entry : kPossibleBorderKeys) {
        AttrValue value = GetDirectAttr(entry.Key);
        if (value.IsNull())
            target.Remove(entry.Key);
        else
            target.SetAttr(entry.Key, value);
    }
}

void CellPr::RemoveBorders() {
    for (const BorderTypeKey& entry : kPossibleBorderKeys)
        Remove(entry.Key);
}

CellPr* CellPr::RevisedPr() const {
    if (Tarnel::FormatRevision* revision = FormatRevision())
        if (auto* revised = dynamic_cast<CellPr*>(revision->RevPr()))
            return revised;
    return const_cast<CellPr*>(this);
}

}  // namespace Quiren::Tarnel::Tables
