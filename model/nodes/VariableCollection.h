// The document variables: name and text pairs kept with the document and read by DOCVARIABLE
// fields. Names compare ordinally ignoring case (names that differ only in case are one
// variable), and enumeration and indices follow that order. Values are never null: a missing
// value is stored as the empty string.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

// Owned by its document (see OwnedObject).
class VariableCollection : public OwnedObject {
public:
    explicit VariableCollection(const Object* owner) noexcept : OwnedObject(owner) {}

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }

    // The value, or the empty string when there is no such variable. A null or empty name raises
    // ArgumentException "The argument cannot be null or empty string." ("name").
    [[nodiscard]] String Get(const String& name) const;
    // Adds the variable or replaces its value; the name is checked as for `Get`.
    void Set(const String& name, const String& value);
    // By position in name order; ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] String Get(int32_t index) const;
    void Set(int32_t index, const String& value);

    // Adds or replaces without the empty-name check; a null name raises
    // ArgumentNullException ("key").
    void Add(const String& name, const String& value);
    [[nodiscard]] bool Contains(const String& name) const noexcept { return IndexOfKey(name) >= 0; }
    // Position in name order, -1 when absent.
    [[nodiscard]] int32_t IndexOfKey(const String& name) const noexcept;
    // Nothing happens when absent.
    void Remove(const String& name);
    void RemoveAt(int32_t index);
    void Clear() noexcept { items_.clear(); }

    // Name and value pairs in name order.
    [[nodiscard]] const std::vector<std::pair<String, String>>& Items() const noexcept { return items_; }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

    // A copy with the same pairs, owned by `newOwner`.
    [[nodiscard]] VariableCollection* Clone(const Object* newOwner) const;

private:
    // The position of `name`, or of where it would go (then `found` is false).
    [[nodiscard]] size_t LowerBound(const String& name, bool& found) const noexcept;
    void CheckIndex(int32_t index) const;

    std::vector<std::pair<String, String>> items_;
};

}  // namespace Quiren::Tarnel
