// A DrawingML line: width in EMU, cap, compound kind, pen alignment and the fill of the stroke.
// A new outline has the default properties (no width given, flat caps, single, centred, no fill).
//
// FIXME: stands in for the DrawingML outline model (dashes, joins, arrow heads).
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/Object.h"
#include "drawing/dml/format/DmlFill.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

enum class DmlLineCap : int32_t { Flat = 0, Round = 1, Square = 2 };
enum class DmlCompoundLine : int32_t { Single = 0, Double = 1, ThickThin = 2, ThinThick = 3, Triple = 4 };
enum class DmlPenAlignment : int32_t { Center = 0, Inset = 1 };

class DmlOutline final : public Object {
public:
    // EMU; 0 when the line gives none.
    [[nodiscard]] int32_t Width() const noexcept { return width_; }
    void SetWidth(int32_t value) noexcept { width_ = value; }
    [[nodiscard]] DmlLineCap Cap() const noexcept { return cap_; }
    void SetCap(DmlLineCap value) noexcept { cap_ = value; }
    [[nodiscard]] DmlCompoundLine Compound() const noexcept { return compound_; }
    void SetCompound(DmlCompoundLine value) noexcept { compound_ = value; }
    [[nodiscard]] DmlPenAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(DmlPenAlignment value) noexcept { alignment_ = value; }
    // Null when the line gives no fill.
    [[nodiscard]] DmlFill* Fill() const noexcept { return fill_.Get(); }
    void SetFill(Ref<DmlFill> value) noexcept { fill_ = std::move(value); }

    [[nodiscard]] Ref<DmlOutline> Clone() const {
        auto copy = MakeRef<DmlOutline>();
        copy->width_ = width_;
        copy->cap_ = cap_;
        copy->compound_ = compound_;
        copy->alignment_ = alignment_;
        copy->fill_ = fill_ ? fill_->Clone() : nullptr;
        return copy;
    }

private:
    int32_t width_ = 0;
    DmlLineCap cap_ = DmlLineCap::Flat;
    DmlCompoundLine compound_ = DmlCompoundLine::Single;
    DmlPenAlignment alignment_ = DmlPenAlignment::Center;
    Ref<DmlFill> fill_;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
