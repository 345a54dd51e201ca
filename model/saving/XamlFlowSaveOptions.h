// Save options of flow XAML (plain and packed): where pictures go and how they are written.
#pragma once

#include "base/core/String.h"
#include "model/saving/ImageSavingArgs.h"
#include "model/saving/SaveImageOptions.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class XamlFlowSaveOptions : public SaveOptions {
public:
    // A format outside the family raises the family error.
    explicit XamlFlowSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::XamlFlow)
        : SaveOptions(saveFormat), saveImageOptions_(MakeRef<Saving::SaveImageOptions>()) {
        SetSaveFormat(saveFormat);
    }

    [[nodiscard]] const String& ImagesFolder() const noexcept { return imagesFolder_; }
    void SetImagesFolder(String value) noexcept { imagesFolder_ = std::move(value); }
    [[nodiscard]] const String& ImagesFolderAlias() const noexcept { return imagesFolderAlias_; }
    void SetImagesFolderAlias(String value) noexcept { imagesFolderAlias_ = std::move(value); }
    // Kept in the image options; may be null.
    [[nodiscard]] IImageSavingCallback* ImageSavingCallback() const noexcept {
        return saveImageOptions_->ImageSavingCallback();
    }
    void SetImageSavingCallback(Ref<IImageSavingCallback> value) noexcept {
        saveImageOptions_->SetImageSavingCallback(std::move(value));
    }
    [[nodiscard]] Saving::SaveImageOptions* SaveImageOptions() const noexcept {
        return saveImageOptions_.Get();
    }
    [[nodiscard]] bool ReplaceBackslashWithYenSign() const noexcept { return replaceBackslashWithYenSign_; }
    void SetReplaceBackslashWithYenSign(bool value) noexcept { replaceBackslashWithYenSign_ = value; }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::XamlFlow || saveFormat == Tarnel::SaveFormat::XamlFlowPack;
    }

private:
    Ref<Saving::SaveImageOptions> saveImageOptions_;
    String imagesFolder_ = u"";
    String imagesFolderAlias_ = u"";
    bool replaceBackslashWithYenSign_ = false;
};

}  // namespace Quiren::Tarnel::Saving
