// Which formatting differences joining runs overlooks: character spacing, attributes that do not
// show for the runs' text, and small differences of colour, spacing and size.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class JoinRunsOptions : public Object {
public:
    JoinRunsOptions() noexcept = default;

    [[nodiscard]] bool IgnoreSpacing() const noexcept { return ignoreSpacing_; }
    void SetIgnoreSpacing(bool value) noexcept { ignoreSpacing_ = value; }
    [[nodiscard]] bool IgnoreRedundant() const noexcept { return ignoreRedundant_; }
    void SetIgnoreRedundant(bool value) noexcept { ignoreRedundant_ = value; }
    [[nodiscard]] bool IgnoreInsignificant() const noexcept { return ignoreInsignificant_; }
    void SetIgnoreInsignificant(bool value) noexcept { ignoreInsignificant_ = value; }

private:
    bool ignoreSpacing_ = false;
    bool ignoreRedundant_ = false;
    bool ignoreInsignificant_ = false;
};

}  // namespace Quiren::Tarnel
