// Numeric helpers used by nearly every subsystem: tolerant comparison, the library's standard
// double-to-integer rounding, angle normalisation, clamping, rounded integer division, hash-table
// prime sizes and a few statistics.
//
// Every conversion of a double to an integer in the library goes through `DoubleToInt` and its kin:
// they never cast an out-of-range or NaN double (undefined behaviour in C++) and give the smallest
// integer of the target type instead. Integer division by zero raises the division-by-zero error.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "base/core/Array.h"

namespace Quiren {

// Geometry values are matched by shape (public X, Y and, for rectangles, Width and Height), so the
// helpers below serve the point and rectangle types of every precision without depending on them.
template <typename T>
concept PointLike = requires(const T& p) {
    p.X;
    p.Y;
};
template <typename T>
concept RectangleLike = PointLike<T> && requires(const T& r) {
    r.Width;
    r.Height;
};

class MathUtil {
public:
    MathUtil() = delete;

    static constexpr double kDefaultTolerance = 1e-10;
    static constexpr float kDefaultFloatTolerance = 1e-10f;
    static constexpr double kDegreesPerRadian = 57.29577951308232;
    static constexpr double kRadiansPerDegree = 0.017453292519943295;

    // Zero tests: only +0 and -0 pass (NaN fails); the array form is true for an empty array.
    static bool IsZero(double x) noexcept { return std::fabs(x) < std::numeric_limits<double>::denorm_min(); }
    static bool IsZero(float x) noexcept { return std::fabs(x) < std::numeric_limits<float>::denorm_min(); }
    static bool IsZero(int32_t x) noexcept { return x == 0; }
    static bool IsZero(std::span<const double> values) noexcept;
    // True only for the most negative finite double.
    static bool IsMinValue(double x) noexcept { return AreEqual(x, std::numeric_limits<double>::lowest()); }

    // |a - b| < |tolerance|: strict, so equal infinities and NaN are never equal.
    static bool AreEqual(double a, double b, double tolerance = kDefaultTolerance) noexcept {
        return std::fabs(a - b) < std::fabs(tolerance);
    }
    static bool AreEqual(float a, float b, float tolerance = kDefaultFloatTolerance) noexcept {
        return std::fabs(a - b) < std::fabs(tolerance);
    }
    // Points and rectangles: each coordinate by the rule of its own type.
    template <PointLike T>
    static bool AreEqual(const T& a, const T& b) noexcept {
        return AreEqual(a.X, b.X) && AreEqual(a.Y, b.Y);
    }
    template <RectangleLike T>
    static bool AreEqual(const T& a, const T& b) noexcept {
        return AreEqual(a.X, b.X) && AreEqual(a.Y, b.Y) && AreEqual(a.Width, b.Width) &&
               AreEqual(a.Height, b.Height);
    }
    static bool IsLessOrEqual(float a, float b) noexcept { return a < b || AreEqual(a, b); }
    static bool IsLessOrEqual(float a, float b, float tolerance) noexcept {
        return a < b || AreEqual(a, b, tolerance);
    }
    static bool IsLessOrEqual(double a, double b) noexcept { return a < b || AreEqual(a, b); }
    static bool IsLessOrEqual(double a, double b, double tolerance) noexcept {
        return a < b || AreEqual(a, b, tolerance);
    }
    static bool IsGreaterOrEqual(float a, float b) noexcept { return a > b || AreEqual(a, b); }
    static bool IsGreaterOrEqual(double a, double b) noexcept { return a > b || AreEqual(a, b); }
    static bool IsGreaterOrEqual(double a, double b, double tolerance) noexcept {
        return a > b || AreEqual(a, b, tolerance);
    }

    // Angles.
    static double DegreesToRadians(double degrees) noexcept { return degrees * kRadiansPerDegree; }
    static double RadiansToDegrees(double radians) noexcept { return radians * kDegreesPerRadian; }
    // Into [0, 360) for ordinary inputs; -360 gives negative zero, NaN and infinities give NaN.
    static double NormalizeAngle(double degrees) noexcept;
    static double NormalizeAngleRadians(double radians) noexcept {
        return DegreesToRadians(NormalizeAngle(RadiansToDegrees(radians)));
    }
    static bool IsZeroAngle(double degrees) noexcept { return IsZero(NormalizeAngle(degrees)); }

    // min(max, max(value, min)); max when min > max; NaN in any operand gives NaN.
    static double FitToRange(double value, double min, double max) noexcept;
    static float FitToRange(float value, float min, float max) noexcept;
    static int32_t FitToRange(int32_t value, int32_t min, int32_t max) noexcept;

    // Conversions. Rounding is to nearest with ties to even; NaN, infinities, the largest finite
    // double and results outside the target range give -2147483648 (`CastDoubleToInt`: the smallest
    // 64-bit integer).
    static int32_t DoubleToInt(double x) noexcept;
    // `DoubleToInt`, then the low 16 bits as a signed value (32768 wraps to -32768).
    static int16_t DoubleToShort(double x) noexcept { return static_cast<int16_t>(DoubleToInt(x)); }
    // x remainder 65536 (sign of x), less 65536 when above 32767.
    static int32_t CastIntToShort(int32_t x) noexcept {
        int32_t r = x % 65536;
        return r > 32767 ? r - 65536 : r;
    }
    // Toward zero.
    static int32_t Truncate(double x) noexcept;
    // To the nearest integer, halves away from zero; like `DoubleToInt` for NaN and out of range.
    static int32_t RoundAwayFromZero(double x) noexcept { return DoubleToInt(std::round(x)); }
    static int64_t CastDoubleToInt(double x) noexcept;

    // Integer division. `MulDiv` rounds a non-negative a*b/c to nearest with ties upward (and
    // truncates a negative one); `DivUp` is the ceiling of a/b and `RoundUp` the smallest multiple
    // of b (b > 0) not below a. Results are narrowed to 32 bits. A zero divisor raises the
    // division-by-zero error.
    static int32_t Divide(int32_t a, int32_t b) { return MulDiv(1, a, b); }
    static int32_t MulDiv(int32_t a, int32_t b, int32_t c);
    static int32_t DivUp(int64_t a, int32_t b);
    static int32_t RoundUp(int64_t a, int32_t b);
    static bool IsOdd(int64_t a) noexcept { return (a & 1) != 0; }

    // Trial division; 1 counts as prime (callers pass n >= 3).
    static bool IsPrime(int32_t n) noexcept;
    // The first hash-table prime not below `min`; raises the argument-out-of-range error of the
    // non-negative check for a negative `min`.
    static int32_t GetPrimeForHashtable(int32_t min);

    // Extremes. The integer form raises the invalid-operation error for an empty array; the float
    // forms start from the largest (smallest) float, and a NaN element makes the result NaN.
    static int32_t Max(std::span<const int32_t> values);
    static float Min(std::span<const float> values) noexcept;
    static float Max(std::span<const float> values) noexcept;
    static float Sqr(float x) noexcept { return x * x; }
    static double Sqr(double x) noexcept { return x * x; }

    // Statistics: NaN for an empty array (the sample deviation: also for one element).
    static double GetMean(std::span<const double> values) noexcept;
    static double GetStandardDeviation(std::span<const double> values) noexcept;
    // An n x n row-major matrix times a vector of n; other sizes raise the argument error.
    static Array<double> MatrixMultiply(std::span<const double> matrix, std::span<const double> vector);

    // Linear interpolation along a polyline of integer points with increasing x: 0 left of the first
    // point, extrapolation along the last segment right of the last one. Raises the argument error
    // "The array of points is given incorrectly." when a segment up to the one holding x does not
    // increase in x, and when fewer than two points are given for an x at or past the first point.
    template <PointLike T>
    static int32_t GetPolylineY(int32_t x, std::span<const T> points) {
        if (points.empty())
            ThrowBadPolyline();
        if (x < points[0].X)
            return 0;
        size_t i = 1;
        for (; i < points.size(); ++i) {
            if (!(points[i - 1].X < points[i].X))
                ThrowBadPolyline();
            if (points[i].X > x)
                break;
        }
        if (i == points.size())
            i = points.size() - 1;
        if (i == 0)
            ThrowBadPolyline();
        return InterpolateY(x, points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
    }
    // A negative width moves x by it and turns positive; likewise a negative height and y.
    template <RectangleLike T>
    [[nodiscard]] static T NormalizeRectangle(T rectangle) noexcept {
        if (rectangle.Width < 0) {
            rectangle.X += rectangle.Width;
            rectangle.Width = -rectangle.Width;
        }
        if (rectangle.Height < 0) {
            rectangle.Y += rectangle.Height;
            rectangle.Height = -rectangle.Height;
        }
        return rectangle;
    }

    // Decimal precision of the fractional part of x, as a power of ten (0.5 gives -2, 0.123 gives
    // -4); 0 for whole numbers, NaN and infinities.
    static int32_t GetPrecision(double x) noexcept;
    // 10 to the smaller of -10 and GetPrecision(x).
    static double GetTolerance(double x) noexcept;
    // Digits after the decimal point of x written with at most 15 significant digits and at most 28
    // decimals, trailing zeros removed; 0 for NaN and infinities.
    static int32_t GetNumberAfterPoint(double x) noexcept;

private:
    [[noreturn]] static void ThrowBadPolyline();
    // y0 + (x - x0)(y1 - y0) / (x1 - x0), truncating, in 64 bits so that no product overflows.
    static int32_t InterpolateY(int64_t x, int64_t x0, int64_t y0, int64_t x1, int64_t y1) noexcept {
        return static_cast<int32_t>(y0 + (x - x0) * (y1 - y0) / (x1 - x0));
    }
};

}  // namespace Quiren
