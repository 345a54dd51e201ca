#include "model/formatting/resolution/FontColorResolver.h"

#include "model/formatting/Font.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel {

namespace {

constexpr uint16_t kTextureNil = 0xFFFF;

bool IsPlain(const Shading& shading) {
    const auto texture = static_cast<int32_t>(shading.Texture());
    return texture == 0 || texture == kTextureNil;
}

}  // namespace

void FontColorResolver::PushShading(const Shading* shading) {
    stack_.push_back(IsVisible(shading) ? shading : (stack_.empty() ? nullptr : stack_.back()));
}

const Shading* FontColorResolver::PopShading() {
    const Shading* top = stack_.empty() ? nullptr : stack_.back();
    if (!stack_.empty())
        stack_.pop_back();
    return top;
}

FontColorResolver::DrColor FontColorResolver::ResolveFontColor(DrColor color, DrColor defaultColor) const {
    if (!color.IsEmpty())
        return color;
    const Shading* top = stack_.empty() ? nullptr : stack_.back();
    return top ? ResolveAutoFontColorOnShading(*top) : defaultColor;
}

bool FontColorResolver::IsVisible(const Shading* shading) {
    return shading && shading->IsVisible();
}

FontColorResolver::DrColor FontColorResolver::ResolveAutoFontColorOnShading(const Shading& shading) {
    if (IsPlain(shading)) {
        const DrColor background = shading.BackgroundPatternColorInternal();
        return background.IsEmpty() ? DrColor::Black()
                                    : GetAutoColorFromBackLuminance(background.GetLuminance());
    }
    if (WordUtil::IsComplexTexture(shading.Texture()))
        return DrColor::Black();
    const float level = WordUtil::GetFillingLevelByTextureIndex(shading.Texture());
    const float foreground =
        ResolveForegroundPatternColor(shading.ForegroundPatternColorInternal()).GetLuminance();
    const float background =
        ResolveBackgroundPatternColor(shading.BackgroundPatternColorInternal()).GetLuminance();
    return GetAutoColorFromBackLuminance(foreground * level + background * (1 - level));
}

FontColorResolver::DrColor FontColorResolver::GetAutoColorFromBackLuminance(float luminance) noexcept {
    constexpr float kDarkBackground = 0.2345f;
    return luminance > kDarkBackground ? DrColor::Black() : DrColor::White();
}

// Declared with the font facade, below the texture table of the word utilities and the nodes.
Font::DrColor Font::AutoColor() const {
    const DrColor color = Color();
    if (!color.IsEmpty())
        return color;
    const Ref<Tarnel::Shading> shading = InlineHelper::TopVisibleShading(source_);
    // FIXME: the font colour of a styled DrawingML shape holding the text comes with shapes.
    return shading ? FontColorResolver::ResolveAutoFontColorOnShading(*shading) : DrColor::Black();
}

}  // namespace Quiren::Tarnel
