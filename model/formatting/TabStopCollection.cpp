#include "model/formatting/TabStopCollection.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"

namespace Quiren::Tarnel {

namespace {

bool IsBar(const TabStop& tab) noexcept {
    return tab.Alignment() == TabAlignment::Bar;
}

}  // namespace

Ref<TabStop> TabStopCollection::Item(double position) const {
    return GetByPositionTwips(ConvertUtilCore::PointToTwip(position));
}

int32_t TabStopCollection::GetIndexByPosition(double position) const {
    return GetIndexByPositionTwips(ConvertUtilCore::PointToTwip(position));
}

void TabStopCollection::Add(const Ref<TabStop>& tabStop) {
    if (!tabStop)
        throw ArgumentNullException(u"tabStop");
    NotifyChanging();
    tabs_.SetItem(tabStop->PositionTwips(), tabStop);
}

void TabStopCollection::Add(double position, TabAlignment alignment, TabLeader leader) {
    Add(MakeRef<TabStop>(position, alignment, leader));
}

void TabStopCollection::RemoveByPosition(double position) {
    RemoveByPositionTwips(ConvertUtilCore::PointToTwip(position));
}

void TabStopCollection::RemoveByPositionTwips(int32_t twips) {
    NotifyChanging();
    tabs_.Remove(twips);
}

void TabStopCollection::RemoveByIndex(int32_t index) {
    static_cast<void>(tabs_.GetKey(index));  // the index error comes before any change
    NotifyChanging();
    tabs_.RemoveAt(index);
}

void TabStopCollection::Clear() {
    NotifyChanging();
    tabs_.Clear();
}

Ref<TabStop> TabStopCollection::After(double position) const {
    int32_t twips = ConvertUtilCore::PointToTwip(position);
    for (int32_t i = 0; i < Count(); ++i) {
        const Ref<TabStop>& tab = tabs_.GetByIndex(i);
        if (tab->PositionTwips() > twips && !IsBar(*tab))
            return tab;
    }
    return nullptr;
}

Ref<TabStop> TabStopCollection::Before(double position) const {
    int32_t twips = ConvertUtilCore::PointToTwip(position);
    for (int32_t i = Count() - 1; i >= 0; --i) {
        const Ref<TabStop>& tab = tabs_.GetByIndex(i);
        if (tab->PositionTwips() < twips && !IsBar(*tab))
            return tab;
    }
    return nullptr;
}

void TabStopCollection::RemoveClearTabStops() {
    NotifyChanging();
    for (int32_t i = Count() - 1; i >= 0; --i) {
        if (tabs_.GetByIndex(i)->IsClear())
            tabs_.RemoveAt(i);
    }
}

void TabStopCollection::RemoveClearingWithTolerance() {
    if (Count() == 0)
        return;
    NotifyChanging();
    for (int32_t i = Count() - 1; i >= 1; --i) {
        const TabStop& tab = *tabs_.GetByIndex(i);
        const TabStop& previous = *tabs_.GetByIndex(i - 1);
        if (tab.IsClear() && previous.IsClear() &&
            static_cast<int64_t>(tab.PositionTwips()) - previous.PositionTwips() <= kClearingTolerance) {
            tabs_.RemoveAt(i);
        }
    }
}

Array<float> TabStopCollection::GetBarTabPositions() const {
    std::vector<float> positions;
    for (int32_t i = 0; i < Count(); ++i) {
        const TabStop& tab = *tabs_.GetByIndex(i);
        if (IsBar(tab))
            positions.push_back(static_cast<float>(tab.Position()));
    }
    Array<float> result(static_cast<int32_t>(positions.size()));
    for (size_t i = 0; i < positions.size(); ++i)
        result[static_cast<int32_t>(i)] = positions[i];
    return result;
}

bool TabStopCollection::HasTolerances() const noexcept {
    if (hasTolerances_)
        return true;
    for (int32_t i = 0; i < Count(); ++i) {
        if (tabs_.Values().Data()[i]->ToleranceTwips() != 0)
            return true;
    }
    return false;
}

int32_t TabStopCollection::GetLegacyTabStopIndex() const noexcept {
    for (int32_t i = 0; i < Count(); ++i) {
        if (tabs_.Values().Data()[i]->IsLegacyTab())
            return i;
    }
    return -1;
}

Ref<TabStop> TabStopCollection::LegacyTabStop() const {
    int32_t index = GetLegacyTabStopIndex();
    return index < 0 ? nullptr : tabs_.GetByIndex(index);
}

void TabStopCollection::RemoveTab(const TabStop* tab) {
    // By identity: a tab's key is its position when it was added, which may have changed since.
    for (int32_t i = 0; i < Count(); ++i) {
        if (tabs_.GetByIndex(i).Get() == tab) {
            tabs_.RemoveAt(i);
            return;
        }
    }
}

Ref<TabStopCollection> TabStopCollection::Clone() const {
    auto copy = MakeRef<TabStopCollection>();
    copy->hasTolerances_ = hasTolerances_;
    for (int32_t i = 0; i < Count(); ++i)
        copy->tabs_.Append(tabs_.GetKey(i), tabs_.GetByIndex(i)->Clone());
    return copy;
}

bool TabStopCollection::Equals(const TabStopCollection* other) const {
    if (other == nullptr)
        return false;
    if (other == this)
        return true;
    if (other->hasTolerances_ != hasTolerances_ || other->Count() != Count())
        return false;
    for (int32_t i = 0; i < Count(); ++i) {
        if (!tabs_.GetByIndex(i)->Equals(other->tabs_.GetByIndex(i).Get()))
            return false;
    }
    return true;
}

int32_t TabStopCollection::GetHashCode() const {
    uint32_t hash = 0;
    for (int32_t i = 0; i < Count(); ++i) {
        hash = hash * 397u ^ static_cast<uint32_t>(tabs_.GetKey(i));
        hash = hash * 397u ^ static_cast<uint32_t>(tabs_.GetByIndex(i)->GetHashCode());
    }
    return static_cast<int32_t>(hash * 397u ^ (hasTolerances_ ? 1u : 0u));
}

AttrValue TabStopCollection::Expand(const AttrValue& baseValue) const {
    auto* inherited = baseValue.As<TabStopCollection>();
    Ref<TabStopCollection> result = inherited ? inherited->Clone() : MakeRef<TabStopCollection>();
    // A level's legacy list tab replaces the inherited one, wherever that one sits.
    Ref<TabStop> inheritedLegacy = result->LegacyTabStop();
    for (int32_t i = 0; i < Count(); ++i) {
        const Ref<TabStop>& tab = tabs_.GetByIndex(i);
        if (tab->IsLegacyTab() && inheritedLegacy) {
            result->RemoveTab(inheritedLegacy.Get());
            inheritedLegacy = nullptr;
        }
        result->tabs_.SetItem(tab->PositionTwips(), tab->Clone());
    }
    result->RemoveClearingWithTolerance();
    return AttrValue::FromObject(result);
}

void TabStopCollection::Collapse(const AttrValue& baseValue) {
    auto* inherited = baseValue.As<TabStopCollection>();
    if (inherited == nullptr)
        return;
    NotifyChanging();
    for (int32_t i = 0; i < inherited->Count(); ++i) {
        const TabStop& base = *inherited->tabs_.GetByIndex(i);
        int32_t index = tabs_.IndexOfKey(base.PositionTwips());
        if (index < 0)
            tabs_.SetItem(base.PositionTwips(),
                          TabStop::FromTwips(base.PositionTwips(), TabAlignment::Clear, TabLeader::None));
        else if (tabs_.GetByIndex(index)->Equals(&base))
            tabs_.RemoveAt(index);
    }
}

}  // namespace Quiren::Tarnel
