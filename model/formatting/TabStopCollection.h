// The tab stops one level of formatting defines (a paragraph's, a style's, a list level's),
// sorted by position with at most one tab per position: the complex value of the paragraph's tab
// stops key. A clearing tab (alignment Clear) cancels the inherited tab at its position.
//
// Expand applies a level's tabs over the inherited ones; Collapse reduces an expanded collection
// to its differences from the inherited one. Positions are twips inside, points in the public
// operations. The collection owns its tabs; Add stores the given tab itself. Every change first
// releases the attribute collection that shares the value (see InternableComplexAttr).
//
// Bad input: a null tab raises ArgumentNullException ("tabStop"); an index outside 0..Count-1
// raises ArgumentOutOfRangeException ("index"); lookups and removals by position never fail.
#pragma once

#include <cstdint>

#include "base/collections/SortedIntegerListGeneric.h"
#include "base/core/Array.h"
#include "model/formatting/InternableComplexAttr.h"
#include "model/formatting/TabStop.h"

namespace Quiren::Tarnel {

class TabStopCollection final : public InternableComplexAttr, public IExpandableAttr {
public:
    // Clearing tabs this close (twips) to the clearing tab before them are dropped by
    // RemoveClearingWithTolerance: they cancel the same inherited tab.
    static constexpr int32_t kClearingTolerance = 25;

    TabStopCollection() = default;

    [[nodiscard]] int32_t Count() const noexcept { return tabs_.Count(); }
    // The tab at the index in position order.
    [[nodiscard]] Ref<TabStop> Item(int32_t index) const { return tabs_.GetByIndex(index); }
    // The tab at exactly the position (points, rounded to a twip), or null.
    [[nodiscard]] Ref<TabStop> Item(double position) const;
    [[nodiscard]] Ref<TabStop> GetByPositionTwips(int32_t twips) const { return tabs_.Item(twips); }
    [[nodiscard]] double GetPositionByIndex(int32_t index) const {
        return GetPositionTwipsByIndex(index) / 20.0;
    }
    [[nodiscard]] int32_t GetPositionTwipsByIndex(int32_t index) const { return tabs_.GetKey(index); }
    // -1 when no tab sits exactly there.
    [[nodiscard]] int32_t GetIndexByPosition(double position) const;
    [[nodiscard]] int32_t GetIndexByPositionTwips(int32_t twips) const { return tabs_.IndexOfKey(twips); }

    // Stores the tab under its position, replacing a tab already there.
    void Add(const Ref<TabStop>& tabStop);
    void Add(double position, TabAlignment alignment, TabLeader leader);
    void RemoveByPosition(double position);
    void RemoveByPositionTwips(int32_t twips);
    void RemoveByIndex(int32_t index);
    void Clear();

    // The first tab after / the last tab before the position that is not a bar tab, or null.
    [[nodiscard]] Ref<TabStop> After(double position) const;
    [[nodiscard]] Ref<TabStop> Before(double position) const;

    void RemoveClearTabStops();
    // Of a run of clearing tabs each within kClearingTolerance of the one before, only the first
    // stays.
    void RemoveClearingWithTolerance();
    // Positions of the bar tabs in points.
    [[nodiscard]] Array<float> GetBarTabPositions() const;
    // The flag, or any tab with a tolerance.
    [[nodiscard]] bool HasTolerances() const noexcept;
    void SetHasTolerances(bool value) noexcept { hasTolerances_ = value; }
    // The first legacy list tab: its index (-1 when none) and the tab itself (null when none).
    [[nodiscard]] int32_t GetLegacyTabStopIndex() const noexcept;
    [[nodiscard]] Ref<TabStop> LegacyTabStop() const;

    [[nodiscard]] Ref<TabStopCollection> Clone() const;
    // Equal flags and pairwise equal tabs in position order; false for null.
    [[nodiscard]] bool Equals(const TabStopCollection* other) const;
    bool Equals(const Object* other) const override {
        return Equals(dynamic_cast<const TabStopCollection*>(other));
    }
    int32_t GetHashCode() const override;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override { return Clone(); }

    // IExpandableAttr: this level's tabs over `baseValue` (null or a TabStopCollection) as a new
    // collection; clearing tabs stay in it for the caller to remove. Collapse adds a clearing tab
    // for each inherited tab this lacks and drops the tabs equal to the inherited ones.
    AttrValue Expand(const AttrValue& baseValue) const override;
    void Collapse(const AttrValue& baseValue) override;

private:
    void RemoveTab(const TabStop* tab);

    Collections::Generic::SortedIntegerListGeneric<Ref<TabStop>> tabs_;
    bool hasTolerances_ = false;
};

}  // namespace Quiren::Tarnel
