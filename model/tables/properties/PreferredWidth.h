// The width a table, row or cell asks for: a unit and a stored integer (twips for Points,
// fiftieths of a percent for Percent, 0 for Auto). Immutable, so one value may sit in many
// attribute collections.
//
// Bad input: the checked factories refuse values outside their range, NaN included, with
// ArgumentOutOfRangeException naming "percent" or "points"; the safe factories clamp instead,
// and FromRawSafe keeps whatever a file said (a raw type 0, nil, counts as Auto).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/tables/properties/PreferredWidthType.h"

namespace Quiren::Tarnel::Tables {

class PreferredWidth final : public Object {
public:
    static constexpr double kMaxPercent = 600;
    static constexpr double kMaxPoints = 1584;

    // The shared automatic width (immortal).
    [[nodiscard]] static PreferredWidth* Auto();
    // 0-600 percent, stored as fiftieths rounded half to even.
    [[nodiscard]] static Ref<PreferredWidth> FromPercent(double percent);
    // 0-1584 points, stored as twips rounded half to even.
    [[nodiscard]] static Ref<PreferredWidth> FromPoints(double points);
    // Clamped into the checked ranges first (NaN becomes 0).
    [[nodiscard]] static Ref<PreferredWidth> FromPercentSafe(double percent);
    [[nodiscard]] static Ref<PreferredWidth> FromPointsSafe(double points);
    // A points width of `twips` (0 gives the shared zero-points width, which IsAuto).
    [[nodiscard]] static Ref<PreferredWidth> FromTwipsSafe(int32_t twips);
    // The type and value as read, unchecked; a type outside 1-3 reads as Auto.
    [[nodiscard]] static Ref<PreferredWidth> FromRawSafe(int32_t type, int32_t raw);

    [[nodiscard]] PreferredWidthType Type() const noexcept { return type_; }
    [[nodiscard]] int32_t TypeOrig() const noexcept { return typeOrig_; }
    [[nodiscard]] int32_t ValueRaw() const noexcept { return raw_; }
    // Points for Points, percent for Percent, 0 for Auto.
    [[nodiscard]] double Value() const noexcept;
    // The stored twips of a points width, else 0.
    [[nodiscard]] int32_t ValueTwips() const noexcept { return IsFixed() ? raw_ : 0; }
    [[nodiscard]] bool IsAuto() const noexcept { return type_ == PreferredWidthType::Auto || raw_ <= 0; }
    [[nodiscard]] bool IsPercent() const noexcept { return type_ == PreferredWidthType::Percent; }
    [[nodiscard]] bool IsFixed() const noexcept { return type_ == PreferredWidthType::Points; }
    [[nodiscard]] bool IsPositive() const noexcept { return raw_ > 0; }
    [[nodiscard]] bool IsValid() const noexcept { return typeOrig_ >= 1 && typeOrig_ <= 3; }

    // Object: equal type and stored value.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;
    // "Auto"; "12.5%" (at most two decimals); the stored twips of a points width.
    String ToString() const override;

private:
    PreferredWidth(PreferredWidthType type, int32_t typeOrig, int32_t raw) noexcept
        : type_(type), typeOrig_(typeOrig), raw_(raw) {}

    PreferredWidthType type_ = PreferredWidthType::Auto;
    int32_t typeOrig_ = 1;
    int32_t raw_ = 0;
};

}  // namespace Quiren::Tarnel::Tables
