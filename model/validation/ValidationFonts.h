// The fonts the validators ask about (whether a font covers some text, how wide a label is). Tests
// register a fake; start-up registers the documents' own font providers (RegisterDocumentFonts).
// Without one a font counts as not found and text measures 0.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {

class DocumentBase;

class IValidationFonts {
public:
    virtual ~IValidationFonts() = default;
    // Whether the named font, as the document finds it (no substitute), has a glyph for every
    // code point of `text`.
    virtual bool HasGlyphs(DocumentBase& document, const String& fontName, const String& text) = 0;
    // The width of `text` in points in the named font; 0 when the document finds no such font.
    virtual double MeasureText(DocumentBase& document, const String& fontName, double sizePoints, bool bold,
                               bool italic, const String& text) = 0;
};

// Null when none is registered.
[[nodiscard]] IValidationFonts* GetValidationFonts() noexcept;
// Returns the fonts held before; null unregisters. The fonts must outlive their registration.
IValidationFonts* SetValidationFonts(IValidationFonts* fonts) noexcept;
// Registers the fonts of the documents' font providers; called at start-up.
void RegisterDocumentFonts() noexcept;

}  // namespace Quiren::Tarnel
