// The ten PANOSE classification bytes of a font.
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren {

// Keeps the array it is given (not a copy).
class FontPanose : public Object {
public:
    static constexpr int32_t kLength = 10;

    explicit FontPanose(ByteArray values) : values_(std::move(values)) {}
    [[nodiscard]] const ByteArray& Values() const noexcept { return values_; }

private:
    ByteArray values_;
};

}  // namespace Quiren
