// How a PDF save signs the file: the reason and place stated in the signature, its date, the
// digest it signs with and the time-stamp server, if any.
//
// FIXME: the certificate holder joins when the signing subsystem lands; until then a PDF writer
// has nothing to sign with and these details only travel with the options.
#pragma once

#include <utility>

#include "base/core/DateTime.h"
#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/saving/PdfDigitalSignatureTimestampSettings.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_PDF_DIGITAL_SIGNATURE_HASH_ALGORITHM(X) X(Sha256, 0) X(Sha384, 1) X(Sha512, 2) X(RipeMD160, 3)
QUIREN_ENUM(PdfDigitalSignatureHashAlgorithm, QUIREN_PDF_DIGITAL_SIGNATURE_HASH_ALGORITHM)

class PdfDigitalSignatureDetails : public Object {
public:
    PdfDigitalSignatureDetails() noexcept = default;
    PdfDigitalSignatureDetails(String reason, String location, DateTime signatureDate) noexcept
        : reason_(std::move(reason)), location_(std::move(location)), signatureDate_(signatureDate) {}

    [[nodiscard]] const String& Reason() const noexcept { return reason_; }
    void SetReason(String value) noexcept { reason_ = std::move(value); }
    [[nodiscard]] const String& Location() const noexcept { return location_; }
    void SetLocation(String value) noexcept { location_ = std::move(value); }
    // The minimum date-time means "not set".
    [[nodiscard]] DateTime SignatureDate() const noexcept { return signatureDate_; }
    void SetSignatureDate(DateTime value) noexcept { signatureDate_ = value; }
    [[nodiscard]] PdfDigitalSignatureHashAlgorithm HashAlgorithm() const noexcept { return hashAlgorithm_; }
    void SetHashAlgorithm(PdfDigitalSignatureHashAlgorithm value) noexcept { hashAlgorithm_ = value; }
    // Null: no time stamp.
    [[nodiscard]] PdfDigitalSignatureTimestampSettings* TimestampSettings() const noexcept {
        return timestampSettings_.Get();
    }
    void SetTimestampSettings(Ref<PdfDigitalSignatureTimestampSettings> value) noexcept {
        timestampSettings_ = std::move(value);
    }

private:
    String reason_;
    String location_;
    DateTime signatureDate_ = DateTime::MinValue();
    PdfDigitalSignatureHashAlgorithm hashAlgorithm_ = PdfDigitalSignatureHashAlgorithm::Sha256;
    Ref<PdfDigitalSignatureTimestampSettings> timestampSettings_;
};

}  // namespace Quiren::Tarnel::Saving
