#include "model/lists/ListLevelOverride.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Lists {

void ListLevelOverride::SetListLevel(Ref<Lists::ListLevel> value) {
    if (listLevel_)
        throw InvalidOperationException(u"ListLevel object already assigned.");
    listLevel_ = std::move(value);
}

int32_t ListLevelOverride::StartAtReal() const noexcept {
    return isStartAtOverride_ && isFormattingOverride_ && listLevel_ ? listLevel_->StartAt() : startAt_;
}

Ref<ListLevelOverride> ListLevelOverride::Clone(DocumentBase* document) const {
    auto copy = MakeRef<ListLevelOverride>();
    copy->listLevel_ = listLevel_ ? listLevel_->Clone(document) : Ref<Lists::ListLevel>();
    copy->startAt_ = startAt_;
    copy->reservedWord_ = reservedWord_;
    copy->reservedByte_ = reservedByte_;
    copy->isStartAtOverride_ = isStartAtOverride_;
    copy->isFormattingOverride_ = isFormattingOverride_;
    return copy;
}

bool ListLevelOverride::EqualsCore(const ListLevelOverride* other) const {
    if (!other)
        return false;
    if (listLevel_ ? !listLevel_->EqualsCore(other->listLevel_.Get()) : other->listLevel_ != nullptr)
        return false;
    if (isFormattingOverride_ || other->isFormattingOverride_)
        return true;
    return isStartAtOverride_ == other->isStartAtOverride_ &&
           (!isStartAtOverride_ || startAt_ == other->startAt_);
}

int32_t ListLevelOverride::GetHashCode() const {
    uint32_t h = listLevel_ ? static_cast<uint32_t>(listLevel_->GetHashCode()) : 0u;
    if (!isFormattingOverride_) {
        h = h * 397u ^ (isStartAtOverride_ ? 1u : 0u);
        if (isStartAtOverride_)
            h = h * 397u ^ static_cast<uint32_t>(startAt_);
    }
    return static_cast<int32_t>(h);
}

void ListLevelOverrideCollection::Remove(const ListLevelOverride* item) {
    auto it = std::find_if(items_.begin(), items_.end(), [item](const auto& o) { return o.Get() == item; });
    if (it != items_.end())
        items_.erase(it);
}

ListLevelOverride* ListLevelOverrideCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return items_[static_cast<size_t>(index)].Get();
}

bool ListLevelOverrideCollection::EqualsCore(const ListLevelOverrideCollection* other) const {
    if (!other || Count() != other->Count())
        return false;
    for (size_t i = 0; i < items_.size(); ++i)
        if (!items_[i]->EqualsCore(other->items_[i].Get()))
            return false;
    return true;
}

int32_t ListLevelOverrideCollection::GetHashCode() const {
    uint32_t h = 0;
    for (const auto& item : items_)
        h = h * 397u ^ static_cast<uint32_t>(item->GetHashCode());
    return static_cast<int32_t>(h);
}

}  // namespace Quiren::Tarnel::Lists
