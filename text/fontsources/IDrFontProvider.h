// What renderers without a document font table ask for fonts: faces by name, fonts at a size,
// and fallback faces for characters a face lacks.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

class DrFont;

namespace Fonts {
class TTFont;
}

class IDrFontProvider : public Object {
public:
    // A face for the family and `FontStyle` bits, substituted when missing; never null.
    [[nodiscard]] virtual Ref<Fonts::TTFont> FetchTTFont(const String& name, int32_t style) = 0;
    // That face at a size.
    [[nodiscard]] virtual Ref<DrFont> FetchDrFont(const String& name, float sizePoints, int32_t style) = 0;
    // A face that has the character (through a character replacement too, with
    // `useReplacements`), for text in `face`; null when none has it.
    [[nodiscard]] virtual Ref<Fonts::TTFont> GetFallbackFont(const Fonts::TTFont& face, int32_t codePoint,
                                                             bool useReplacements) = 0;
};

}  // namespace Quiren
