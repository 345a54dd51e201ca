// One text column of a section whose columns are not evenly spaced: its width and the space after
// it, in twips. The object a caller gets is the one the section stores, so a change shows at once.
#pragma once

#include <cstdint>

#include <vector>

#include "base/core/Object.h"
#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel {

class TextColumn : public Object {
public:
    TextColumn() noexcept = default;

    // In points. A value below 0 raises ArgumentOutOfRangeException ("value").
    [[nodiscard]] double Width() const noexcept;
    void SetWidth(double value);
    [[nodiscard]] double SpaceAfter() const noexcept;
    void SetSpaceAfter(double value);

    // In twips, unchecked.
    [[nodiscard]] int32_t RawWidth() const noexcept { return width_; }
    void SetRawWidth(int32_t value) noexcept { width_ = value; }
    [[nodiscard]] int32_t RawSpaceAfter() const noexcept { return spaceAfter_; }
    void SetRawSpaceAfter(int32_t value) noexcept { spaceAfter_ = value; }

    [[nodiscard]] bool HasData() const noexcept { return width_ > 0 || spaceAfter_ > 0; }
    [[nodiscard]] Ref<TextColumn> Clone() const;

private:
    int32_t width_ = 0;
    int32_t spaceAfter_ = 0;
};

// The column definitions of a section (the value of its key 2380), in column order.
class TextColumnCollectionInternal final : public Object, public IComplexAttr {
public:
    TextColumnCollectionInternal() = default;

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(columns_.size()); }
    // An index outside 0..Count-1 raises ArgumentOutOfRangeException ("index").
    [[nodiscard]] TextColumn* Item(int32_t index) const;
    void Add(Ref<TextColumn> column);
    void RemoveAt(int32_t index);
    // Appends zero columns or removes the last ones until there are `count`.
    void SetCount(int32_t count);
    [[nodiscard]] bool HasData() const noexcept;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override;

    // Object: the same count and, column by column, widths and spaces (in points) within 1e-10.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

private:
    // The shared default list is frozen: a change raises InvalidOperationException.
    void CheckNotFrozen() const;

    std::vector<Ref<TextColumn>> columns_;
};

}  // namespace Quiren::Tarnel
