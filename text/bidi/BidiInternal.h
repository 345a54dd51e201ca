// Small class tests shared by the two bidi resolvers.
#pragma once

#include <cstdint>

#include "text/unicode/BidiCharacterType.h"

namespace Quiren::BidiInternal {

// The direction of an embedding level: L for even, R for odd.
constexpr BidiCharacterType TypeForLevel(int32_t level) noexcept {
    return (level & 1) != 0 ? BidiCharacterType::R : BidiCharacterType::L;
}

// Numbers count as right to left next to neutrals.
constexpr BidiCharacterType StrongForNeutrals(BidiCharacterType type) noexcept {
    return type == BidiCharacterType::EN || type == BidiCharacterType::AN ? BidiCharacterType::R : type;
}

// The level a character of resolved class `type` ends at inside an embedding of `level`.
constexpr int32_t ImplicitLevel(int32_t level, BidiCharacterType type) noexcept {
    using Type = BidiCharacterType;
    if ((level & 1) == 0) {
        if (type == Type::R)
            return level + 1;
        return type == Type::AN || type == Type::EN ? level + 2 : level;
    }
    return type == Type::L || type == Type::AN || type == Type::EN ? level + 1 : level;
}

// "+", "-" and "/", which join numbers in Hebrew text.
constexpr bool IsHebrewNumberSeparator(char16_t ch) noexcept {
    return ch == u'+' || ch == u'-' || ch == u'/';
}

}  // namespace Quiren::BidiInternal
