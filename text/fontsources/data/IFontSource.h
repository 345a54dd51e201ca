// A place fonts come from: it lists the font files it offers and ranks them against other sources.
#pragma once

#include <cstdint>
#include <vector>

#include "text/fontsources/data/IFontData.h"

namespace Quiren {

class IFontSource : public Object {
public:
    // When two sources offer a face of one family and style, the higher priority wins.
    [[nodiscard]] virtual int32_t PriorityInternal() const = 0;
    // The source's font data in source order; enumerating never fails (problems are warned about).
    [[nodiscard]] virtual std::vector<Ref<IFontData>> GetFontDataInternal() = 0;
};

}  // namespace Quiren
