// Lets the base layer, which reports warnings by kind and source codes, report them to a caller's
// warning callback: the codes become the public warning type and source.
#pragma once

#include "base/util/IWarningCallbackCore.h"
#include "model/warnings/IWarningCallback.h"

namespace Quiren::Tarnel {

class WarningCallbackCoreAdapter final : public Warnings::IWarningCallbackCore {
public:
    // Without a callback every warning is dropped.
    explicit WarningCallbackCoreAdapter(Ref<IWarningCallback> callback) noexcept
        : callback_(std::move(callback)) {}

    // Warnings::IWarningCallbackCore:
    void Warn(int32_t kindCode, int32_t sourceCode, const String& description) override;
    // Formats only when there is a callback to tell.
    void Warn(int32_t kindCode, int32_t sourceCode, const String& format, const FormatArg& argument) override;

private:
    Ref<IWarningCallback> callback_;
};

}  // namespace Quiren::Tarnel
