// Recomputes the plain colours of formatting that names theme colours: run colours, shadings
// (foreground from the theme colour, background from the theme fill) and borders. The references
// stay; a reference that resolves to nothing leaves its colour as it is.
#pragma once

#include <cstdint>

#include "drawing/DrColor.h"

namespace Quiren::Tarnel {
class Border;
class DocumentBase;
class ParaPr;
class RunPr;
class Shading;
class Style;
class StyleCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Tables {
class Cell;
class Row;
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Themes {

class Theme;

class ThemeColorUpdater {
public:
    ThemeColorUpdater() = delete;

    // Every style of the document against the document's theme as held (none created).
    static void Update(DocumentBase* document);
    // Nothing when either is null.
    static void Update(StyleCollection* styles, const Theme* theme);
    // A table style's conditional shadings, then the style's paragraph borders; the style's run
    // colour is left alone.
    static void Update(Style* style, const Theme* theme);
    // The shading and borders held directly, against the theme of the node's document.
    static void Update(Tables::Row* row);
    static void Update(Tables::Cell* cell);
    // The run colour (key 160) when the resolved theme colour differs from it by more than 3 in
    // some component.
    static void Update(RunPr* runPr, const Theme* theme);
    static void UpdateShadingColorFromTheme(Shading* shading, const Theme* theme);
    static void UpdateBorderColorFromTheme(Border* border, const Theme* theme);
    static void ApplyTheme(ParaPr* paraPr, const Theme* theme);
    // The largest difference of the red, green and blue bytes.
    static int32_t MaxComponentDelta(Quiren::Drawing::DrColor a, Quiren::Drawing::DrColor b) noexcept;
};

// Drops the theme references of imported rows and cells so that their plain colours stand alone.
class ThemeColorRemover {
public:
    ThemeColorRemover() = delete;

    static void ResetRowThemeAttrs(Tables::Row* row);
    static void ResetCellThemeAttrs(Tables::Cell* cell);
    static void ResetShadingThemeAttrs(Shading* shading);
    static void ResetBorderThemeAttrs(Border* border);
};

}  // namespace Quiren::Tarnel::Themes
