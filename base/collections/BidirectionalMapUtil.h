// The shared rule of the two-way maps for lookups with a default: a miss answers the caller's
// default, and fails when the caller gave none. The integer null substitute -2147483648 stands for
// "no value" in integer answers and defaults, null in string answers and defaults.
#pragma once

#include <cstdint>
#include <limits>

#include "base/core/Exceptions.h"
#include "base/core/String.h"

namespace Quiren::Collections {

class BidirectionalMapUtil {
public:
    BidirectionalMapUtil() = delete;

    static constexpr int32_t kNullSubstitute = std::numeric_limits<int32_t>::min();

    // The value when it is not null, else `ValidateDefaultValue(defaultValue)`.
    static String ValidateValue(const String& value, const String& defaultValue) {
        return value.IsNull() ? ValidateDefaultValue(defaultValue) : value;
    }
    static int32_t ValidateValue(int32_t value, int32_t defaultValue) {
        return value == kNullSubstitute ? ValidateDefaultValue(defaultValue) : value;
    }
    // The default when it is not null (not -2147483648); otherwise the validation error.
    static String ValidateDefaultValue(const String& defaultValue) {
        if (defaultValue.IsNull())
            throw CreateValueValidationException();
        return defaultValue;
    }
    static int32_t ValidateDefaultValue(int32_t defaultValue) {
        if (defaultValue == kNullSubstitute)
            throw CreateValueValidationException();
        return defaultValue;
    }
    // The invalid-operation error "A value for the specified key is missing and the default value
    // is not provided.".
    static InvalidOperationException CreateValueValidationException() {
        return InvalidOperationException(
            u"A value for the specified key is missing and the default value is not provided.");
    }
};

}  // namespace Quiren::Collections
