// The fonts the validators ask about (whether a font covers some text, how wide a label is). The
// font machinery sits beside this folder, so it is registered at start-up; tests register a fake.
// Without one a font counts as not found and text measures 0.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {

class IValidationFonts {
public:
    virtual ~IValidationFonts() = default;
    // Whether the named font exists and has a glyph for every code point of `text`.
    virtual bool HasGlyphs(const String& fontName, const String& text) = 0;
    // The width of `text` in points in the named font; 0 when the font is not found.
    virtual double MeasureText(const String& fontName, double sizePoints, bool bold, bool italic,
                               const String& text) = 0;
};

// Null when none is registered.
[[nodiscard]] IValidationFonts* GetValidationFonts() noexcept;
// Returns the fonts held before; null unregisters. The fonts must outlive their registration.
IValidationFonts* SetValidationFonts(IValidationFonts* fonts) noexcept;

}  // namespace Quiren::Tarnel
