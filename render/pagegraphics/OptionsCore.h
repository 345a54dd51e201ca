// The base of the fixed-page writers' own option sets: where their warnings go.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/util/IWarningCallbackCore.h"
#include "base/util/NullWarningCallbackCore.h"

namespace Quiren::Rendering::Common {

class OptionsCore : public Object {
public:
    // Never null: the shared callback that drops warnings until one is set.
    [[nodiscard]] Warnings::IWarningCallbackCore* GetWarningCallback() const noexcept {
        return warningCallback_.Get();
    }
    // Null puts back the callback that drops warnings.
    void SetWarningCallback(Ref<Warnings::IWarningCallbackCore> value) {
        warningCallback_ = value ? std::move(value) : DropAll();
    }

protected:
    OptionsCore() = default;

    // The writers' JPEG quality runs 0-100; another value raises ArgumentException naming
    // "value".
    static int32_t CheckedJpegQuality(int32_t value) {
        if (value < 0 || value > 100)
            throw ArgumentException(u"value");
        return value;
    }

private:
    static Ref<Warnings::IWarningCallbackCore> DropAll() {
        return Ref<Warnings::IWarningCallbackCore>(Warnings::NullWarningCallbackCore::Instance());
    }

    Ref<Warnings::IWarningCallbackCore> warningCallback_ = DropAll();
};

}  // namespace Quiren::Rendering::Common
