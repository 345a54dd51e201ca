// The family, weight, width and slant under which a system font library would look a face up.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {

class DrFont;

// Weight is a weight class 100-1000 (400 regular), width 1-9 (5 normal), slant 0 upright or 1
// italic.
class FontModifiers {
public:
    // A variable font's instance takes its values from its axes; any other face from the words of
    // its full name ("Arial Bold Italic" is Arial, 700, italic), then from the requested style
    // where bold or italic is not simulated.
    [[nodiscard]] static FontModifiers Create(const DrFont& font);

    [[nodiscard]] const String& FontFamilyWithoutModifiers() const noexcept { return family_; }
    [[nodiscard]] int32_t Weight() const noexcept { return weight_; }
    [[nodiscard]] int32_t Width() const noexcept { return width_; }
    [[nodiscard]] int32_t Slant() const noexcept { return slant_; }

    static constexpr int32_t kNormalWeight = 400;
    static constexpr int32_t kBoldWeight = 700;
    static constexpr int32_t kNormalWidth = 5;

private:
    static FontModifiers FromVariationAxes(const DrFont& font);
    static FontModifiers FromFullName(const DrFont& font);

    String family_;
    int32_t weight_ = kNormalWeight;
    int32_t width_ = kNormalWidth;
    int32_t slant_ = 0;
};

}  // namespace Quiren
