// The properties of the columns of a math matrix: one horizontal alignment per column.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "drawing/placement/HorizontalAlignment.h"

namespace Quiren::Tarnel::Math {

class MathMatrixColumnPr final : public Object {
public:
    [[nodiscard]] Drawing::HorizontalAlignment HorizontalAlignment() const noexcept { return alignment_; }
    // Left, Center and Right are kept; any other value stores Center.
    void SetHorizontalAlignment(Drawing::HorizontalAlignment value) noexcept {
        bool known = value == Drawing::HorizontalAlignment::Left ||
                     value == Drawing::HorizontalAlignment::Center ||
                     value == Drawing::HorizontalAlignment::Right;
        alignment_ = known ? value : Drawing::HorizontalAlignment::Center;
    }
    [[nodiscard]] Ref<MathMatrixColumnPr> Clone() const {
        auto copy = MakeRef<MathMatrixColumnPr>();
        copy->alignment_ = alignment_;
        return copy;
    }

private:
    Drawing::HorizontalAlignment alignment_ = Drawing::HorizontalAlignment::Center;
};

// One column property per matrix column. Entries are always copies of what is added.
class MathMatrixColumnPrCollection final : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(columns_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] MathMatrixColumnPr* Item(int32_t index) const;
    // Appends `count` copies of `columnPr` (a negative count appends none).
    void Add(const MathMatrixColumnPr& columnPr, int32_t count = 1);
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    void RemoveAt(int32_t index);
    // Removes the last entry, when there is one.
    void RemoveFromTheEnd();
    // Removes entries from the end, or appends default ones, until there are `count`.
    void ValidateCollection(int32_t count);
    [[nodiscard]] Ref<MathMatrixColumnPrCollection> Clone() const;

private:
    std::vector<Ref<MathMatrixColumnPr>> columns_;
};

}  // namespace Quiren::Tarnel::Math
