// A theme's colour scheme: one DrawingML colour slot per `ThemeColor` value. The text names
// Text1/Text2/Background1/Background2 read the slots of Dark1/Dark2/Light1/Light2.
//
// FIXME: the lookup by name, the public colour properties, the scheme name, modification tracking
// and cloning join with the theme model (the lookup by name sits above the DrawingML converters).
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "drawing/dml/format/DmlColor.h"
#include "model/themes/ThemeColor.h"

namespace Quiren::Tarnel::Themes {

class ThemeColors : public Object {
public:
    static constexpr int32_t kSlotCount = 17;

    ThemeColors() = default;

    // 12-15 give 0, 2, 1, 3; everything else is returned unchanged.
    static int32_t MapColors(int32_t value) noexcept;
    // The slot of MapColors(color), or null when it is empty. A value outside 0-16 after mapping
    // (None included) raises IndexOutOfRangeException.
    [[nodiscard]] Ref<Drawing::Core::Dml::DmlColor> GetColor(ThemeColor color) const;
    // Stores into the slot as given, without mapping; a slot outside 0-16 raises
    // IndexOutOfRangeException.
    void AddColor(Ref<Drawing::Core::Dml::DmlColor> color, int32_t slot);

private:
    std::array<Ref<Drawing::Core::Dml::DmlColor>, kSlotCount> slots_{};
};

}  // namespace Quiren::Tarnel::Themes
