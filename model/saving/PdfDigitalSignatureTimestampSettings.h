// The time-stamp server a PDF signature is stamped by, and how long the save waits for it.
#pragma once

#include <utility>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/core/TimeSpan.h"

namespace Quiren::Tarnel::Saving {

class PdfDigitalSignatureTimestampSettings : public Object {
public:
    // How long a save waits for the server when no time-out is given: long enough for a slow
    // server, short enough that a dead one does not hang the save.
    static constexpr int64_t kDefaultTimeoutSeconds = 100;

    PdfDigitalSignatureTimestampSettings() noexcept = default;
    PdfDigitalSignatureTimestampSettings(String serverUrl, String userName, String password)
        : serverUrl_(std::move(serverUrl)), userName_(std::move(userName)), password_(std::move(password)) {}
    PdfDigitalSignatureTimestampSettings(String serverUrl, String userName, String password, TimeSpan timeout)
        : PdfDigitalSignatureTimestampSettings(std::move(serverUrl), std::move(userName),
                                               std::move(password)) {
        timeout_ = timeout;
    }

    [[nodiscard]] const String& ServerUrl() const noexcept { return serverUrl_; }
    void SetServerUrl(String value) noexcept { serverUrl_ = std::move(value); }
    [[nodiscard]] const String& UserName() const noexcept { return userName_; }
    void SetUserName(String value) noexcept { userName_ = std::move(value); }
    [[nodiscard]] const String& Password() const noexcept { return password_; }
    void SetPassword(String value) noexcept { password_ = std::move(value); }
    [[nodiscard]] TimeSpan Timeout() const noexcept { return timeout_; }
    void SetTimeout(TimeSpan value) noexcept { timeout_ = value; }

private:
    String serverUrl_;
    String userName_;
    String password_;
    TimeSpan timeout_ = TimeSpan::FromSeconds(static_cast<double>(kDefaultTimeoutSeconds));
};

}  // namespace Quiren::Tarnel::Saving
