#include "model/saving/SaveImageOptions.h"

#include "base/core/Exceptions.h"
#include "model/saving/ImageSavingArgs.h"

namespace Quiren::Tarnel::Saving {

SaveImageOptions::SaveImageOptions() noexcept = default;
SaveImageOptions::~SaveImageOptions() = default;

Ref<SaveImageOptions> SaveImageOptions::Clone() const {
    auto clone = MakeRef<SaveImageOptions>();
    clone->imageSavingCallback_ = imageSavingCallback_;
    clone->metafileFormat_ = metafileFormat_;
    clone->imageResolution_ = imageResolution_;
    clone->imageScale_ = imageScale_;
    clone->scaleImageToShapeSize_ = scaleImageToShapeSize_;
    clone->exportImagesAsBase64_ = exportImagesAsBase64_;
    clone->useAntiAliasing_ = useAntiAliasing_;
    clone->exportShapesAsSvg_ = exportShapesAsSvg_;
    return clone;
}

void SaveImageOptions::SetImageSavingCallback(Ref<IImageSavingCallback> value) noexcept {
    imageSavingCallback_ = std::move(value);
}

void SaveImageOptions::SetImageResolution(int32_t value) {
    if (value <= 0)
        throw ArgumentOutOfRangeException(u"value");
    imageResolution_ = value;
}

}  // namespace Quiren::Tarnel::Saving
