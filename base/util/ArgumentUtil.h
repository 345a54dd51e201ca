// Argument checks shared by every subsystem, and the null-pair predicates of equality code.
//
// Each check returns normally or raises one of the argument errors, always naming the parameter
// the caller passes last; the texts are fixed and reach JavaScript callers unchanged. The checks are
// inline so that the passing path costs a comparison; raising happens out of line.
#pragma once

#include <cmath>
#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

class ArgumentUtil {
public:
    ArgumentUtil() = delete;

    // Null raises the argument-null error naming `name`.
    static void CheckNotNull(const Object* value, const String& name) {
        if (value == nullptr) [[unlikely]]
            ThrowNull(name);
    }
    template <typename T>
    static void CheckNotNull(const Ref<T>& value, const String& name) {
        CheckNotNull(static_cast<const Object*>(value.Get()), name);
    }
    static void CheckNotNull(const String& value, const String& name) {
        if (value.IsNull()) [[unlikely]]
            ThrowNull(name);
    }

    // Null or empty raises the argument error "The argument cannot be null or empty string.".
    // A string of white space passes.
    static void CheckHasChars(const String& value, const String& name) {
        if (value.IsEmpty()) [[unlikely]]
            ThrowNoChars(name);
    }

    // Outside [min, max] raises the argument-out-of-range error "Expected a value between {min} and
    // {max}.". NaN always fails the double form.
    static void CheckRangeInclusive(int32_t value, int32_t min, int32_t max, const String& name) {
        if (value < min || value > max) [[unlikely]]
            ThrowOutOfRange(min, max, name);
    }
    static void CheckRangeInclusive(double value, double min, double max, const String& name) {
        if (!(value >= min && value <= max)) [[unlikely]]
            ThrowOutOfRange(min, max, name);
    }

    // Zero, negative or NaN raises the argument-out-of-range error "Expected a positive value.".
    static void CheckPositive(int32_t value, const String& name) {
        if (value <= 0) [[unlikely]]
            ThrowNotPositive(name);
    }
    static void CheckPositive(double value, const String& name) {
        if (!(value > 0)) [[unlikely]]
            ThrowNotPositive(name);
    }

    // Negative or NaN raises the argument-out-of-range error "Expected a non-negative value.";
    // negative zero passes.
    static void CheckNonNegative(int32_t value, const String& name) {
        if (value < 0) [[unlikely]]
            ThrowNegative(name);
    }
    static void CheckNonNegative(double value, const String& name) {
        if (!(value >= 0)) [[unlikely]]
            ThrowNegative(name);
    }

    // Clamps or rejects in one step: below `min` gives `belowValue`, above `max` gives `aboveValue`,
    // or, when `throwIfOutside` is set, raises the argument-out-of-range error with the parameter
    // name only. Plain IEEE comparisons: a NaN value passes both tests and comes back unchanged.
    static double ValidateRange(double value, double min, double belowValue, double max, double aboveValue,
                                bool throwIfOutside, const String& name);

    // Null-pair predicates.
    static bool OneIsNull(const void* a, const void* b) noexcept { return (a == nullptr) != (b == nullptr); }
    static bool BothAreNotNull(const void* a, const void* b) noexcept { return a != nullptr && b != nullptr; }
    static bool BothAreNull(const void* a, const void* b) noexcept { return a == nullptr && b == nullptr; }
    // Both non-null, of exactly the same run-time type (a subclass does not match its base) and with
    // equal hash codes.
    static bool TypeAndHashCodeMatches(const Object* a, const Object* b);

private:
    [[noreturn]] static void ThrowNull(const String& name);
    [[noreturn]] static void ThrowNoChars(const String& name);
    [[noreturn]] static void ThrowOutOfRange(int32_t min, int32_t max, const String& name);
    [[noreturn]] static void ThrowOutOfRange(double min, double max, const String& name);
    [[noreturn]] static void ThrowNotPositive(const String& name);
    [[noreturn]] static void ThrowNegative(const String& name);
};

}  // namespace Quiren
