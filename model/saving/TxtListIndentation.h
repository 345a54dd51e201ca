// How a plain-text save indents list items: a character repeated a number of times per level.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Saving {

class TxtListIndentation : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return count_; }
    void SetCount(int32_t value) noexcept { count_ = value; }
    [[nodiscard]] char16_t Character() const noexcept { return character_; }
    void SetCharacter(char16_t value) noexcept { character_ = value; }

    // The character repeated Count x level times; "" when Count or the level is not positive, or
    // the character is U+0000. The length is capped at `kMaxIndentLength`.
    [[nodiscard]] String GetIndent(int32_t level) const;

    // A list has at most nine levels; the cap keeps a caller's large count from making a huge string.
    static constexpr int64_t kMaxIndentLength = 1 << 16;

private:
    int32_t count_ = 0;
    char16_t character_ = u'\0';
};

}  // namespace Quiren::Tarnel::Saving
