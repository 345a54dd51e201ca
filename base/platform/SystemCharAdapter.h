// The plain IChar: one UTF-16 unit. Adapters are interned per unit (one shared, immortal object
// each), so walking a long picture creates at most one object per distinct character.
#pragma once

#include "base/platform/IString.h"

namespace Quiren::Common {

class SystemCharAdapter final : public IChar {
public:
    // The one shared adapter of the unit; safe from any thread.
    static SystemCharAdapter* Create(char16_t value);

    [[nodiscard]] char16_t Value() const noexcept { return value_; }
    [[nodiscard]] char16_t ToSystemChar() const override { return value_; }
    // New, unshared adapters.
    [[nodiscard]] Ref<IChar> ToUpper() const override;
    [[nodiscard]] Ref<IChar> ToLower() const override;

    explicit SystemCharAdapter(char16_t value) noexcept : value_(value) {}

private:
    char16_t value_;
};

}  // namespace Quiren::Common
