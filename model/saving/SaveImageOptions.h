// How the HTML, Markdown and flow XAML saves write pictures: the callback, the form of metafiles,
// resolution and scale, and whether pictures are embedded or drawn as SVG. Owned by those options.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/saving/HtmlMetafileFormat.h"

namespace Quiren::Tarnel::Saving {

class IImageSavingCallback;

class SaveImageOptions : public Object {
public:
    SaveImageOptions() noexcept;
    ~SaveImageOptions() override;

    [[nodiscard]] Ref<SaveImageOptions> Clone() const;

    // May be null.
    [[nodiscard]] IImageSavingCallback* ImageSavingCallback() const noexcept {
        return imageSavingCallback_.Get();
    }
    void SetImageSavingCallback(Ref<IImageSavingCallback> value) noexcept;
    [[nodiscard]] HtmlMetafileFormat MetafileFormat() const noexcept { return metafileFormat_; }
    void SetMetafileFormat(HtmlMetafileFormat value) noexcept { metafileFormat_ = value; }
    // Dots per inch; zero and negative values raise ArgumentOutOfRangeException naming "value".
    [[nodiscard]] int32_t ImageResolution() const noexcept { return imageResolution_; }
    void SetImageResolution(int32_t value);
    [[nodiscard]] double ImageScale() const noexcept { return imageScale_; }
    void SetImageScale(double value) noexcept { imageScale_ = value; }
    [[nodiscard]] bool ScaleImageToShapeSize() const noexcept { return scaleImageToShapeSize_; }
    void SetScaleImageToShapeSize(bool value) noexcept { scaleImageToShapeSize_ = value; }
    [[nodiscard]] bool ExportImagesAsBase64() const noexcept { return exportImagesAsBase64_; }
    void SetExportImagesAsBase64(bool value) noexcept { exportImagesAsBase64_ = value; }
    [[nodiscard]] bool UseAntiAliasing() const noexcept { return useAntiAliasing_; }
    void SetUseAntiAliasing(bool value) noexcept { useAntiAliasing_ = value; }
    [[nodiscard]] bool ExportShapesAsSvg() const noexcept { return exportShapesAsSvg_; }
    void SetExportShapesAsSvg(bool value) noexcept { exportShapesAsSvg_ = value; }

private:
    Ref<IImageSavingCallback> imageSavingCallback_;
    HtmlMetafileFormat metafileFormat_ = HtmlMetafileFormat::Png;
    int32_t imageResolution_ = 96;
    double imageScale_ = 1.0;
    bool scaleImageToShapeSize_ = false;
    bool exportImagesAsBase64_ = false;
    bool useAntiAliasing_ = false;
    bool exportShapesAsSvg_ = false;
};

}  // namespace Quiren::Tarnel::Saving
