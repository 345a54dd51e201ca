// Decides the colour of automatic text against the shadings behind it. Renderers and writers push
// the shading of each container they enter (cells, paragraphs, runs) and pop it on leaving; the
// top of the stack is always the innermost visible shading.
#pragma once

#include <vector>

#include "drawing/DrColor.h"

namespace Quiren::Tarnel {

class Shading;

class FontColorResolver {
public:
    using DrColor = ::Quiren::Drawing::DrColor;

    FontColorResolver() { stack_.push_back(nullptr); }

    // Pushes the shading when visible, else the current top again.
    void PushShading(const Shading* shading);
    const Shading* PopShading();
    // A colour that is set is kept; automatic resolves against the top shading, else the default.
    [[nodiscard]] DrColor ResolveFontColor(DrColor color) const {
        return ResolveFontColor(color, DrColor::Black());
    }
    [[nodiscard]] DrColor ResolveFontColor(DrColor color, DrColor defaultColor) const;

    [[nodiscard]] static bool IsVisible(const Shading* shading);
    // Black or white: the luminance of the background, or of the mix of a percentage texture.
    // Hatch patterns give black.
    [[nodiscard]] static DrColor ResolveAutoFontColorOnShading(const Shading& shading);
    // Black above 0.2345, white otherwise.
    [[nodiscard]] static DrColor GetAutoColorFromBackLuminance(float luminance) noexcept;
    [[nodiscard]] static DrColor ResolveBackgroundPatternColor(DrColor color) noexcept {
        return color.IsEmpty() ? DrColor::White() : color;
    }
    [[nodiscard]] static DrColor ResolveForegroundPatternColor(DrColor color) noexcept {
        return color.IsEmpty() ? DrColor::Black() : color;
    }

private:
    std::vector<const Shading*> stack_;  // not owned: the shadings outlive the pass
};

}  // namespace Quiren::Tarnel
