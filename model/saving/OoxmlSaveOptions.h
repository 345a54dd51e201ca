// Save options of the WordprocessingML package formats (DOCX, DOCM, DOTX, DOTM) and their Flat
// OPC forms.
#pragma once

#include "model/saving/CompressionLevel.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/saving/SaveOptions.h"
#include "model/saving/Zip64Mode.h"

namespace Quiren::Tarnel::DigitalSignatures {
class DigitalSignatureDetails;
}

namespace Quiren::Tarnel::Saving {

class OoxmlSaveOptions : public SaveOptions {
public:
    // A format outside 20-27 raises the family error.
    explicit OoxmlSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Docx);
    ~OoxmlSaveOptions() override;

    // Ecma376_2006 until set; setting it marks the compliance as the caller's choice.
    [[nodiscard]] OoxmlCompliance Compliance() const noexcept { return compliance_; }
    void SetCompliance(OoxmlCompliance value) noexcept {
        compliance_ = value;
        userSetCompliance_ = true;
    }
    [[nodiscard]] bool UserSetCompliance() const noexcept { return userSetCompliance_; }
    [[nodiscard]] Saving::CompressionLevel CompressionLevel() const noexcept { return compressionLevel_; }
    void SetCompressionLevel(Saving::CompressionLevel value) noexcept { compressionLevel_ = value; }
    [[nodiscard]] Saving::Zip64Mode Zip64Mode() const noexcept { return zip64Mode_; }
    void SetZip64Mode(Saving::Zip64Mode value) noexcept { zip64Mode_ = value; }
    // The package is encrypted when the password has characters.
    [[nodiscard]] const String& Password() const noexcept { return password_; }
    void SetPassword(String value) noexcept { password_ = std::move(value); }
    // Null unless the package is to be signed.
    [[nodiscard]] DigitalSignatures::DigitalSignatureDetails* DigitalSignatureDetails() const noexcept {
        return digitalSignatureDetails_.Get();
    }
    void SetDigitalSignatureDetails(Ref<DigitalSignatures::DigitalSignatureDetails> value) noexcept;
    [[nodiscard]] bool KeepLegacyControlChars() const noexcept { return keepLegacyControlChars_; }
    void SetKeepLegacyControlChars(bool value) noexcept { keepLegacyControlChars_ = value; }

    // ---- read by the package writer, not public ----
    [[nodiscard]] bool WriteExtendedIds() const noexcept { return writeExtendedIds_; }
    void SetWriteExtendedIds(bool value) noexcept { writeExtendedIds_ = value; }
    [[nodiscard]] bool SetBuiltInThemeIfNull() const noexcept { return setBuiltInThemeIfNull_; }
    void SetSetBuiltInThemeIfNull(bool value) noexcept { setBuiltInThemeIfNull_ = value; }
    [[nodiscard]] bool ConvertDmlPictureToVml() const noexcept override { return convertDmlPictureToVml_; }
    void SetConvertDmlPictureToVml(bool value) noexcept { convertDmlPictureToVml_ = value; }
    [[nodiscard]] bool WriteLatentStyles() const noexcept { return writeLatentStyles_; }
    void SetWriteLatentStyles(bool value) noexcept { writeLatentStyles_ = value; }
    [[nodiscard]] bool Write2019LatentStyle() const noexcept { return write2019LatentStyle_; }
    void SetWrite2019LatentStyle(bool value) noexcept { write2019LatentStyle_ = value; }
    [[nodiscard]] bool WriteClrSchemeMapping() const noexcept { return writeClrSchemeMapping_; }
    void SetWriteClrSchemeMapping(bool value) noexcept { writeClrSchemeMapping_ = value; }
    [[nodiscard]] bool WriteWordCountOption() const noexcept { return writeWordCountOption_; }
    void SetWriteWordCountOption(bool value) noexcept { writeWordCountOption_ = value; }
    [[nodiscard]] bool WriteDoNotTrackMovesCorrectly() const noexcept {
        return writeDoNotTrackMovesCorrectly_;
    }
    void SetWriteDoNotTrackMovesCorrectly(bool value) noexcept { writeDoNotTrackMovesCorrectly_ = value; }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat >= Tarnel::SaveFormat::Docx &&
               saveFormat <= Tarnel::SaveFormat::FlatOpcTemplateMacroEnabled;
    }

private:
    OoxmlCompliance compliance_ = OoxmlCompliance::Ecma376_2006;
    bool userSetCompliance_ = false;
    Saving::CompressionLevel compressionLevel_ = Saving::CompressionLevel::Normal;
    Saving::Zip64Mode zip64Mode_ = Saving::Zip64Mode::IfNecessary;
    String password_;
    Ref<DigitalSignatures::DigitalSignatureDetails> digitalSignatureDetails_;
    bool keepLegacyControlChars_ = false;
    bool writeExtendedIds_ = false;
    bool setBuiltInThemeIfNull_ = false;
    bool convertDmlPictureToVml_ = false;
    bool writeLatentStyles_ = true;
    bool write2019LatentStyle_ = true;
    bool writeClrSchemeMapping_ = true;
    bool writeWordCountOption_ = true;
    bool writeDoNotTrackMovesCorrectly_ = true;
};

}  // namespace Quiren::Tarnel::Saving
