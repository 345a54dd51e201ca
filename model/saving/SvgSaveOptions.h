// Save options of SVG page output: how text is written, whether pictures are embedded or saved
// beside the file (and where), the page border and fitting, and a cap on picture resolution.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/Exceptions.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/ResourceSavingArgs.h"
#include "model/saving/SvgTextOutputMode.h"

namespace Quiren::Tarnel::Saving {

class SvgSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Svg, FixedPageSaveOptions> {
public:
    SvgSaveOptions() noexcept = default;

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
    // Where pictures that are not embedded go, and the name the output refers to them by; null
    // until set (the writer then derives them from the output file name).
    [[nodiscard]] const String& ResourcesFolder() const noexcept { return resourcesFolder_; }
    void SetResourcesFolder(String value) noexcept { resourcesFolder_ = std::move(value); }
    [[nodiscard]] const String& ResourcesFolderAlias() const noexcept { return resourcesFolderAlias_; }
    void SetResourcesFolderAlias(String value) noexcept { resourcesFolderAlias_ = std::move(value); }
    // Null: resources are written as the writer names them.
    [[nodiscard]] IResourceSavingCallback* ResourceSavingCallback() const noexcept {
        return resourceSavingCallback_.Get();
    }
    void SetResourceSavingCallback(Ref<IResourceSavingCallback> value) noexcept {
        resourceSavingCallback_ = std::move(value);
    }

private:
    SvgTextOutputMode textOutputMode_ = SvgTextOutputMode::UseTargetMachineFonts;
    bool exportEmbeddedImages_ = false;
    bool showPageBorder_ = true;
    bool fitToViewPort_ = false;
    bool removeJavaScriptFromLinks_ = false;
    int32_t maxImageResolution_ = 0;
    String idPrefix_ = u"";
    String resourcesFolder_;
    String resourcesFolderAlias_;
    Ref<IResourceSavingCallback> resourceSavingCallback_;
};

}  // namespace Quiren::Tarnel::Saving
