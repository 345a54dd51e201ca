// `TextElementCollection`: cuts a text into text elements, each a code point with the combining
// marks (basic-plane characters of bidi class NSM) that directly follow it. A text that begins with
// marks gives them as its first element.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "text/unicode/StringUtf32Enumerator.h"

namespace Quiren {

class TextElementCollection {
public:
    explicit TextElementCollection(const String& text) : codePoints_(text) {}

    TextElementCollection& GetEnumerator() noexcept { return *this; }
    // Reads the next element; false when there is none.
    bool MoveNext();
    [[nodiscard]] const String& Current() const noexcept { return current_; }

    // A basic-plane code point of bidi class NSM; nothing above U+FFFF is a diacritic.
    static bool IsDiacritic(int32_t codePoint) noexcept;

private:
    static constexpr int32_t kNone = -1;

    StringUtf32Enumerator codePoints_;
    bool started_ = false;
    int32_t lookAhead_ = kNone;
    String current_;
};

}  // namespace Quiren
