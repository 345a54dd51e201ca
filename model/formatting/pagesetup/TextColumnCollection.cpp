#include "model/formatting/pagesetup/TextColumnCollection.h"

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"
#include "model/formatting/SectPr.h"
#include "model/formatting/TextColumn.h"
#include "model/formatting/pagesetup/PageSetup.h"

namespace Quiren::Tarnel {

namespace {

// The most text columns a section can have.
constexpr int32_t kMaxColumns = 45;

}  // namespace

TextColumnCollection::TextColumnCollection(PageSetup* pageSetup) noexcept
    : OwnedObject(pageSetup), pageSetup_(pageSetup) {}

ISectionAttrSource& TextColumnCollection::Source() const {
    return *pageSetup_->Parent();
}

AttrValue TextColumnCollection::FetchAttr(int32_t key) const {
    return Source().FetchSectionAttr(key);
}

void TextColumnCollection::SetAttr(int32_t key, AttrValue value) {
    if (key != SectPr::kColumnsCount) {
        Source().SetSectionAttr(key, std::move(value));
        return;
    }
    const int32_t count = value.AsInt32();
    SetColumnsCount(count);
    Columns()->SetCount(count);
}

bool TextColumnCollection::EvenlySpaced() const {
    return FetchAttr(SectPr::kColumnsEvenlySpaced).AsBool();
}

void TextColumnCollection::SetEvenlySpaced(bool value) {
    SetAttr(SectPr::kColumnsEvenlySpaced, AttrValue::FromBool(value));
}

double TextColumnCollection::Spacing() const {
    return ConvertUtilCore::TwipToPoint(FetchAttr(SectPr::kColumnsSpacing).AsInt32());
}

void TextColumnCollection::SetSpacing(double value) {
    SetAttr(SectPr::kColumnsSpacing, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(value)));
}

bool TextColumnCollection::LineBetween() const {
    return FetchAttr(SectPr::kColumnsLineBetween).AsBool();
}

void TextColumnCollection::SetLineBetween(bool value) {
    Source().SetSectionAttr(SectPr::kColumnsLineBetween, AttrValue::FromBool(value));
}

double TextColumnCollection::Width() const {
    const double count = Count();
    return (pageSetup_->ContentWidthInTextDirection() - (count - 1) * Spacing()) / count;
}

TextColumn* TextColumnCollection::Item(int32_t index) {
    return Columns()->Item(index);
}

void TextColumnCollection::SetCount(int32_t newCount) {
    if (newCount < 1 || newCount > kMaxColumns)
        throw ArgumentOutOfRangeException(u"newCount");
    SetAttr(SectPr::kColumnsCount, AttrValue::FromInt32(newCount));
}

int32_t TextColumnCollection::ColumnsCount() const {
    return FetchAttr(SectPr::kColumnsCount).AsInt32();
}

void TextColumnCollection::SetColumnsCount(int32_t value) {
    Source().SetSectionAttr(SectPr::kColumnsCount, AttrValue::FromInt32(value));
}

TextColumnCollectionInternal* TextColumnCollection::Columns() {
    AttrValue direct = Source().GetDirectSectionAttr(SectPr::kColumns);
    if (!direct.IsNull())
        return direct.Cast<TextColumnCollectionInternal>().Get();  // held by the section
    auto columns = MakeRef<TextColumnCollectionInternal>();
    columns->SetCount(ColumnsCount());
    Source().SetSectionAttr(SectPr::kColumns, AttrValue::FromObject(columns));
    return columns.Get();
}

}  // namespace Quiren::Tarnel
