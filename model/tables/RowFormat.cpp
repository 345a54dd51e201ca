#include "model/tables/RowFormat.h"

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Height.h"
#include "model/tables/properties/IRowAttrSource.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Tables {

namespace {

// The row's own height, or a new direct copy of the inherited one, for editing in place.
Ref<Tarnel::Height> DirectHeight(IRowAttrSource& source) {
    if (auto* height = source.GetDirectRowAttr(TablePr::kHeight).As<Tarnel::Height>())
        return Ref<Tarnel::Height>(height);
    const auto* inherited = source.FetchRowAttr(TablePr::kHeight).As<Tarnel::Height>();
    auto height = inherited ? inherited->Clone() : MakeRef<Tarnel::Height>(Tarnel::HeightRule::Auto, 0);
    source.SetRowAttr(TablePr::kHeight, AttrValue::FromObject(height));
    return height;
}

}  // namespace

RowFormat::RowFormat(IRowAttrSource* source, const Object* owner) : OwnedObject(owner), source_(source) {
    if (!source)
        throw ArgumentNullException(u"source");
}

RowFormat::~RowFormat() = default;

double RowFormat::Height() const {
    return ConvertUtilCore::TwipToPoint(
        source_->FetchRowAttr(TablePr::kHeight).Cast<Tarnel::Height>()->Value());
}

void RowFormat::SetHeight(double value) {
    DirectHeight(*source_)->SetValue(ConvertUtilCore::PointToTwip(value));
}

HeightRule RowFormat::HeightRule() const {
    return source_->FetchRowAttr(TablePr::kHeight).Cast<Tarnel::Height>()->Rule();
}

void RowFormat::SetHeightRule(Tarnel::HeightRule value) {
    DirectHeight(*source_)->SetRule(value);
}

bool RowFormat::AllowBreakAcrossPages() const {
    return source_->FetchRowAttr(TablePr::kAllowBreakAcrossPages).AsBool();
}

void RowFormat::SetAllowBreakAcrossPages(bool value) {
    source_->SetRowAttr(TablePr::kAllowBreakAcrossPages, AttrValue::FromBool(value));
}

bool RowFormat::HeadingFormat() const {
    return source_->FetchRowAttr(TablePr::kHeadingFormat).AsBool();
}

void RowFormat::SetHeadingFormat(bool value) {
    source_->SetRowAttr(TablePr::kHeadingFormat, AttrValue::FromBool(value));
}

BorderCollection* RowFormat::Borders() {
    if (!borders_)
        borders_.Reset(new BorderCollection(this, this));
    return borders_.Get();
}

void RowFormat::ClearFormatting() {
    source_->ClearRowAttrs();
}

AttrValue RowFormat::GetDirectBorderAttr(int32_t key) const {
    return source_->GetDirectRowAttr(key);
}

AttrValue RowFormat::FetchInheritedBorderAttr(int32_t key) const {
    return source_->FetchInheritedRowAttr(key);
}

void RowFormat::SetBorderAttr(int32_t key, AttrValue value) {
    source_->SetRowAttr(key, std::move(value));
}

std::span<const BorderTypeKey> RowFormat::PossibleBorderKeys() const {
    return TablePr::kPossibleBorderKeys;
}

AttrValue RowFormat::FetchInheritedShadingAttr(int32_t key) const {
    return source_->FetchInheritedRowAttr(key);
}

}  // namespace Quiren::Tarnel::Tables
