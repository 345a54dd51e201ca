// The system font library's view of a font.
#pragma once

#include <atomic>
#include <map>

#include "drawing/paths/DrPath.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/native/PrivateFontCachePal.h"

namespace Quiren {

class FontPal {
public:
    FontPal() = delete;

    using Outlines = std::map<int32_t, Ref<Drawing::DrPath>>;

    // Code point -> outline in points at the font's size, y down, the glyph origin at (0, 0), one
    // entry per distinct code point of the text (surrogate pairs combined). The library draws our
    // own outlines: each glyph's contours are merged by the non-zero rule into simple polygons,
    // which drops overlapping and self-intersecting parts that some faces assemble at run time.
    // A code point without a glyph gets the missing glyph's outline; a glyph without contours an
    // empty path. Never fails for the face's sake.
    // FIXME: simulated bold is not drawn thicker; the widths already carry its advance.
    [[nodiscard]] static Outlines GetGlyphOutlines(const DrFont& font, const String& text);
    // The face's typeface from the cache at the font's size, marked emboldened when bold is
    // simulated; simulated italic is left to the caller.
    [[nodiscard]] static NativeFont ToNativeFont(const DrFont& font, PrivateFontCachePal& cache);
    // Whether the face counts as a font of Windows, whose characters need no Unix look-alikes:
    // every face does, as the fonts of the documents we lay out are made for Windows.
    [[nodiscard]] static bool IsWindowsFont(const Fonts::TTFont&) noexcept { return true; }
    // How often the library was asked, for tests of callers that must ask it.
    [[nodiscard]] static int32_t GlyphOutlineRequestsForTesting() noexcept { return requests_.load(); }

private:
    static inline std::atomic<int32_t> requests_{0};
};

}  // namespace Quiren
