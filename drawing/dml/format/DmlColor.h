// A DrawingML colour.
//
// FIXME: stands in for the DrawingML colour model (scheme, preset and HSL colours and the ordered
// colour modifiers); for now it holds one RGB colour, which resolves to itself, the hexadecimal RGB
// and system forms below, and any other colour kept as the markup it was read from.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "drawing/DrColor.h"
#include "drawing/dml/format/DmlRawMarkup.h"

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

    // The opaque colour of six hexadecimal digits; the empty colour for any other text.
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

private:
    String hex_;
};

// A system colour by name ("windowText") with the RGB value it last had on the machine that wrote
// it ("000000"), to which it resolves.
class DmlSystemColor final : public DmlColor {
public:
    DmlSystemColor(String value, String lastColor) noexcept
        : DmlColor(DmlHexRgbColor::Parse(lastColor)),
          value_(std::move(value)),
          lastColor_(std::move(lastColor)) {}
    [[nodiscard]] const String& Value() const noexcept { return value_; }
    [[nodiscard]] const String& LastColor() const noexcept { return lastColor_; }
    [[nodiscard]] Ref<DmlColor> Clone() const override { return MakeRef<DmlSystemColor>(value_, lastColor_); }

private:
    String value_;
    String lastColor_;
};

// A colour the model cannot hold (a scheme, preset, HSL or percentage colour, or one with
// modifiers), kept as its markup so that it is written back as read. It resolves to the colour
// given with it: the base RGB of a hexadecimal or system colour with modifiers, else empty.
class DmlRawColor final : public DmlColor {
public:
    explicit DmlRawColor(Ref<DmlRawMarkup> markup,
                         Quiren::Drawing::DrColor resolved = Quiren::Drawing::DrColor::Empty()) noexcept
        : DmlColor(resolved), markup_(std::move(markup)), resolved_(resolved) {}
    [[nodiscard]] DmlRawMarkup* Markup() const noexcept { return markup_.Get(); }
    // The markup is immutable, so copies share it.
    [[nodiscard]] Ref<DmlColor> Clone() const override { return MakeRef<DmlRawColor>(markup_, resolved_); }

private:
    Ref<DmlRawMarkup> markup_;
    Quiren::Drawing::DrColor resolved_;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
