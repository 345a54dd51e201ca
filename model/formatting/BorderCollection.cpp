#include "model/formatting/BorderCollection.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

namespace {

constexpr BorderType kComparedTypes[] = {BorderType::Left,   BorderType::Right,      BorderType::Top,
                                         BorderType::Bottom, BorderType::Horizontal, BorderType::Vertical};

bool IsCommonBorder(BorderType type) noexcept {
    return type != BorderType::DiagonalDown && type != BorderType::DiagonalUp;
}

}  // namespace

bool BorderCollection::BordersEnumerator::MoveNext() {
    if (index_ >= collection_->Count() - 1)
        return false;
    ++index_;
    return true;
}

Ref<Border> BorderCollection::Item(BorderType borderType) const {
    for (const BorderTypeKey& entry : source_->PossibleBorderKeys()) {
        if (entry.Type != borderType)
            continue;
        if (Border* direct = source_->GetDirectBorderAttr(entry.Key).As<Border>())
            return Ref<Border>(direct);
        auto inherited = Border::MakeInherited(source_, entry.Key);
        source_->SetBorderAttr(entry.Key, AttrValue::FromObject(inherited));
        return inherited;
    }
    throw InvalidOperationException(u"The requested border is not available for this object.");
}

Ref<Border> BorderCollection::Item(int32_t index) const {
    std::span<const BorderTypeKey> keys = source_->PossibleBorderKeys();
    if (index < 0 || index >= static_cast<int32_t>(keys.size()))
        throw ArgumentOutOfRangeException(u"index");
    return Item(keys[index].Type);
}

bool BorderCollection::IsPossible(BorderType borderType) const {
    for (const BorderTypeKey& entry : source_->PossibleBorderKeys()) {
        if (entry.Type == borderType)
            return true;
    }
    return false;
}

template <typename F>
void BorderCollection::ForEachCommonBorder(F&& apply) {
    for (const BorderTypeKey& entry : source_->PossibleBorderKeys()) {
        if (IsCommonBorder(entry.Type))
            apply(*Item(entry.Type));
    }
}

void BorderCollection::SetLineWidth(double value) {
    ForEachCommonBorder([&](Border& border) { border.SetLineWidth(value); });
}

void BorderCollection::SetLineStyle(Tarnel::LineStyle value) {
    ForEachCommonBorder([&](Border& border) { border.SetLineStyle(value); });
}

void BorderCollection::SetColorInternal(Border::DrColor value) {
    ForEachCommonBorder([&](Border& border) { border.SetColorInternal(value); });
}

void BorderCollection::SetDistanceFromText(double value) {
    ForEachCommonBorder([&](Border& border) { border.SetDistanceFromText(value); });
}

void BorderCollection::SetShadow(bool value) {
    ForEachCommonBorder([&](Border& border) { border.SetShadow(value); });
}

void BorderCollection::ClearFormatting() {
    for (int32_t i = 0; i < Count(); ++i)
        Item(i)->ClearFormatting();
}

bool BorderCollection::IsVisible() const {
    for (int32_t i = 0; i < Count(); ++i) {
        if (Item(i)->IsVisible())
            return true;
    }
    return false;
}

bool BorderCollection::Equals(const BorderCollection* other) const {
    if (other == this)
        return true;
    if (other == nullptr)
        return false;
    // Only the borders both owners have are compared: page borders, for one, have no horizontal
    // or vertical border, and asking for them would fail.
    for (BorderType type : kComparedTypes) {
        if (IsPossible(type) && other->IsPossible(type) && !Item(type)->Equals(other->Item(type).Get()))
            return false;
    }
    if (Count() != other->Count())
        return false;
    if (Count() == 0)
        return true;
    return Color() == other->Color() && DistanceFromText() == other->DistanceFromText() &&
           LineWidth() == other->LineWidth() && LineStyle() == other->LineStyle() &&
           Shadow() == other->Shadow() && IsVisible() == other->IsVisible();
}

}  // namespace Quiren::Tarnel
