// A font at a size in points with a requested style.
#pragma once

#include "base/core/Exceptions.h"
#include "text/fonts/sfnt/TTFont.h"

namespace Quiren {

class DrFont : public Object {
public:
    // A null font is the argument-null error.
    DrFont(float sizePoints, int32_t style, Ref<Fonts::TTFont> font)
        : sizePoints_(sizePoints), style_(style), font_(std::move(font)) {
        if (!font_)
            throw ArgumentNullException(u"font");
    }

    [[nodiscard]] float SizePoints() const noexcept { return sizePoints_; }
    [[nodiscard]] int32_t Style() const noexcept { return style_; }
    [[nodiscard]] int32_t RequestedStyle() const noexcept { return style_; }
    [[nodiscard]] const String& FamilyName() const noexcept { return font_->FamilyName; }
    // Half the face's average character width over its space width.
    [[nodiscard]] float HalfAvgCharWidthToSpaceWidth() const {
        return static_cast<float>(font_->AvgCharWidth) * 0.5f /
               static_cast<float>(font_->GetCharAdvanceWidthDesignUnits(u' '));
    }
    [[nodiscard]] Fonts::TTFont* TrueTypeFont() const noexcept { return font_.Get(); }

private:
    float sizePoints_;
    int32_t style_;
    Ref<Fonts::TTFont> font_;
};

}  // namespace Quiren
