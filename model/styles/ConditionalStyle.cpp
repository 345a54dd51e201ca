#include "model/styles/ConditionalStyle.h"

#include <unordered_set>

#include "base/util/ConvertUtilCore.h"
#include "base/util/HashFold.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Font.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/Shading.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"

namespace Quiren::Tarnel {

namespace {

template <typename T>
T* Ensure(Ref<T>& set) {
    if (!set)
        set = T::Create();
    return set.Get();
}

template <typename T>
Ref<T> CloneIfAny(const Ref<T>& set) {
    return set ? AttrCollection::Clone(*set) : Ref<T>();
}

}  // namespace

ConditionalStyle::ConditionalStyle(TableStyleOverrideType overrideType, TableStyle* parent)
    : overrideType_(overrideType), parent_(parent) {}

ConditionalStyle::~ConditionalStyle() = default;

ConditionalStyleType ConditionalStyle::Type() const noexcept {
    const auto value = static_cast<int32_t>(overrideType_);
    return value >= 2 && value <= 12 ? static_cast<ConditionalStyleType>(value - 1)
                                     : ConditionalStyleType::FirstRow;
}

Tarnel::ParaPr* ConditionalStyle::ParaPr() {
    return Ensure(paraPr_);
}

Tarnel::RunPr* ConditionalStyle::RunPr() {
    return Ensure(runPr_);
}

Tables::TablePr* ConditionalStyle::TablePr() {
    return Ensure(tablePr_);
}

Tables::TablePr* ConditionalStyle::RowPr() {
    return Ensure(rowPr_);
}

Tables::CellPr* ConditionalStyle::CellPr() {
    return Ensure(cellPr_);
}

AttrCollection* ConditionalStyle::GetCollection(int32_t kind) const {
    switch (kind) {
        case TableStyle::kRunKind:
            return runPr_.Get();
        case TableStyle::kParaKind:
            return paraPr_.Get();
        case TableStyle::kCellKind:
            return cellPr_.Get();
        default:
            throw InvalidOperationException(u"Unexpected AttrCollectionType value.");
    }
}

void ConditionalStyle::ClearFormatting() {
    for (AttrCollection* set :
         {static_cast<AttrCollection*>(paraPr_.Get()), static_cast<AttrCollection*>(runPr_.Get()),
          static_cast<AttrCollection*>(tablePr_.Get()), static_cast<AttrCollection*>(rowPr_.Get()),
          static_cast<AttrCollection*>(cellPr_.Get())})
        if (set)
            set->Clear();
}

Tarnel::ParagraphFormat* ConditionalStyle::ParagraphFormat() {
    if (!paragraphFormat_)
        paragraphFormat_.Reset(new Tarnel::ParagraphFormat(this, this));
    return paragraphFormat_.Get();
}

Font* ConditionalStyle::Font() {
    if (!font_)
        font_.Reset(Tarnel::Font::MakeOwnedFont(this, this));
    return font_.Get();
}

BorderCollection* ConditionalStyle::Borders() {
    if (!borders_)
        borders_.Reset(new BorderCollection(this, this));
    return borders_.Get();
}

Shading* ConditionalStyle::Shading() {
    if (Tarnel::Shading* shading = CellPr()->Shading())
        return shading;
    cellPr_->SetShading(Tarnel::Shading::MakeInherited(this, Tables::CellPr::kShading));
    return cellPr_->Shading();
}

double ConditionalStyle::GetPadding(int32_t key) const {
    return ConvertUtilCore::TwipToPoint(GetCellAttr(key).AsInt32());
}

void ConditionalStyle::SetPadding(int32_t key, double points) {
    CellPr()->SetAttr(key, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(points)));
}

AttrValue ConditionalStyle::GetCellAttr(int32_t key) const {
    if (cellPr_) {
        AttrValue value = cellPr_->GetDirectAttr(key);
        if (!value.IsNull())
            return value;
    }
    return FetchInheritedCellAttr(key);
}

AttrValue ConditionalStyle::FetchInheritedCellAttr(int32_t key) const {
    AttrValue value = GetInheritedConditionalStyleAttr(TableStyle::kCellKind, key);
    if (!value.IsNull())
        return value;
    return parent_ ? parent_->FetchCellAttr(key) : Tables::CellPr::FetchDefaultAttr(key);
}

AttrValue ConditionalStyle::GetInheritedConditionalStyleAttr(int32_t kind, int32_t key) const {
    if (!parent_)
        return nullptr;
    std::unordered_set<const TableStyle*> seen{parent_};
    for (const TableStyle* base = parent_->BaseTableStyle(); base && seen.insert(base).second;
         base = base->BaseTableStyle()) {
        const ConditionalStyleCollection* regions = base->ConditionalStylesIfAny();
        const ConditionalStyle* region = regions ? regions->Find(overrideType_) : nullptr;
        const AttrCollection* set = region ? region->GetCollection(kind) : nullptr;
        if (!set)
            continue;
        AttrValue value = set->GetDirectAttr(key);
        if (!value.IsNull())
            return value;
    }
    return nullptr;
}

Ref<ConditionalStyle> ConditionalStyle::Clone() const {
    // The copy gets its parent when a collection takes it: a link to this style's parent could
    // outlive that parent.
    auto copy = MakeRef<ConditionalStyle>(overrideType_);
    copy->paraPr_ = CloneIfAny(paraPr_);
    copy->runPr_ = CloneIfAny(runPr_);
    copy->tablePr_ = CloneIfAny(tablePr_);
    copy->rowPr_ = CloneIfAny(rowPr_);
    copy->cellPr_ = CloneIfAny(cellPr_);
    return copy;
}

bool ConditionalStyle::Equals(const Object* other) const {
    if (other == this)
        return true;
    auto* style = dynamic_cast<const ConditionalStyle*>(other);
    return style && const_cast<ConditionalStyle*>(this)->Equals(const_cast<ConditionalStyle*>(style));
}

bool ConditionalStyle::Equals(ConditionalStyle* other) {
    return Equals(other, Style::kEqualsIgnoredRunKeys, Style::kEqualsIgnoredParaKeys);
}

bool ConditionalStyle::Equals(ConditionalStyle* other, std::span<const int32_t> ignoredRunKeys,
                              std::span<const int32_t> ignoredParaKeys) {
    if (!other)
        return false;
    if (other == this)
        return true;
    return overrideType_ == other->overrideType_ &&
           AttrCollection::Equals(*RunPr(), *other->RunPr(), ignoredRunKeys) &&
           AttrCollection::Equals(*ParaPr(), *other->ParaPr(), ignoredParaKeys) &&
           AttrCollection::Equals(*CellPr(), *other->CellPr(), {}) &&
           AttrCollection::Equals(*RowPr(), *other->RowPr(), {}) &&
           AttrCollection::Equals(*TablePr(), *other->TablePr(), {});
}

int32_t ConditionalStyle::GetHashCode() const {
    const auto hashOf = [](const AttrCollection* set, std::span<const int32_t> ignored) {
        return set && set->Count() > 0 ? set->GetHashCode(ignored) : 0;
    };
    return HashFold({static_cast<int32_t>(overrideType_), hashOf(runPr_.Get(), Style::kEqualsIgnoredRunKeys),
                     hashOf(paraPr_.Get(), Style::kEqualsIgnoredParaKeys), hashOf(cellPr_.Get(), {}),
                     hashOf(rowPr_.Get(), {}), hashOf(tablePr_.Get(), {})});
}

AttrValue ConditionalStyle::GetDirectBorderAttr(int32_t key) const {
    return cellPr_ ? cellPr_->GetDirectAttr(key) : AttrValue();
}

AttrValue ConditionalStyle::FetchInheritedBorderAttr(int32_t key) const {
    AttrValue value = GetInheritedConditionalStyleAttr(TableStyle::kCellKind, key);
    return value.IsNull() ? Tables::CellPr::FetchDefaultAttr(key) : value;
}

AttrValue ConditionalStyle::GetDirectParaAttr(int32_t key) const {
    return paraPr_ ? paraPr_->GetDirectAttr(key) : AttrValue();
}

AttrValue ConditionalStyle::GetDirectParaAttr(int32_t key, RevisionsView view) const {
    return paraPr_ ? paraPr_->GetDirectAttr(key, view) : AttrValue();
}

AttrValue ConditionalStyle::FetchParaAttr(int32_t key) const {
    AttrValue value = GetDirectParaAttr(key);
    return value.IsNull() ? FetchInheritedParaAttr(key) : value;
}

AttrValue ConditionalStyle::FetchInheritedParaAttr(int32_t key) const {
    AttrValue value = GetInheritedConditionalStyleAttr(TableStyle::kParaKind, key);
    if (!value.IsNull())
        return value;
    if (parent_) {
        value = parent_->Style::GetParaAttr(key, RevisionsView::Original);
        if (!value.IsNull())
            return value;
        if (StyleCollection* styles = parent_->Collection())
            return styles->DefaultParaPr()->FetchAttr(key);
    }
    return Tarnel::ParaPr::FetchDefaultAttr(key);
}

void ConditionalStyle::RemoveParaAttr(int32_t key) {
    if (paraPr_)
        paraPr_->Remove(key);
}

void ConditionalStyle::ClearParaAttrs() {
    if (paraPr_)
        paraPr_->Clear();
}

AttrValue ConditionalStyle::GetDirectRunAttr(int32_t key, RevisionsView view) const {
    return runPr_ ? runPr_->GetDirectAttr(key, view) : AttrValue();
}

AttrValue ConditionalStyle::FetchInheritedRunAttr(int32_t key) const {
    AttrValue value = GetInheritedConditionalStyleAttr(TableStyle::kRunKind, key);
    if (!value.IsNull())
        return value;
    if (parent_)
        return parent_->GetFontAttr(key, true);
    return Tarnel::RunPr::FetchDefaultAttr(key);
}

void ConditionalStyle::RemoveRunAttr(int32_t key) {
    if (runPr_)
        runPr_->Remove(key);
}

void ConditionalStyle::ClearRunAttrs() {
    if (runPr_)
        runPr_->Clear();
}

}  // namespace Quiren::Tarnel
