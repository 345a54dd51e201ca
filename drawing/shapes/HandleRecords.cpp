#include "drawing/shapes/HandleRecords.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Drawing {
namespace {

// Offsets of the packed form, added in unsigned arithmetic so that they wrap instead of overflowing.
constexpr int32_t WrappingAdd(int32_t value, int32_t offset) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(offset));
}

constexpr int32_t kPackedFormulaBase = 3;
constexpr int32_t kPackedFormulaLast = 132;
constexpr int32_t kPackedAdjustBase = 256;

}  // namespace

HandlePositionValue::HandlePositionValue(int32_t packed) noexcept {
    switch (packed) {
        case 0:
            type_ = HandlePositionType::TopLeft;
            return;
        case 1:
            type_ = HandlePositionType::BottomRight;
            return;
        case 2:
            type_ = HandlePositionType::Center;
            return;
        default:
            break;
    }
    if (packed >= kPackedFormulaBase && packed <= kPackedFormulaLast) {
        type_ = HandlePositionType::Formula;
        value_ = packed - kPackedFormulaBase;
    } else {
        type_ = HandlePositionType::Adjust;
        value_ = WrappingAdd(packed, -kPackedAdjustBase);
    }
}

int32_t HandlePositionValue::PackedValue() const noexcept {
    switch (type_) {
        case HandlePositionType::TopLeft:
            return 0;
        case HandlePositionType::BottomRight:
            return 1;
        case HandlePositionType::Center:
            return 2;
        case HandlePositionType::Formula:
            return WrappingAdd(value_, kPackedFormulaBase);
        case HandlePositionType::Adjust:
            return WrappingAdd(value_, kPackedAdjustBase);
        default:
            return value_;
    }
}

String HandlePoint::ToString() const {
    return String::Concat({u"X:", x_->ToString().View(), u", Y:", y_->ToString().View()});
}

int32_t Handle::GetFlags() const noexcept {
    const auto formula = [](const Ref<PathValue>& value) { return value && value->IsFormula(); };
    int32_t flags = 0;
    if (InvertX)
        flags |= kFlagInvertX;
    if (InvertY)
        flags |= kFlagInvertY;
    if (IsSwitch)
        flags |= kFlagSwitch;
    if (IsPolar)
        flags |= kFlagPolar;
    if (IsMap)
        flags |= kFlagMap;
    if (HasRange)
        flags |= kFlagRange;
    if (formula(XRangeMin))
        flags |= kFlagXRangeMinFormula;
    if (formula(XRangeMax))
        flags |= kFlagXRangeMaxFormula;
    if (formula(YRangeMin))
        flags |= kFlagYRangeMinFormula;
    if (formula(YRangeMax))
        flags |= kFlagYRangeMaxFormula;
    if (formula(PolarMapX))
        flags |= kFlagPolarXFormula;
    if (formula(PolarMapY))
        flags |= kFlagPolarYFormula;
    if (HasRadiusRange)
        flags |= kFlagRadiusRange;
    return flags;
}

String EditAsEnum::ToString(EditAs value) {
    String name = Enum::GetName(value);
    if (name.IsNull())
        throw ArgumentOutOfRangeException(u"Unknown EditAs value, please update EditAsEnum.ToString().");
    return name;
}

}  // namespace Quiren::Tarnel::Drawing
