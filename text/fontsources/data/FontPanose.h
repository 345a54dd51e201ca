// The ten PANOSE classification bytes of a font, family kind first.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren {

// Keeps the array it is given (not a copy) when it has ten bytes; anything else, null included,
// becomes ten zero bytes.
class FontPanose : public Object {
public:
    static constexpr int32_t kLength = 10;

    explicit FontPanose(ByteArray values)
        : values_(!values.IsNull() && values.Length() == kLength ? std::move(values) : ByteArray(kLength)) {}
    [[nodiscard]] const ByteArray& Values() const noexcept { return values_; }
    [[nodiscard]] uint8_t operator[](int32_t index) const { return values_[index]; }

    // Object:
    bool Equals(const Object* other) const override {
        const auto* panose = dynamic_cast<const FontPanose*>(other);
        if (panose == nullptr)
            return false;
        for (int32_t i = 0; i < kLength; ++i)
            if (values_[i] != panose->values_[i])
                return false;
        return true;
    }
    int32_t GetHashCode() const override {
        uint32_t h = 0;
        for (int32_t i = 0; i < kLength; ++i)
            h = (h * 397u) ^ values_[i];
        return static_cast<int32_t>(h);
    }

private:
    ByteArray values_;
};

}  // namespace Quiren
