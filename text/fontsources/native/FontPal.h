// The system font library's view of a font.
#pragma once

#include <atomic>
#include <map>
#include <optional>

#include "drawing/paths/DrPath.h"
#include "text/fontsources/DrFont.h"

namespace Quiren {

class FontPal {
public:
    FontPal() = delete;

    using Outlines = std::map<int32_t, Ref<Drawing::DrPath>>;

    // Code point -> outline in points at the font's size, y down.
    // FIXME: answers nothing until the system font library is wired in; callers then read the
    // font's own outlines.
    [[nodiscard]] static std::optional<Outlines> GetGlyphOutlines(const DrFont& font, const String& text);
    // How often the library was asked, for tests of callers that must ask it.
    [[nodiscard]] static int32_t GlyphOutlineRequestsForTesting() noexcept { return requests_.load(); }

private:
    static inline std::atomic<int32_t> requests_{0};
};

}  // namespace Quiren
