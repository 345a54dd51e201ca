#include "base/util/MathUtil.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/core/Exceptions.h"
#include "base/util/ArgumentUtil.h"

namespace Quiren {

namespace {

// Each about 1.2 times the previous, so a table grows smoothly.
constexpr std::array<int32_t, 72> kHashtablePrimes = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr double kInt32Low = -2147483648.0;
constexpr double kInt32High = 2147483647.0;
constexpr double kTwoTo63 = 9223372036854775808.0;

// Ties to even, independent of the floating-point environment's rounding mode.
double RoundHalfToEven(double x) noexcept {
    double floor = std::floor(x);
    double diff = x - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff == 0.5 && std::fmod(floor, 2.0) != 0)
        return floor + 1;
    return floor;
}

int32_t ToInt32OrMin(double whole) noexcept {
    if (!(whole >= kInt32Low && whole <= kInt32High))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// Folds the values with `pick` from `start`; a NaN element is the result.
template <typename Pick>
float PickFloat(std::span<const float> values, float start, Pick pick) noexcept {
    for (float v : values) {
        if (std::isnan(v))
            return v;
        start = pick(start, v);
    }
    return start;
}

[[noreturn]] void ThrowDivideByZero() {
    throw DivideByZeroException();
}

}  // namespace

bool MathUtil::IsZero(std::span<const double> values) noexcept {
    return std::all_of(values.begin(), values.end(), [](double v) { return IsZero(v); });
}

double MathUtil::NormalizeAngle(double degrees) noexcept {
    if (std::fabs(degrees) >= 360)
        degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

double MathUtil::FitToRange(double value, double min, double max) noexcept {
    if (std::isnan(value) || std::isnan(min) || std::isnan(max))
        return std::numeric_limits<double>::quiet_NaN();
    return std::min(max, std::max(value, min));
}

float MathUtil::FitToRange(float value, float min, float max) noexcept {
    if (std::isnan(value) || std::isnan(min) || std::isnan(max))
        return std::numeric_limits<float>::quiet_NaN();
    return std::min(max, std::max(value, min));
}

int32_t MathUtil::FitToRange(int32_t value, int32_t min, int32_t max) noexcept {
    return std::min(max, std::max(value, min));
}

// The range test comes first and also rejects NaN, the infinities and the largest double; inside it
// the cast to 64 bits is exact and the fraction is taken without rounding.
int32_t MathUtil::DoubleToInt(double x) noexcept {
    if (!(x >= kInt32Low - 0.5 && x <= kInt32High + 0.5))
        return std::numeric_limits<int32_t>::min();
    auto whole = static_cast<int64_t>(x);
    double fraction = x - static_cast<double>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) {
        ++whole;
    } else if (fraction < -0.5 || (fraction == -0.5 && (whole & 1) != 0)) {
        --whole;
    }
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

int32_t MathUtil::Truncate(double x) noexcept {
    if (std::isnan(x))
        return std::numeric_limits<int32_t>::min();
    return ToInt32OrMin(std::trunc(x));
}

int64_t MathUtil::CastDoubleToInt(double x) noexcept {
    double whole = std::trunc(x);
    if (!(whole >= -kTwoTo63 && whole < kTwoTo63))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(whole);
}

int32_t MathUtil::MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0)
        ThrowDivideByZero();
    int64_t product = int64_t{a} * b;
    int64_t quotient = product / c;
    int64_t remainder = product % c;
    int32_t half = c / 2 + c % 2;
    if (remainder >= half && remainder != 0)
        ++quotient;
    return static_cast<int32_t>(quotient);
}

// Ceiling division for every sign. Truncating and adding one for any remainder would send -3/2 to 0
// and so let RoundUp(-3, 2) jump to 0 instead of -2.
int32_t MathUtil::DivUp(int64_t a, int32_t b) {
    if (b == 0)
        ThrowDivideByZero();
    if (b == -1)
        return static_cast<int32_t>(0 - static_cast<uint64_t>(a));
    int64_t quotient = a / b;
    int64_t remainder = a % b;
    if (remainder != 0 && (remainder > 0) == (b > 0))
        ++quotient;
    return static_cast<int32_t>(quotient);
}

int32_t MathUtil::RoundUp(int64_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(b) * static_cast<uint32_t>(DivUp(a, b)));
}

bool MathUtil::IsPrime(int32_t n) noexcept {
    if ((n & 1) == 0)
        return n == 2;
    int32_t limit = Truncate(std::sqrt(static_cast<double>(n)));
    for (int32_t d = 3; d <= limit; d += 2) {
        if (n % d == 0)
            return false;
    }
    return true;
}

int32_t MathUtil::GetPrimeForHashtable(int32_t min) {
    ArgumentUtil::CheckNonNegative(min, u"min");
    auto it = std::lower_bound(kHashtablePrimes.begin(), kHashtablePrimes.end(), min);
    if (it != kHashtablePrimes.end())
        return *it;
    for (int32_t candidate = min | 1; candidate < std::numeric_limits<int32_t>::max(); candidate += 2) {
        if (IsPrime(candidate))
            return candidate;
    }
    return min;
}

int32_t MathUtil::Max(std::span<const int32_t> values) {
    if (values.empty())
        throw InvalidOperationException(u"Sequence contains no elements.");
    return *std::max_element(values.begin(), values.end());
}

float MathUtil::Min(std::span<const float> values) noexcept {
    return PickFloat(values, std::numeric_limits<float>::max(),
                     [](float a, float b) { return std::min(a, b); });
}

float MathUtil::Max(std::span<const float> values) noexcept {
    return PickFloat(values, std::numeric_limits<float>::lowest(),
                     [](float a, float b) { return std::max(a, b); });
}

void MathUtil::ThrowBadPolyline() {
    throw ArgumentException(u"The array of points is given incorrectly.");
}

double MathUtil::GetMean(std::span<const double> values) noexcept {
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

double MathUtil::GetStandardDeviation(std::span<const double> values) noexcept {
    double mean = GetMean(values);
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / (static_cast<double>(values.size()) - 1));
}

Array<double> MathUtil::MatrixMultiply(std::span<const double> matrix, std::span<const double> vector) {
    size_t n = vector.size();
    bool square = n == 0 ? matrix.empty() : matrix.size() % n == 0 && matrix.size() / n == n;
    if (!square || n > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw ArgumentException(u"The matrix must hold n x n elements for a vector of n elements.",
                                u"matrix");
    }
    Array<double> result(static_cast<int32_t>(n));
    double* out = result.Data();
    for (size_t i = 0; i < matrix.size(); ++i)
        out[i / n] += matrix[i] * vector[i % n];
    return result;
}

// The sign of x is dropped before its logarithm is taken: a negative fraction is as precise as the
// positive one, where the logarithm of a negative value would have given nonsense.
int32_t MathUtil::GetPrecision(double x) noexcept {
    if (!std::isfinite(x))
        return 0;
    x -= Truncate(x);
    if (IsZero(x))
        return 0;
    int32_t exponent = DoubleToInt(RoundHalfToEven(std::log10(std::fabs(x))));
    double scaled = x * std::pow(10.0, -static_cast<double>(exponent));
    scaled -= Truncate(scaled);
    return exponent - GetNumberAfterPoint(scaled) - 1;
}

double MathUtil::GetTolerance(double x) noexcept {
    return std::pow(10.0, std::min(-10, GetPrecision(x)));
}

int32_t MathUtil::GetNumberAfterPoint(double x) noexcept {
    constexpr int kSignificant = 15;
    constexpr int kMaxDecimals = 28;
    if (!std::isfinite(x) || x == 0)
        return 0;
    // "d.dddddddddddddde+XXX": the 15-digit mantissa, correctly rounded from the exact binary value.
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", kSignificant - 1, std::fabs(x));
    std::array<char, kSignificant> digits{};
    digits[0] = text[0];
    for (int i = 1; i < kSignificant; ++i)
        digits[i] = text[i + 1];
    int exponent = std::atoi(text + kSignificant + 2);

    int count = kSignificant;
    int keep = kMaxDecimals + exponent + 1;  // digits whose decimal place is at most 28
    if (keep <= 0) {
        // Below 1e-28: rounds to 1e-28 or to zero.
        bool aboveHalf = digits[0] > '5' ||
                         (digits[0] == '5' &&
                          std::any_of(digits.begin() + 1, digits.end(), [](char c) { return c != '0'; }));
        return keep == 0 && aboveHalf ? kMaxDecimals : 0;
    }
    if (keep < count) {
        bool roundUp = digits[keep] > '5' ||
                       (digits[keep] == '5' && (std::any_of(digits.begin() + keep + 1, digits.end(),
                                                            [](char c) { return c != '0'; }) ||
                                                ((digits[keep - 1] - '0') & 1) != 0));
        count = keep;
        for (int i = count - 1; roundUp && i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                roundUp = false;
            }
        }
        if (roundUp)
            return std::max(0, -(exponent + 1));  // carried into a new leading digit: 10^(e+1)
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;
    return std::max(0, count - 1 - exponent);
}

}  // namespace Quiren
