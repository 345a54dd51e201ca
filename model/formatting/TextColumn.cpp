#include "model/formatting/TextColumn.h"

#include <cmath>
#include <typeinfo>

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"

namespace Quiren::Tarnel {

namespace {

int32_t CheckedTwips(double points) {
    if (points < 0)
        throw ArgumentOutOfRangeException(u"value");
    return ConvertUtilCore::PointToTwip(points);
}

}  // namespace

double TextColumn::Width() const noexcept {
    return ConvertUtilCore::TwipToPoint(width_);
}

void TextColumn::SetWidth(double value) {
    width_ = CheckedTwips(value);
}

double TextColumn::SpaceAfter() const noexcept {
    return ConvertUtilCore::TwipToPoint(spaceAfter_);
}

void TextColumn::SetSpaceAfter(double value) {
    spaceAfter_ = CheckedTwips(value);
}

Ref<TextColumn> TextColumn::Clone() const {
    auto copy = MakeRef<TextColumn>();
    copy->width_ = width_;
    copy->spaceAfter_ = spaceAfter_;
    return copy;
}

TextColumn* TextColumnCollectionInternal::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return columns_[static_cast<size_t>(index)].Get();
}

void TextColumnCollectionInternal::Add(Ref<TextColumn> column) {
    CheckNotFrozen();
    columns_.push_back(std::move(column));
}

void TextColumnCollectionInternal::RemoveAt(int32_t index) {
    CheckNotFrozen();
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    columns_.erase(columns_.begin() + index);
}

void TextColumnCollectionInternal::SetCount(int32_t count) {
    CheckNotFrozen();
    while (Count() < count)
        columns_.push_back(MakeRef<TextColumn>());
    while (Count() > count && !columns_.empty())
        columns_.pop_back();
}

bool TextColumnCollectionInternal::HasData() const noexcept {
    for (const Ref<TextColumn>& column : columns_)
        if (column->HasData())
            return true;
    return false;
}

Ref<Object> TextColumnCollectionInternal::DeepCloneComplexAttr() const {
    auto copy = MakeRef<TextColumnCollectionInternal>();
    for (const Ref<TextColumn>& column : columns_)
        copy->columns_.push_back(column->Clone());
    return copy;
}

bool TextColumnCollectionInternal::Equals(const Object* other) const {
    if (!other || typeid(*other) != typeid(*this))
        return false;
    if (other == this)
        return true;
    const auto& that = static_cast<const TextColumnCollectionInternal&>(*other);
    if (Count() != that.Count())
        return false;
    constexpr double kTolerance = 1e-10;
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (std::fabs(columns_[i]->Width() - that.columns_[i]->Width()) >= kTolerance ||
            std::fabs(columns_[i]->SpaceAfter() - that.columns_[i]->SpaceAfter()) >= kTolerance)
            return false;
    }
    return true;
}

int32_t TextColumnCollectionInternal::GetHashCode() const {
    uint32_t h = 0;
    for (const Ref<TextColumn>& column : columns_)
        h = (static_cast<uint32_t>(column->RawWidth()) * 397u + h) ^
            static_cast<uint32_t>(column->RawSpaceAfter());
    return static_cast<int32_t>(h);
}

void TextColumnCollectionInternal::CheckNotFrozen() const {
    if (IsImmortal())
        throw InvalidOperationException();
}

}  // namespace Quiren::Tarnel
