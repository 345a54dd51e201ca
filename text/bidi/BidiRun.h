// `BidiRun`: one run of equal embedding level that the bidi resolvers produce, with the index of
// the source run its characters came from and the number flags of the word-processor ordering.
// A plain value.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "text/unicode/BidiCharacterType.h"

namespace Quiren {

class BidiRun {
public:
    BidiRun(const String& text, int32_t level, int32_t sourceRunIndex = 0)
        : text_(text), level_(level), sourceRunIndex_(sourceRunIndex) {}

    // In logical order; explicit embedding codes are never part of it.
    [[nodiscard]] const String& Text() const noexcept { return text_; }
    [[nodiscard]] int32_t Level() const noexcept { return level_; }
    [[nodiscard]] int32_t SourceRunIndex() const noexcept { return sourceRunIndex_; }
    // The resolved class of the run's first character.
    [[nodiscard]] Quiren::BidiCharacterType BidiCharacterType() const noexcept { return type_; }
    void SetBidiCharacterType(Quiren::BidiCharacterType type) noexcept { type_ = type; }
    [[nodiscard]] bool IsNumber() const noexcept { return isNumber_; }
    void SetIsNumber(bool value) noexcept { isNumber_ = value; }
    [[nodiscard]] bool HasHebrewNumberSeparators() const noexcept { return hasHebrewNumberSeparators_; }
    void SetHasHebrewNumberSeparators(bool value) noexcept { hasHebrewNumberSeparators_ = value; }

    // An odd level (a negative odd level counts as odd).
    [[nodiscard]] bool Rtl() const noexcept { return (level_ & 1) != 0; }
    // A right-to-left number written with "+", "-" or "/", which needs the Hebrew locale to show.
    [[nodiscard]] bool RequiresHebrewLocaleBi() const noexcept {
        return Rtl() && isNumber_ && hasHebrewNumberSeparators_;
    }

private:
    String text_;
    int32_t level_ = 0;
    int32_t sourceRunIndex_ = 0;
    Quiren::BidiCharacterType type_ = Quiren::BidiCharacterType::L;
    bool isNumber_ = false;
    bool hasHebrewNumberSeparators_ = false;
};

}  // namespace Quiren
