#include "model/lists/ListNumberState.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "model/lists/List.h"

namespace Quiren::Tarnel::Lists {

namespace {

// Counters wrap at the 32-bit limits rather than overflow.
int32_t WrappingAdd(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t LevelCount(const List& list) {
    return list.ListLevels()->Count();
}

}  // namespace

ListNumberOverridesState::ListNumberOverridesState(std::shared_ptr<std::vector<int32_t>> numbers,
                                                   const List& list)
    : numbers_(std::move(numbers)), rebaseLimit_(LevelCount(list)) {}

ListLevelOverride* ListNumberOverridesState::GetLevelOverride(int32_t level, const List& list) {
    return list.IsStartAtOverridden(level) ? nullptr : list.GetFormattingOverride(level);
}

void ListNumberOverridesState::UpdateNumbers(const List& list, int32_t currentLevel, int32_t newLevel) {
    if (firstLevel_ < 0)
        firstLevel_ = currentLevel;
    int32_t from = newLevel >= currentLevel ? currentLevel + 1 : newLevel;
    if (from >= rebaseLimit_ || from == firstLevel_)
        return;
    for (int32_t i = std::max(from, 0); i < rebaseLimit_ && static_cast<size_t>(i) < numbers_->size(); ++i) {
        if (ListLevelOverride* o = GetLevelOverride(i, list)) {
            int32_t delta = static_cast<int32_t>(static_cast<uint32_t>(o->ListLevel()->StartAt()) -
                                                 static_cast<uint32_t>(list.GetStartAtOverrideAware(i)));
            (*numbers_)[static_cast<size_t>(i)] = WrappingAdd((*numbers_)[static_cast<size_t>(i)], delta);
        }
    }
    rebaseLimit_ = from;
}

ListNumberState::ListNumberState(List* list) : currentList_(list), listDef_(list->ListDef()) {
    Init();
}

ListNumberState::ListNumberState(List* list, int32_t level, std::shared_ptr<std::vector<int32_t>> numbers)
    : currentList_(list), numbers_(std::move(numbers)), currentLevel_(level) {}

void ListNumberState::Init() {
    currentLevel_ = -1;
    usedLevels_ = 0;
    numbers_ = std::make_shared<std::vector<int32_t>>(static_cast<size_t>(LevelCount(*currentList_)));
    overridesState_ = std::make_unique<ListNumberOverridesState>(numbers_, *currentList_);
    for (size_t i = 0; i < numbers_->size(); ++i)
        (*numbers_)[i] = WrappingAdd(currentList_->GetStartAtOverrideAware(static_cast<int32_t>(i)), -1);
}

void ListNumberState::Init(int32_t level) {
    // A negative level reads as level 0, like everywhere else in the counters.
    level = std::max(level, 0);
    currentLevel_ = level - 1;
    // Our reading of the section restart: levels above the restart level keep their counts and
    // their bits; the restarted levels lose theirs.
    usedLevels_ &= level >= 31 ? usedLevels_ : ((1 << level) - 1);
    if (!numbers_)
        numbers_ = std::make_shared<std::vector<int32_t>>();
    EnsureSize(static_cast<size_t>(LevelCount(*currentList_)));
    for (size_t i = static_cast<size_t>(level); i < numbers_->size(); ++i)
        (*numbers_)[i] = WrappingAdd(currentList_->GetStartAtOverrideAware(static_cast<int32_t>(i)), -1);
    overridesState_ = std::make_unique<ListNumberOverridesState>(numbers_, *currentList_);
}

void ListNumberState::EnsureSize(size_t count) {
    if (numbers_->size() < count)
        numbers_->resize(count, 0);
}

void ListNumberState::NextItem(List* list, int32_t level, bool record) {
    currentList_ = Ref<List>(list);
    ListLevelCollection* levels = list->ListLevels();
    int32_t l = levels->CorrectLevel(level);
    int32_t last = levels->Count() - 1;
    EnsureSize(static_cast<size_t>(std::max(last + 1, 1)));
    std::vector<int32_t>& numbers = *numbers_;
    if (!appliedStartAtListIds_.count(list->ListId())) {
        for (int32_t i = l; i <= last; ++i) {
            if (!list->IsStartAtOverridden(i))
                continue;
            appliedStartAtListIds_.insert(list->ListId());
            numbers[static_cast<size_t>(i)] = WrappingAdd(list->GetStartAtOverrideAware(i), -1);
        }
    }
    numbers[static_cast<size_t>(l)] = WrappingAdd(numbers[static_cast<size_t>(l)], 1);
    for (int32_t skipped = currentLevel_ + 1; skipped < l; ++skipped)
        numbers[static_cast<size_t>(skipped)] =
            WrappingAdd(numbers[static_cast<size_t>(skipped)],
                        GetNumberDeltaForMissingLabels(GetRestartAfterLevel(skipped), skipped));
    if (usedLevels_ != 0 && l != currentLevel_ && list->Overrides()->Count() > 0)
        overridesState_->UpdateNumbers(*list, currentLevel_, l);
    if (l < currentLevel_) {
        for (int32_t i = l + 1; i <= last; ++i) {
            if (GetRestartAfterLevel(i) < l)
                continue;
            ListLevelOverride* o = ListNumberOverridesState::GetLevelOverride(i, *list);
            int32_t start = o ? o->ListLevel()->StartAt() : list->GetStartAtOverrideAware(i);
            numbers[static_cast<size_t>(i)] = WrappingAdd(start, -1);
        }
    }
    currentLevel_ = l;
    if (record)
        listNumStartAtLevel_ = l;
    usedLevels_ = (usedLevels_ | (1 << l)) & ((1 << (l + 1)) - 1);
}

int32_t ListNumberState::GetNumberDeltaForMissingLabels(int32_t restartLevel, int32_t level) const noexcept {
    if (usedLevels_ == 0)
        return 1;
    if (restartLevel < 0)
        return 0;
    for (int32_t i = restartLevel + 1; i < level; ++i)
        if (i < 31 && (usedLevels_ & (1 << i)))
            return 0;
    return 1;
}

size_t ListNumberState::Index(int32_t level) const {
    if (numbers_->empty())
        throw IndexOutOfRangeException();
    int32_t corrected = currentList_ ? currentList_->ListLevels()->CorrectLevel(level) : std::max(level, 0);
    return std::min(static_cast<size_t>(corrected), numbers_->size() - 1);
}

int32_t ListNumberState::GetNumber(int32_t level) const {
    return (*numbers_)[Index(level)];
}

void ListNumberState::SetNumber(int32_t level, int32_t number) {
    (*numbers_)[Index(level)] = number;
}

ListLevel* ListNumberState::GetListLevel(int32_t level) const {
    return currentList_->GetListLevelOverrideAware(level);
}

int32_t ListNumberState::GetRestartAfterLevel(int32_t level) const {
    ListLevel* l = currentList_->ListLevels()->FetchListLevel(level);
    return l ? l->RestartAfterLevel() : level - 1;
}

int32_t ListNumberState::ListId() const {
    return currentList_ ? currentList_->ListId() : 0;
}

Ref<ListNumberState> ListNumberState::Snapshot() const {
    Ref<ListNumberState> copy(new ListNumberState());
    copy->currentList_ = currentList_;
    copy->currentLevel_ = currentLevel_;
    copy->localeId_ = localeId_;
    copy->usedLevels_ = usedLevels_;
    copy->numbers_ = std::make_shared<std::vector<int32_t>>(*numbers_);
    copy->overridesState_ = std::make_unique<ListNumberOverridesState>(copy->numbers_, *currentList_);
    return copy;
}

}  // namespace Quiren::Tarnel::Lists
