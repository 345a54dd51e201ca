// A DrawingML colour.
//
// FIXME: stands in for the DrawingML colour model (scheme, preset, system and HSL colours and the
// ordered colour modifiers); for now it holds one RGB colour, which resolves to itself, and the
// hexadecimal RGB form below.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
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
    [[nodiscard]] virtual Ref<DmlColor> Clone() const { return CreateFromDrColor(color_); }
    [[nodiscard]] bool IsEmpty() const noexcept { return color_.IsEmpty(); }
    // The resolved colour; theme colours are looked up in `theme` (may be null).
    [[nodiscard]] Quiren::Drawing::DrColor CreateDrColor(const Themes::IThemeProvider* theme) const noexcept {
        (void)theme;
        return color_;
    }

protected:
    explicit DmlColor(Quiren::Drawing::DrColor color) noexcept : color_(color) {}

private:
    Quiren::Drawing::DrColor color_;
};

// An RGB colour written as six hexadecimal digits ("ff8000"); it resolves to the opaque colour.
// Text that is not six hexadecimal digits resolves to the empty colour.
class DmlHexRgbColor final : public DmlColor {
public:
    explicit DmlHexRgbColor(String hex) noexcept : DmlColor(Parse(hex)), hex_(std::move(hex)) {}
    [[nodiscard]] const String& Hex() const noexcept { return hex_; }
    [[nodiscard]] Ref<DmlColor> Clone() const override { return MakeRef<DmlHexRgbColor>(hex_); }

private:
    static Quiren::Drawing::DrColor Parse(const String& hex) noexcept {
        if (hex.Length() != 6)
            return Quiren::Drawing::DrColor::Empty();
        int32_t value = 0;
        for (int32_t i = 0; i < 6; ++i) {
            char16_t c = hex[i];
            int32_t digit = c >= u'0' && c <= u'9'   ? c - u'0'
                            : c >= u'a' && c <= u'f' ? c - u'a' + 10
                            : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                     : -1;
            if (digit < 0)
                return Quiren::Drawing::DrColor::Empty();
            value = value * 16 + digit;
        }
        return Quiren::Drawing::DrColor::FromArgb(255, (value >> 16) & 0xFF, (value >> 8) & 0xFF,
                                                  value & 0xFF);
    }

    String hex_;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
