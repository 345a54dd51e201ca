// The outline level of each bookmark that a PDF or XPS save lists in the document outline, keyed
// by bookmark name without regard to case and kept in name order. Levels run 0-9, as the other
// outline levels.
#pragma once

#include <cstdint>

#include "base/collections/SortedStringListGeneric.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Saving {

class BookmarksOutlineLevelCollection : public Object {
public:
    BookmarksOutlineLevelCollection() noexcept = default;

    [[nodiscard]] int32_t Count() const noexcept { return levels_.Count(); }
    // A null name raises ArgumentNullException naming "key"; a name already present raises
    // ArgumentException "An entry with the same key already exists."; a level outside 0-9 raises
    // ArgumentOutOfRangeException naming "outlineLevel". Nothing changes on an error.
    void Add(const String& name, int32_t outlineLevel);
    // The level of a bookmark; an absent name raises KeyNotFoundException.
    [[nodiscard]] int32_t Item(const String& name) const { return levels_.Item(name); }
    // Adds the bookmark or replaces its level; a level outside 0-9 raises
    // ArgumentOutOfRangeException naming "value".
    void SetItem(const String& name, int32_t value);
    // By position in name order; a bad index raises ArgumentOutOfRangeException naming "index".
    [[nodiscard]] int32_t Item(int32_t index) const { return levels_.GetByIndex(index); }
    // The bookmark name at a position in name order; a bad index as above.
    [[nodiscard]] const String& Name(int32_t index) const { return levels_.GetKey(index); }
    void SetItem(int32_t index, int32_t value);
    [[nodiscard]] bool Contains(const String& name) const { return levels_.ContainsKey(name); }
    // -1 when absent.
    [[nodiscard]] int32_t IndexOfKey(const String& name) const { return levels_.IndexOfKey(name); }
    // Nothing happens for an absent name.
    void Remove(const String& name) { (void)levels_.Remove(name); }
    void RemoveAt(int32_t index);
    void Clear() noexcept { levels_.Clear(); }

private:
    Collections::Generic::SortedStringListGeneric<int32_t> levels_{false};
};

}  // namespace Quiren::Tarnel::Saving
