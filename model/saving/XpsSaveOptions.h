// Save options of XPS and OpenXPS.
#pragma once

#include "model/saving/DigitalSignatureDetails.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/OutlineOptions.h"

namespace Quiren::Rendering::Xps {
class XpsOptionsCore;
}
namespace Quiren::Tarnel {
class Document;
class IDocumentRenderingContext;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {

class XpsSaveOptions : public FixedPageSaveOptions {
public:
    // A format outside the family raises the family error.
    explicit XpsSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Xps)
        : FixedPageSaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
    }

    [[nodiscard]] bool UseBookFoldPrintingSettings() const noexcept { return useBookFold_; }
    void SetUseBookFoldPrintingSettings(bool value) noexcept { useBookFold_ = value; }
    // Owned by the options, never null.
    [[nodiscard]] Saving::OutlineOptions* OutlineOptions() const noexcept { return outlineOptions_.Get(); }
    // Null (the default): the package is not signed.
    [[nodiscard]] DigitalSignatures::DigitalSignatureDetails* DigitalSignatureDetails() const noexcept {
        return digitalSignatureDetails_.Get();
    }
    void SetDigitalSignatureDetails(Ref<DigitalSignatures::DigitalSignatureDetails> value) noexcept {
        digitalSignatureDetails_ = std::move(value);
    }

    // The XPS writer's options for saving `document`: the metafile and outline options converted,
    // OpenXPS for the OpenXps format, the JPEG quality and the document's warning callback.
    // Defined with the XPS writer.
    [[nodiscard]] Ref<::Quiren::Rendering::Xps::XpsOptionsCore> ToCore(Document& document) const;

    // FixedPageSaveOptions:
    [[nodiscard]] bool IsShapingSupported() const noexcept override { return true; }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Xps || saveFormat == Tarnel::SaveFormat::OpenXps;
    }

private:
    bool useBookFold_ = false;
    Ref<Saving::OutlineOptions> outlineOptions_ = MakeRef<Saving::OutlineOptions>();
    Ref<DigitalSignatures::DigitalSignatureDetails> digitalSignatureDetails_;
};

}  // namespace Quiren::Tarnel::Saving
