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
        next_ = 0;
        current_ = kNotStarted;
        return *this;
    }
    StringUtf32Enumerator& GetEnumerator() noexcept { return *this; }

    // False at the end of the text; otherwise steps over one code point.
    bool MoveNext() noexcept;
    // The code point found by the last `MoveNext`. Before the first one raises the
    // invalid-operation error "Enumerator has not been started.".
    [[nodiscard]] int32_t Current() const;

private:
    static constexpr int32_t kNotStarted = -1;

    String text_;
    int32_t next_ = 0;
    int32_t current_ = kNotStarted;
};

}  // namespace Quiren
