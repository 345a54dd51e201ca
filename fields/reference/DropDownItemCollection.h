// The items of a drop-down form field, in the order the drop-down shows them; at most 25.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

class DropDownItemCollection : public Object {
public:
    // The most items a drop-down holds.
    static constexpr int32_t kMaxItems = 25;

    DropDownItemCollection() = default;

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // ArgumentOutOfRangeException ("index") out of range.
    [[nodiscard]] String Item(int32_t index) const;
    // Replaces the item; a full collection accepts it. ArgumentOutOfRangeException ("index").
    void SetItem(int32_t index, const String& value);
    // Appends through Insert and returns the new item's position.
    int32_t Add(const String& value);
    // ArgumentNullException ("value") for null; InvalidOperationException "There can be a maximum
    // of 25 items in a dropdown form field." when full; ArgumentOutOfRangeException ("index").
    void Insert(int32_t index, const String& value);
    // Exact, case-sensitive comparisons.
    [[nodiscard]] bool Contains(const String& value) const { return IndexOf(value) != -1; }
    [[nodiscard]] int32_t IndexOf(const String& value) const;
    // The first equal item; nothing when there is none.
    void Remove(const String& value);
    // ArgumentOutOfRangeException ("index").
    void RemoveAt(int32_t index);
    void Clear() noexcept { items_.clear(); }
    // A new collection with the same items.
    [[nodiscard]] Ref<DropDownItemCollection> Clone() const;

    [[nodiscard]] std::vector<String>::const_iterator begin() const noexcept { return items_.begin(); }
    [[nodiscard]] std::vector<String>::const_iterator end() const noexcept { return items_.end(); }

private:
    void CheckIndex(int32_t index, int32_t limit) const;

    std::vector<String> items_;
};

}  // namespace Quiren::Tarnel::Fields
