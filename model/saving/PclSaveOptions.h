// Save options of PCL: whether transformed elements are rasterised, the fallback font and the
// printer fonts that stand for document fonts.
#pragma once

#include <map>

#include "base/core/String.h"
#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Rendering::Pcl {
class PclOptionsCore;
}
namespace Quiren::Tarnel {
class Document;
class IDocumentRenderingContext;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {

class PclSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Pcl, FixedPageSaveOptions> {
public:
    PclSaveOptions() = default;

    // The PCL writer's options for saving `document`: the metafile options converted, the printer
    // fonts, fallback font and rasterising switch. Defined with the writer.
    [[nodiscard]] Ref<::Quiren::Rendering::Pcl::PclOptionsCore> ToCore(Document& document) const;

    [[nodiscard]] bool RasterizeTransformedElements() const noexcept { return rasterizeTransformedElements_; }
    void SetRasterizeTransformedElements(bool value) noexcept { rasterizeTransformedElements_ = value; }
    [[nodiscard]] const String& FallbackFontName() const noexcept { return fallbackFontName_; }
    void SetFallbackFontName(String value) noexcept { fallbackFontName_ = std::move(value); }
    // Replaces an earlier pair for the same full name.
    void AddPrinterFont(const String& fontFullName, const String& fontPclName) {
        printerFonts_[std::u16string(fontFullName.View())] = fontPclName;
    }
    // Full font name to printer font name.
    [[nodiscard]] const std::map<std::u16string, String>& PrinterFonts() const noexcept {
        return printerFonts_;
    }

private:
    bool rasterizeTransformedElements_ = true;
    String fallbackFontName_ = u"Arial";
    std::map<std::u16string, String> printerFonts_;
};

}  // namespace Quiren::Tarnel::Saving
