// The fixed-HTML writer's options for one save, filled from the public options by
// `HtmlFixedSaveOptions::ToCore`. The defaults below show only when it is built directly.
#pragma once

#include <cstdint>
#include <utility>

#include "render/w3c/W3COptionsCore.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Rendering::HtmlFixed {

class HtmlFixedOptionsCore : public W3C::W3COptionsCore {
public:
    explicit HtmlFixedOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : W3COptionsCore(std::move(context)) {}

    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportEmbeddedFonts, exportEmbeddedFonts_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportEmbeddedCss, exportEmbeddedCss_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportEmbeddedSvg, exportEmbeddedSvg_)
    // 0 WOFF, 1 TrueType; another value writes no fonts.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, FontFormat, fontFormat_)
    // 0 left, 1 centre, 2 right.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, PageHorizontalAlignment, pageHorizontalAlignment_)
    // In points.
    QUIREN_SAVE_OPTIONS_VALUE(double, PageMargins, pageMargins_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, UseTargetMachineFonts, useTargetMachineFonts_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, SaveFontFaceCssSeparately, saveFontFaceCssSeparately_)
    // Null by default.
    [[nodiscard]] const String& Title() const noexcept { return title_; }
    void SetTitle(String value) noexcept { title_ = std::move(value); }
    [[nodiscard]] const String& CssClassNamesPrefix() const noexcept { return cssClassNamesPrefix_; }
    void SetCssClassNamesPrefix(String value) noexcept { cssClassNamesPrefix_ = std::move(value); }
    // Never null: setting null raises ArgumentNullException naming "value".
    [[nodiscard]] Quiren::Encoding& Encoding() const noexcept { return *encoding_; }
    void SetEncoding(Ref<Quiren::Encoding> value) {
        if (!value)
            throw ArgumentNullException(u"value");
        encoding_ = std::move(value);
    }

    // W3COptionsCore:
    [[nodiscard]] bool WorkAroundCssFontFaceResolution() const noexcept override { return true; }

private:
    bool exportEmbeddedFonts_ = false;
    bool exportEmbeddedCss_ = true;
    bool exportEmbeddedSvg_ = true;
    int32_t fontFormat_ = 0;
    String title_;
    int32_t pageHorizontalAlignment_ = 1;
    double pageMargins_ = 10.0;
    String cssClassNamesPrefix_ = u"qn";
    Ref<Quiren::Encoding> encoding_{&Quiren::Encoding::Utf8()};
    bool useTargetMachineFonts_ = false;
    bool saveFontFaceCssSeparately_ = false;
};

}  // namespace Quiren::Rendering::HtmlFixed
