#include "text/fontsources/native/FontPal.h"

namespace Quiren {

std::optional<FontPal::Outlines> FontPal::GetGlyphOutlines(const DrFont&, const String&) {
    ++requests_;
    return std::nullopt;
}

}  // namespace Quiren
