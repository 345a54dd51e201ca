// `StringUtf32Enumerator`: walks the code points of a UTF-16 text. One object serves many texts
// (`SetText` resets it), so hot loops such as the XML writer's character checks allocate nothing.
//
// A lead surrogate directly followed by a trail surrogate gives their combined code point; every
// other unit, an unpaired surrogate included, gives its own value. A null text is the empty text.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {

class StringUtf32Enumerator {
public:
    explicit StringUtf32Enumerator(const String& text = String()) : text_(text) {}

    // Replaces the text and goes back to the start; returns this enumerator.
    StringUtf32Enumerator& SetText(const String& text) noexcept {
        text_ = text;
        Reset();
        return *this;
    }
    // Back to the start of the text (the last code point stays, but `Current` fails until the next
    // `MoveNext`).
    void Reset() noexcept {
        next_ = 0;
        offset_ = 0;
    }
    StringUtf32Enumerator& GetEnumerator() noexcept { return *this; }

    // False at the end of the text; otherwise steps over one code point.
    bool MoveNext() noexcept;
    // The code point found by the last `MoveNext` (the last one still after the end). Before the
    // first one raises the invalid-operation error "Enumerator has not been started.".
    [[nodiscard]] int32_t Current() const;
    // The UTF-16 index of the current code point.
    [[nodiscard]] int32_t Offset() const noexcept { return offset_; }

private:
    String text_;
    int32_t next_ = 0;
    int32_t offset_ = 0;
    int32_t current_ = 0;
};

}  // namespace Quiren
