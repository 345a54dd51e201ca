#include "model/lists/ListLevelCollection.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Lists {

ListLevelCollection::ListLevelCollection(DocumentBase* document, ListType type) {
    int32_t count = GetExpectedLevelCount(type);
    for (int32_t i = 0; i < count; ++i)
        levels_.push_back(ListLevel::Create(document, i));
}

ListLevel* ListLevelCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return levels_[static_cast<size_t>(index)].Get();
}

void ListLevelCollection::SetItem(int32_t index, Ref<ListLevel> level) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    if (!level)
        throw ArgumentNullException(u"value");
    levels_[static_cast<size_t>(index)] = std::move(level);
}

Ref<ListLevelCollection> ListLevelCollection::Clone(DocumentBase* document) const {
    auto copy = MakeRef<ListLevelCollection>();
    for (const Ref<ListLevel>& level : levels_)
        copy->levels_.push_back(level->Clone(document));
    return copy;
}

int32_t ListLevelCollection::CorrectLevel(int32_t levelNumber) const noexcept {
    // A negative level number (stored unchecked by paragraph list formatting) reads as level 0.
    return std::max(0, std::min(levelNumber, Count() - 1));
}

ListLevel* ListLevelCollection::FetchListLevel(int32_t levelNumber) const noexcept {
    return levels_.empty() ? nullptr : levels_[static_cast<size_t>(CorrectLevel(levelNumber))].Get();
}

int32_t ListLevelCollection::FixUpLevelCount(ListType type, DocumentBase* document) {
    auto expected = static_cast<size_t>(GetExpectedLevelCount(type));
    if (levels_.size() > expected)
        levels_.resize(expected);
    while (levels_.size() < expected)
        levels_.push_back(ListLevel::Create(document, Count()));
    return Count();
}

int32_t ListLevelCollection::GetExpectedLevelCount(ListType type) {
    switch (type) {
        case ListType::SingleLevel:
            return 1;
        case ListType::MultiLevel:
        case ListType::HybridMultiLevel:
            return 9;
    }
    throw InvalidOperationException(u"Unknown list type.");
}

}  // namespace Quiren::Tarnel::Lists
