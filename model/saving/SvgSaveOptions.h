// Save options of SVG page output: how text is written, whether pictures are embedded or saved
// beside the file (and where), the page border and fitting, and a cap on picture resolution.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/Exceptions.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/ResourcesFolderOptions.h"
#include "model/saving/SvgTextOutputMode.h"

namespace Quiren::Rendering::Svg {
class SvgOptionsCore;
}
namespace Quiren::Tarnel {
class Document;
class IDocumentRenderingContext;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {

class SvgSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Svg, FixedPageSaveOptions>,
                       public ResourcesFolderOptions {
public:
    SvgSaveOptions() noexcept = default;

    // The SVG writer's options for saving `document`: these values, the metafile options converted,
    // the document's warning callback and the resource callback adapted, and the page cropped.
    // Defined with the writer.
    [[nodiscard]] Ref<::Quiren::Rendering::Svg::SvgOptionsCore> ToCore(Document& document) const;

    QUIREN_SAVE_OPTIONS_VALUE(SvgTextOutputMode, TextOutputMode, textOutputMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportEmbeddedImages, exportEmbeddedImages_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ShowPageBorder, showPageBorder_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, FitToViewPort, fitToViewPort_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, RemoveJavaScriptFromLinks, removeJavaScriptFromLinks_)
    // Dots per inch; 0 means no limit, negative raises ArgumentOutOfRangeException naming "value".
    [[nodiscard]] int32_t MaxImageResolution() const noexcept { return maxImageResolution_; }
    void SetMaxImageResolution(int32_t value) {
        if (value < 0)
            throw ArgumentOutOfRangeException(u"value");
        maxImageResolution_ = value;
    }
    [[nodiscard]] const String& IdPrefix() const noexcept { return idPrefix_; }
    void SetIdPrefix(String value) noexcept { idPrefix_ = std::move(value); }

private:
    SvgTextOutputMode textOutputMode_ = SvgTextOutputMode::UseTargetMachineFonts;
    bool exportEmbeddedImages_ = false;
    bool showPageBorder_ = true;
    bool fitToViewPort_ = false;
    bool removeJavaScriptFromLinks_ = false;
    int32_t maxImageResolution_ = 0;
    String idPrefix_ = u"";
};

}  // namespace Quiren::Tarnel::Saving
