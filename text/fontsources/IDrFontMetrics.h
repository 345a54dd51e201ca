// What a font at a size measures with: its vertical metrics and the advances of its characters.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

// Every value is in points. The font's own metrics come from the face; the printer's from the
// printer driver. An implementation may keep state between calls (the text measurement reuses
// one enumerator), so one object serves one thread at a time.
class IDrFontMetrics : public Object {
public:
    // The metrics layout uses, East Asian adjustment included.
    [[nodiscard]] virtual float AscentPoints() const = 0;
    [[nodiscard]] virtual float DescentPoints() const = 0;
    [[nodiscard]] virtual float LineSpacingPoints() const = 0;
    // The face's ascent and descent before the East Asian adjustment.
    [[nodiscard]] virtual float AscentRawPoints() const = 0;
    [[nodiscard]] virtual float DescentRawPoints() const = 0;
    // The advance of one code point at a size, with any simulated-bold widening.
    [[nodiscard]] virtual float GetCharWidthPoints(int32_t codePoint, float size) const = 0;
    // The same without the widening.
    [[nodiscard]] virtual float GetRawCharWidthPoints(int32_t codePoint, float size) const = 0;
    // The sum of the code points' advances; null is the empty text.
    [[nodiscard]] virtual float GetTextWidthPoints(const String& text, float size) = 0;
};

}  // namespace Quiren
