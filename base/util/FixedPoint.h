// Binary fixed-point numbers of font files: `FixedPoint16Dot16` (16.16 values, raw int32) and
// `FixedPoint2Dot14` (2.14 variation coordinates, raw int16).
//
// Both are immutable plain values: every operation returns a new value, and arithmetic saturates at
// the raw range instead of wrapping. A NaN double converts to the smallest raw value. `FixedPoint`
// holds the shared arithmetic on raw values widened to 64 bits.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {

class FixedPoint {
public:
    FixedPoint() = delete;

    // 2^fractionLength.
    static constexpr double FractionDivider(int32_t fractionLength) noexcept {
        return static_cast<double>(int64_t{1} << fractionLength);
    }
    static constexpr double ToDoubleCore(int64_t raw, int32_t fractionLength) noexcept {
        return static_cast<double>(raw) / FractionDivider(fractionLength);
    }
    // x scaled and rounded with ties to even; NaN and magnitudes from 2^63 give the smallest int64.
    static int64_t FromDoubleCore(double x, int32_t fractionLength) noexcept;
    static constexpr int64_t Clamp(int64_t raw, int64_t minValue, int64_t maxValue) noexcept {
        return raw > maxValue ? maxValue : raw < minValue ? minValue : raw;
    }
    static constexpr int64_t MulCore(int64_t a, int64_t b, int32_t fractionLength) noexcept {
        return (a * b) >> fractionLength;
    }
    // Truncates toward zero; a zero divisor raises the division-by-zero error.
    static int64_t DivCore(int64_t a, int64_t b, int32_t fractionLength);
    static int64_t SqrtCore(int64_t raw, int32_t fractionLength) noexcept;
};

class FixedPoint16Dot16 {
public:
    static constexpr int32_t kFractionLength = 16;

    // The raw value, unchanged.
    constexpr explicit FixedPoint16Dot16(int32_t raw = 0) noexcept : value_(raw) {}
    // The raw value clamped to the int32 range.
    constexpr explicit FixedPoint16Dot16(int64_t raw) noexcept : value_(ClampRaw(raw)) {}
    // Rounded with ties to even and clamped: 1e10 gives 2147483647, NaN -2147483648.
    explicit FixedPoint16Dot16(double x) noexcept
        : value_(ClampRaw(FixedPoint::FromDoubleCore(x, kFractionLength))) {}

    [[nodiscard]] constexpr int32_t Value() const noexcept { return value_; }
    [[nodiscard]] constexpr double DoubleValue() const noexcept {
        return FixedPoint::ToDoubleCore(value_, kFractionLength);
    }
    static constexpr int32_t FractionLength() noexcept { return kFractionLength; }
    static constexpr int64_t MinValue() noexcept { return INT32_MIN; }
    static constexpr int64_t MaxValue() noexcept { return INT32_MAX; }

    // Saturating arithmetic. `Div` by zero raises the division-by-zero error; `Sqrt` of a negative
    // value gives MinValue; `Neg` and `Abs` of MinValue give MaxValue.
    [[nodiscard]] constexpr FixedPoint16Dot16 Add(FixedPoint16Dot16 other) const noexcept {
        return FixedPoint16Dot16(int64_t{value_} + other.value_);
    }
    [[nodiscard]] constexpr FixedPoint16Dot16 Sub(FixedPoint16Dot16 other) const noexcept {
        return FixedPoint16Dot16(int64_t{value_} - other.value_);
    }
    [[nodiscard]] constexpr FixedPoint16Dot16 Mul(FixedPoint16Dot16 other) const noexcept {
        return FixedPoint16Dot16(FixedPoint::MulCore(value_, other.value_, kFractionLength));
    }
    [[nodiscard]] FixedPoint16Dot16 Div(FixedPoint16Dot16 other) const {
        return FixedPoint16Dot16(FixedPoint::DivCore(value_, other.value_, kFractionLength));
    }
    [[nodiscard]] FixedPoint16Dot16 Sqrt() const noexcept {
        return FixedPoint16Dot16(FixedPoint::SqrtCore(value_, kFractionLength));
    }
    [[nodiscard]] constexpr FixedPoint16Dot16 Neg() const noexcept {
        return FixedPoint16Dot16(-int64_t{value_});
    }
    [[nodiscard]] constexpr FixedPoint16Dot16 Abs() const noexcept {
        return FixedPoint16Dot16(value_ < 0 ? -int64_t{value_} : int64_t{value_});
    }
    [[nodiscard]] constexpr bool Less(FixedPoint16Dot16 other) const noexcept {
        return value_ < other.value_;
    }
    // min when this < min, else max when max < this, else this.
    [[nodiscard]] constexpr FixedPoint16Dot16 Clamp(FixedPoint16Dot16 min,
                                                    FixedPoint16Dot16 max) const noexcept {
        return Less(min) ? min : max.Less(*this) ? max : *this;
    }
    // Drops the two lowest fraction bits, clamped to the 2.14 range (3.0 gives raw 32767).
    [[nodiscard]] constexpr class FixedPoint2Dot14 To2Dot14() const noexcept;

    friend constexpr bool operator==(FixedPoint16Dot16 a, FixedPoint16Dot16 b) noexcept = default;
    [[nodiscard]] constexpr bool Equals(FixedPoint16Dot16 other) const noexcept {
        return value_ == other.value_;
    }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept { return value_; }
    [[nodiscard]] String ToString() const;

private:
    static constexpr int32_t ClampRaw(int64_t raw) noexcept {
        return static_cast<int32_t>(FixedPoint::Clamp(raw, MinValue(), MaxValue()));
    }

    int32_t value_ = 0;
};

class FixedPoint2Dot14 {
public:
    static constexpr int32_t kFractionLength = 14;

    // The raw value, unchanged.
    constexpr explicit FixedPoint2Dot14(int16_t raw = 0) noexcept : value_(raw) {}
    // The raw value clamped to the int16 range.
    constexpr explicit FixedPoint2Dot14(int32_t raw) noexcept : value_(ClampRaw(raw)) {}
    constexpr explicit FixedPoint2Dot14(int64_t raw) noexcept : value_(ClampRaw(raw)) {}

    [[nodiscard]] constexpr int16_t Value() const noexcept { return value_; }
    [[nodiscard]] constexpr double DoubleValue() const noexcept {
        return FixedPoint::ToDoubleCore(value_, kFractionLength);
    }
    [[nodiscard]] constexpr float FloatValue() const noexcept { return static_cast<float>(DoubleValue()); }
    static constexpr int32_t FractionLength() noexcept { return kFractionLength; }
    static constexpr int64_t MinValue() noexcept { return INT16_MIN; }
    static constexpr int64_t MaxValue() noexcept { return INT16_MAX; }

    // The same number as a raw 16.16 value (exact).
    [[nodiscard]] constexpr int32_t To16Dot16Value() const noexcept { return int32_t{value_} * 4; }
    [[nodiscard]] constexpr FixedPoint16Dot16 To16Dot16() const noexcept {
        return FixedPoint16Dot16(To16Dot16Value());
    }
    [[nodiscard]] constexpr bool GreaterOrEqual(FixedPoint16Dot16 other) const noexcept {
        return To16Dot16Value() >= other.Value();
    }

    friend constexpr bool operator==(FixedPoint2Dot14 a, FixedPoint2Dot14 b) noexcept = default;
    [[nodiscard]] constexpr bool Equals(FixedPoint2Dot14 other) const noexcept {
        return value_ == other.value_;
    }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept { return value_; }
    [[nodiscard]] String ToString() const;

private:
    static constexpr int16_t ClampRaw(int64_t raw) noexcept {
        return static_cast<int16_t>(FixedPoint::Clamp(raw, MinValue(), MaxValue()));
    }

    int16_t value_ = 0;
};

constexpr FixedPoint2Dot14 FixedPoint16Dot16::To2Dot14() const noexcept {
    return FixedPoint2Dot14(int64_t{value_ >> 2});
}

}  // namespace Quiren
