// A DrawingML colour.
//
// FIXME: stands in for the DrawingML colour model (scheme, preset, system and HSL colours and the
// ordered colour modifiers); for now it holds one RGB colour, which resolves to itself.
#pragma once

#include "base/core/Object.h"
#include "drawing/DrColor.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

namespace Themes {
class IThemeProvider;
}

class DmlColor : public Object {
public:
    // A DrawingML colour for an ARGB colour.
    static Ref<DmlColor> CreateFromDrColor(Quiren::Drawing::DrColor color) {
        return Ref<DmlColor>(new DmlColor(color));
    }
    [[nodiscard]] Ref<DmlColor> Clone() const { return CreateFromDrColor(color_); }
    [[nodiscard]] bool IsEmpty() const noexcept { return color_.IsEmpty(); }
    // The resolved colour; theme colours are looked up in `theme` (may be null).
    [[nodiscard]] Quiren::Drawing::DrColor CreateDrColor(const Themes::IThemeProvider* theme) const noexcept {
        (void)theme;
        return color_;
    }

private:
    explicit DmlColor(Quiren::Drawing::DrColor color) noexcept : color_(color) {}

    Quiren::Drawing::DrColor color_;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
