#include "model/tables/CellFormat.h"

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Shading.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/ICellAttrSource.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::Tables {

CellFormat::CellFormat(ICellAttrSource* source, const Object* owner) : OwnedObject(owner), source_(source) {
    if (!source)
        throw ArgumentNullException(u"source");
}

CellFormat::~CellFormat() = default;

double CellFormat::GetLength(int32_t key) const {
    return ConvertUtilCore::TwipToPoint(source_->FetchCellAttr(key).AsInt32());
}

void CellFormat::SetLength(int32_t key, double points) {
    source_->SetCellAttr(key, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(points)));
}

double CellFormat::Width() const {
    return GetLength(CellPr::kWidth);
}

void CellFormat::SetWidth(double value) {
    SetLength(CellPr::kWidth, value);
}

PreferredWidth* CellFormat::PreferredWidth() const {
    return source_->FetchCellAttr(CellPr::kPreferredWidth)
        .Cast<Tables::PreferredWidth>()
        .Get();  // held by the source
}

void CellFormat::SetPreferredWidth(Ref<Tables::PreferredWidth> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    source_->SetCellAttr(CellPr::kPreferredWidth, AttrValue::FromObject(std::move(value)));
}

CellMerge CellFormat::HorizontalMerge() const {
    return source_->FetchCellAttr(CellPr::kHorizontalMerge).AsEnum<CellMerge>();
}

void CellFormat::SetHorizontalMerge(CellMerge value) {
    source_->SetCellAttr(CellPr::kHorizontalMerge, AttrValue::FromEnum(value));
}

CellMerge CellFormat::VerticalMerge() const {
    return source_->FetchCellAttr(CellPr::kVerticalMerge).AsEnum<CellMerge>();
}

void CellFormat::SetVerticalMerge(CellMerge value) {
    source_->SetCellAttr(CellPr::kVerticalMerge, AttrValue::FromEnum(value));
}

CellVerticalAlignment CellFormat::VerticalAlignment() const {
    return source_->FetchCellAttr(CellPr::kVerticalAlignment).AsEnum<CellVerticalAlignment>();
}

void CellFormat::SetVerticalAlignment(CellVerticalAlignment value) {
    source_->SetCellAttr(CellPr::kVerticalAlignment, AttrValue::FromEnum(value));
}

TextOrientation CellFormat::Orientation() const {
    return source_->FetchCellAttr(CellPr::kOrientation).AsEnum<TextOrientation>();
}

void CellFormat::SetOrientation(TextOrientation value) {
    source_->SetCellAttr(CellPr::kOrientation, AttrValue::FromEnum(value));
}

bool CellFormat::WrapText() const {
    return source_->FetchCellAttr(CellPr::kWrapText).AsBool();
}

void CellFormat::SetWrapText(bool value) {
    source_->SetCellAttr(CellPr::kWrapText, AttrValue::FromBool(value));
}

bool CellFormat::FitText() const {
    return source_->FetchCellAttr(CellPr::kFitText).AsBool();
}

void CellFormat::SetFitText(bool value) {
    source_->SetCellAttr(CellPr::kFitText, AttrValue::FromBool(value));
}

bool CellFormat::HideMark() const {
    return source_->FetchCellAttr(CellPr::kHideMark).AsBool();
}

void CellFormat::SetHideMark(bool value) {
    source_->SetCellAttr(CellPr::kHideMark, AttrValue::FromBool(value));
}

Shading* CellFormat::Shading() {
    if (auto* shading = source_->GetDirectCellAttr(CellPr::kShading).As<Tarnel::Shading>())
        return shading;  // held by the source
    auto shading = Tarnel::Shading::MakeInherited(this, CellPr::kShading);
    source_->SetCellAttr(CellPr::kShading, AttrValue::FromObject(shading));
    return shading.Get();  // held by the source
}

BorderCollection* CellFormat::Borders() {
    if (!borders_)
        borders_.Reset(new BorderCollection(this, this));
    return borders_.Get();
}

void CellFormat::ClearFormatting() {
    source_->ClearCellAttrs();
}

AttrValue CellFormat::GetDirectBorderAttr(int32_t key) const {
    return source_->GetDirectCellAttr(key);
}

AttrValue CellFormat::FetchInheritedBorderAttr(int32_t key) const {
    return source_->FetchInheritedCellAttr(key);
}

void CellFormat::SetBorderAttr(int32_t key, AttrValue value) {
    source_->SetCellAttr(key, std::move(value));
}

std::span<const BorderTypeKey> CellFormat::PossibleBorderKeys() const {
    return CellPr::kPossibleBorderKeys;
}

AttrValue CellFormat::FetchInheritedShadingAttr(int32_t key) const {
    return source_->FetchInheritedCellAttr(key);
}

}  // namespace Quiren::Tarnel::Tables
