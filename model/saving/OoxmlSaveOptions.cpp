#include "model/saving/OoxmlSaveOptions.h"

#include "model/saving/DigitalSignatureDetails.h"

namespace Quiren::Tarnel::Saving {

OoxmlSaveOptions::OoxmlSaveOptions(Tarnel::SaveFormat saveFormat) : SaveOptions(saveFormat) {
    SetSaveFormat(saveFormat);
}

OoxmlSaveOptions::~OoxmlSaveOptions() = default;

void OoxmlSaveOptions::SetDigitalSignatureDetails(
    Ref<DigitalSignatures::DigitalSignatureDetails> value) noexcept {
    digitalSignatureDetails_ = std::move(value);
}

}  // namespace Quiren::Tarnel::Saving
