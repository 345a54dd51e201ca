// The do-nothing warning callback: one shared, stateless, immortal instance.
#pragma once

#include "base/util/IWarningCallbackCore.h"

namespace Quiren::Warnings {

class NullWarningCallbackCore final : public IWarningCallbackCore {
public:
    [[nodiscard]] static NullWarningCallbackCore* Instance();

    // IWarningCallbackCore:
    void Warn(int32_t, int32_t, const String&) override {}
    void Warn(int32_t, int32_t, const String&, const FormatArg&) override {}

private:
    NullWarningCallbackCore() = default;
};

}  // namespace Quiren::Warnings
