// Save options of the Word 97-2003 binary formats (DOC and DOT).
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class DocSaveOptions : public SaveOptions {
public:
    // A format outside the family raises the family error.
    explicit DocSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Doc)
        : SaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
    }

    // Null or empty means no encryption.
    [[nodiscard]] const String& Password() const noexcept { return password_; }
    void SetPassword(String value) noexcept { password_ = std::move(value); }
    [[nodiscard]] bool SaveRoutingSlip() const noexcept { return saveRoutingSlip_; }
    void SetSaveRoutingSlip(bool value) noexcept { saveRoutingSlip_ = value; }
    [[nodiscard]] bool SavePictureBullet() const noexcept { return savePictureBullet_; }
    void SetSavePictureBullet(bool value) noexcept { savePictureBullet_ = value; }
    // When false, metafiles of at most 16,384 bytes are stored uncompressed.
    [[nodiscard]] bool AlwaysCompressMetafiles() const noexcept { return alwaysCompressMetafiles_; }
    void SetAlwaysCompressMetafiles(bool value) noexcept { alwaysCompressMetafiles_ = value; }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Doc || saveFormat == Tarnel::SaveFormat::Dot;
    }

private:
    String password_;
    bool saveRoutingSlip_ = false;
    bool savePictureBullet_ = true;
    bool alwaysCompressMetafiles_ = true;
};

}  // namespace Quiren::Tarnel::Saving
