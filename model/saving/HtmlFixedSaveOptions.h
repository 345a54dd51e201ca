// Save options of fixed-layout HTML: page border, alignment and margins, what is embedded, the
// CSS class prefix and the text encoding.
#pragma once

#include "base/core/Enum.h"
#include "base/core/Exceptions.h"
#include "base/core/String.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/ResourcesFolderOptions.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Rendering::HtmlFixed {
class HtmlFixedOptionsCore;
}
namespace Quiren::Tarnel {
class Document;
class IDocumentRenderingContext;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {

#define QUIREN_EXPORT_FONT_FORMAT(X) X(Woff, 0) X(Ttf, 1)
QUIREN_ENUM(ExportFontFormat, QUIREN_EXPORT_FONT_FORMAT)
#define QUIREN_HTML_FIXED_PAGE_HORIZONTAL_ALIGNMENT(X) X(Left, 0) X(Center, 1) X(Right, 2)
QUIREN_ENUM(HtmlFixedPageHorizontalAlignment, QUIREN_HTML_FIXED_PAGE_HORIZONTAL_ALIGNMENT)

class HtmlFixedSaveOptions
    : public SingleFormatSaveOptions<Tarnel::SaveFormat::HtmlFixed, FixedPageSaveOptions>,
      public ResourcesFolderOptions {
public:
    HtmlFixedSaveOptions() = default;

    [[nodiscard]] bool ShowPageBorder() const noexcept { return showPageBorder_; }
    void SetShowPageBorder(bool value) noexcept { showPageBorder_ = value; }
    // Outside Left..Right raises ArgumentOutOfRangeException naming "value".
    [[nodiscard]] HtmlFixedPageHorizontalAlignment PageHorizontalAlignment() const noexcept {
        return alignment_;
    }
    void SetPageHorizontalAlignment(HtmlFixedPageHorizontalAlignment value) {
        if (static_cast<int32_t>(value) < 0 || static_cast<int32_t>(value) > 2)
            throw ArgumentOutOfRangeException(u"value");
        alignment_ = value;
    }
    // Points; negative (or NaN) raises ArgumentOutOfRangeException naming "value".
    [[nodiscard]] double PageMargins() const noexcept { return pageMargins_; }
    void SetPageMargins(double value) {
        if (!(value >= 0))
            throw ArgumentOutOfRangeException(u"value");
        pageMargins_ = value;
    }
    // Outside Woff..Ttf raises ArgumentOutOfRangeException naming "value".
    [[nodiscard]] ExportFontFormat FontFormat() const noexcept { return fontFormat_; }
    void SetFontFormat(ExportFontFormat value) {
        if (static_cast<int32_t>(value) < 0 || static_cast<int32_t>(value) > 1)
            throw ArgumentOutOfRangeException(u"value");
        fontFormat_ = value;
    }
    // Never null; null raises ArgumentNullException naming "value".
    [[nodiscard]] Quiren::Encoding& Encoding() const noexcept { return *encoding_; }
    void SetEncoding(Ref<Quiren::Encoding> value) {
        if (!value)
            throw ArgumentNullException(u"value");
        encoding_ = std::move(value);
    }
    [[nodiscard]] const String& CssClassNamesPrefix() const noexcept { return cssClassNamesPrefix_; }
    void SetCssClassNamesPrefix(String value) noexcept { cssClassNamesPrefix_ = std::move(value); }
    [[nodiscard]] const String& IdPrefix() const noexcept { return idPrefix_; }
    void SetIdPrefix(String value) noexcept { idPrefix_ = std::move(value); }

#define QUIREN_HTML_FIXED_FLAG(Name, field)    \
    [[nodiscard]] bool Name() const noexcept { \
        return field;                          \
    }                                          \
    void Set##Name(bool value) noexcept {      \
        field = value;                         \
    }
    QUIREN_HTML_FIXED_FLAG(ExportEmbeddedImages, exportEmbeddedImages_)
    QUIREN_HTML_FIXED_FLAG(ExportEmbeddedFonts, exportEmbeddedFonts_)
    QUIREN_HTML_FIXED_FLAG(ExportEmbeddedCss, exportEmbeddedCss_)
    QUIREN_HTML_FIXED_FLAG(ExportEmbeddedSvg, exportEmbeddedSvg_)
    QUIREN_HTML_FIXED_FLAG(ExportFormFields, exportFormFields_)
    QUIREN_HTML_FIXED_FLAG(UseTargetMachineFonts, useTargetMachineFonts_)
    QUIREN_HTML_FIXED_FLAG(SaveFontFaceCssSeparately, saveFontFaceCssSeparately_)
    QUIREN_HTML_FIXED_FLAG(RemoveJavaScriptFromLinks, removeJavaScriptFromLinks_)
#undef QUIREN_HTML_FIXED_FLAG

    // The fixed-HTML writer's options for saving `document`: these values (leading dots dropped
    // from the class-name prefix), the metafile options converted, the document's warning callback
    // and the resource callback adapted. A font format outside 0-1 or an alignment outside 0-2
    // raises ArgumentOutOfRangeException naming "value". Defined with the writer.
    [[nodiscard]] Ref<::Quiren::Rendering::HtmlFixed::HtmlFixedOptionsCore> ToCore(Document& document) const;

private:
    bool showPageBorder_ = true;
    HtmlFixedPageHorizontalAlignment alignment_ = HtmlFixedPageHorizontalAlignment::Center;
    double pageMargins_ = 10;
    ExportFontFormat fontFormat_ = ExportFontFormat::Woff;
    Ref<Quiren::Encoding> encoding_{&Quiren::Encoding::Utf8()};
    String cssClassNamesPrefix_ = u"qn";
    String idPrefix_ = u"";
    bool exportEmbeddedImages_ = false;
    bool exportEmbeddedFonts_ = false;
    bool exportEmbeddedCss_ = false;
    bool exportEmbeddedSvg_ = true;
    bool exportFormFields_ = false;
    bool useTargetMachineFonts_ = false;
    bool saveFontFaceCssSeparately_ = false;
    bool removeJavaScriptFromLinks_ = false;
};

}  // namespace Quiren::Tarnel::Saving
