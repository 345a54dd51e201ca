// Equality of enumeration values and 32-bit integers in any mix.
#pragma once

#include <cstdint>
#include <type_traits>

namespace Quiren {

class EnumUtilPal {
public:
    EnumUtilPal() = delete;

    // When each side is an enumeration value or an int32_t, their 32-bit values are compared;
    // otherwise the values are equal only when they have the same type and compare equal (so an
    // int32_t 3 and an int64_t 3 differ).
    template <typename A, typename B>
    static constexpr bool EnumOrIntEquals(const A& a, const B& b) noexcept {
        if constexpr (IsEnumOrInt<A>() && IsEnumOrInt<B>())
            return static_cast<int32_t>(a) == static_cast<int32_t>(b);
        else if constexpr (std::is_same_v<A, B>)
            return a == b;
        else
            return false;
    }

private:
    template <typename T>
    static constexpr bool IsEnumOrInt() noexcept {
        return std::is_enum_v<T> || std::is_same_v<T, int32_t>;
    }
};

}  // namespace Quiren
