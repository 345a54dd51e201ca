// The counters of one list definition in one numbering area during a label walk, and their
// one-time re-basing for formatting overrides. Labels keep snapshots of states.
//
// Counters wrap around at the 32-bit limits instead of overflowing: a document can restart a level
// at 32767 and then hold any number of items.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Lists {

class List;
class ListDef;
class ListLevel;
class ListLevelOverride;

class ListNumberOverridesState {
public:
    ListNumberOverridesState(std::shared_ptr<std::vector<int32_t>> numbers, const List& list);

    // Shifts, once per level, the counters of levels with a formatting override (and no start-at
    // override) from the definition's start to the override level's start.
    void UpdateNumbers(const List& list, int32_t currentLevel, int32_t newLevel);
    // The formatting override of the level, unless the level has a start-at override.
    [[nodiscard]] static ListLevelOverride* GetLevelOverride(int32_t level, const List& list);

private:
    std::shared_ptr<std::vector<int32_t>> numbers_;
    int32_t firstLevel_ = -1;
    int32_t rebaseLimit_ = 0;
};

class ListNumberState : public Object {
public:
    // A fresh state of `list`'s definition.
    explicit ListNumberState(List* list);
    // A read-only state over `numbers` (shared with the caller), for automatic-number fields.
    ListNumberState(List* list, int32_t level, std::shared_ptr<std::vector<int32_t>> numbers);

    void Init();
    // Restarts the levels from `level` down; the levels above keep their numbers and their bits
    // in UsedLevels.
    void Init(int32_t level);
    void NextItem(List* list, int32_t level) { NextItem(list, level, true); }
    void NextItem(List* list, int32_t level, bool record);
    [[nodiscard]] int32_t GetNumberDeltaForMissingLabels(int32_t restartLevel, int32_t level) const noexcept;
    // The counter of the current level / of a level (the last level for a number above it).
    [[nodiscard]] int32_t GetNumber() const { return GetNumber(currentLevel_); }
    [[nodiscard]] int32_t GetNumber(int32_t level) const;
    void SetNumber(int32_t number) { SetNumber(currentLevel_, number); }
    void SetNumber(int32_t level, int32_t number);
    // The effective (override-aware) level of the current list.
    [[nodiscard]] ListLevel* GetListLevel() const { return GetListLevel(currentLevel_); }
    [[nodiscard]] ListLevel* GetListLevel(int32_t level) const;
    [[nodiscard]] int32_t GetRestartAfterLevel(int32_t level) const;
    // A copy that later counting does not change.
    [[nodiscard]] Ref<ListNumberState> Snapshot() const;

    [[nodiscard]] List* CurrentList() const noexcept { return currentList_.Get(); }
    [[nodiscard]] int32_t ListId() const;
    [[nodiscard]] Lists::ListDef* ListDef() const noexcept { return listDef_; }
    [[nodiscard]] int32_t CurrentLevel() const noexcept { return currentLevel_; }
    [[nodiscard]] int32_t ListNumStartAtLevel() const noexcept { return listNumStartAtLevel_; }
    [[nodiscard]] int32_t LocaleId() const noexcept { return localeId_; }
    void SetLocaleId(int32_t value) noexcept { localeId_ = value; }
    [[nodiscard]] int32_t UsedLevels() const noexcept { return usedLevels_; }
    [[nodiscard]] const std::vector<int32_t>& Numbers() const noexcept { return *numbers_; }

private:
    ListNumberState() = default;
    [[nodiscard]] size_t Index(int32_t level) const;
    void EnsureSize(size_t count);

    Ref<List> currentList_;
    Lists::ListDef* listDef_ = nullptr;  // not owned: the document's list table holds it
    std::unordered_set<int32_t> appliedStartAtListIds_;
    std::shared_ptr<std::vector<int32_t>> numbers_;
    std::unique_ptr<ListNumberOverridesState> overridesState_;
    int32_t currentLevel_ = -1;
    int32_t listNumStartAtLevel_ = 0;
    int32_t localeId_ = 1033;
    int32_t usedLevels_ = 0;
};

}  // namespace Quiren::Tarnel::Lists
