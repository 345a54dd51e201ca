// The public facade of a section's text columns: their count, even spacing, spacing and separator
// line, and the definitions of columns that are not evenly spaced. It keeps nothing but its page
// setup; reads and writes go straight to the section (not through the page setup's revisions
// view). Reading a column gives the section its own list of definitions first.
//
// Owned by its page setup (see OwnedObject).
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/formatting/AttrValue.h"

namespace Quiren::Tarnel {

class ISectionAttrSource;
class PageSetup;
class TextColumn;
class TextColumnCollectionInternal;

class TextColumnCollection final : public OwnedObject {
public:
    explicit TextColumnCollection(PageSetup* pageSetup) noexcept;

    [[nodiscard]] int32_t Count() const { return ColumnsCount(); }
    [[nodiscard]] bool EvenlySpaced() const;
    void SetEvenlySpaced(bool value);
    // In points.
    [[nodiscard]] double Spacing() const;
    void SetSpacing(double value);
    [[nodiscard]] bool LineBetween() const;
    void SetLineBetween(bool value);
    // The width of one evenly spaced column in points. Kept as the rule says: with a stored count
    // of 0 the division gives the floating-point result (infinite), not an error.
    [[nodiscard]] double Width() const;
    // The column at the index of the section's own definitions; an index outside 0..Count-1
    // raises ArgumentOutOfRangeException ("index").
    [[nodiscard]] TextColumn* Item(int32_t index);
    // `newCount` outside 1..45 raises ArgumentOutOfRangeException ("newCount"); the definitions
    // grow with zero columns or lose the last ones.
    void SetCount(int32_t newCount);

    // Internal.
    [[nodiscard]] int32_t ColumnsCount() const;
    void SetColumnsCount(int32_t value);
    // The section's own definitions, made (sized to the count) and stored on first use.
    [[nodiscard]] TextColumnCollectionInternal* Columns();

private:
    [[nodiscard]] ISectionAttrSource& Source() const;
    [[nodiscard]] AttrValue FetchAttr(int32_t key) const;
    void SetAttr(int32_t key, AttrValue value);

    PageSetup* pageSetup_;  // not owned: the owner
};

}  // namespace Quiren::Tarnel
