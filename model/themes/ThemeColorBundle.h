// The theme reference of one colour-table entry of an RTF document: the theme colour its keyword
// names, its tint ("\ctint") and its shade ("\cshade"). The RTF reader turns it into a run's theme
// colour name, tint and shade when the run selects the entry.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Themes {

struct ThemeColorBundle {
    ThemeColorBundle(int32_t themeColor, int32_t tint, int32_t shade) noexcept
        : themeColor(themeColor), tint(tint), shade(shade) {}

    int32_t themeColor;
    int32_t tint;
    int32_t shade;
};

}  // namespace Quiren::Tarnel::Themes
