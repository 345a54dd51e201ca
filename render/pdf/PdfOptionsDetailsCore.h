// The PDF writer's own copies of the downsampling, encryption and signature settings of one save.
//
// FIXME: the signature's certificate joins when the signing subsystem lands.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/core/TimeSpan.h"
#include "model/saving/DownsampleOptions.h"
#include "model/saving/PdfDigitalSignatureDetails.h"

namespace Quiren::Rendering::Pdf {

// The writer's twin of the public downsampling options: same values, same checks; each save takes
// its own copy.
using DownsampleOptionsCore = Tarnel::Saving::DownsampleOptions;

class PdfEncryptionDetailsCore : public Object {
public:
    // Either password may be empty; `permissions` are the PDF permission bits.
    PdfEncryptionDetailsCore(String userPassword, String ownerPassword, int32_t permissions) noexcept
        : userPassword_(std::move(userPassword)),
          ownerPassword_(std::move(ownerPassword)),
          permissions_(permissions) {}

    [[nodiscard]] const String& UserPassword() const noexcept { return userPassword_; }
    [[nodiscard]] const String& OwnerPassword() const noexcept { return ownerPassword_; }
    [[nodiscard]] int32_t Permissions() const noexcept { return permissions_; }
    void SetPermissions(int32_t value) noexcept { permissions_ = value; }

private:
    String userPassword_;
    String ownerPassword_;
    int32_t permissions_;
};

class PdfDigitalSignatureTimestampSettingsCore : public Object {
public:
    PdfDigitalSignatureTimestampSettingsCore(String serverUrl, String userName, String password,
                                             TimeSpan timeout) noexcept
        : serverUrl_(std::move(serverUrl)),
          userName_(std::move(userName)),
          password_(std::move(password)),
          timeout_(timeout) {}

    [[nodiscard]] const String& ServerUrl() const noexcept { return serverUrl_; }
    [[nodiscard]] const String& UserName() const noexcept { return userName_; }
    [[nodiscard]] const String& Password() const noexcept { return password_; }
    [[nodiscard]] TimeSpan Timeout() const noexcept { return timeout_; }

private:
    String serverUrl_;
    String userName_;
    String password_;
    TimeSpan timeout_;
};

class PdfDigitalSignatureDetailsCore : public Object {
public:
    PdfDigitalSignatureDetailsCore(String reason, String location, DateTime signatureDate,
                                   Tarnel::Saving::PdfDigitalSignatureHashAlgorithm hashAlgorithm,
                                   Ref<PdfDigitalSignatureTimestampSettingsCore> timestampSettings) noexcept
        : reason_(std::move(reason)),
          location_(std::move(location)),
          signatureDate_(signatureDate),
          hashAlgorithm_(hashAlgorithm),
          timestampSettings_(std::move(timestampSettings)) {}

    [[nodiscard]] const String& Reason() const noexcept { return reason_; }
    [[nodiscard]] const String& Location() const noexcept { return location_; }
    // The minimum date-time when unset.
    [[nodiscard]] DateTime SignatureDate() const noexcept { return signatureDate_; }
    [[nodiscard]] Tarnel::Saving::PdfDigitalSignatureHashAlgorithm HashAlgorithm() const noexcept {
        return hashAlgorithm_;
    }
    // Null: no time stamp.
    [[nodiscard]] PdfDigitalSignatureTimestampSettingsCore* TimestampSettings() const noexcept {
        return timestampSettings_.Get();
    }

private:
    String reason_;
    String location_;
    DateTime signatureDate_;
    Tarnel::Saving::PdfDigitalSignatureHashAlgorithm hashAlgorithm_;
    Ref<PdfDigitalSignatureTimestampSettingsCore> timestampSettings_;
};

}  // namespace Quiren::Rendering::Pdf
