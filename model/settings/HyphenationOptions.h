// The document's automatic hyphenation settings. The public setters check their ranges; readers
// store what the file holds through the `...Safe` setters.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Settings {

class HyphenationOptions final : public Object {
public:
    // The ranges the public setters accept.
    static constexpr int32_t kMaxConsecutiveHyphenLimit = 32767;
    static constexpr int32_t kMinHyphenationZone = 1;
    static constexpr int32_t kMaxHyphenationZone = 31680;  // 22 inches in twips

    [[nodiscard]] bool AutoHyphenation() const noexcept { return autoHyphenation_; }
    void SetAutoHyphenation(bool value) noexcept { autoHyphenation_ = value; }
    [[nodiscard]] bool HyphenateCaps() const noexcept { return hyphenateCaps_; }
    void SetHyphenateCaps(bool value) noexcept { hyphenateCaps_ = value; }
    // 0 means no limit. Outside 0..32767 raises the argument-out-of-range error naming "value".
    [[nodiscard]] int32_t ConsecutiveHyphenLimit() const noexcept { return consecutiveHyphenLimit_; }
    void SetConsecutiveHyphenLimit(int32_t value);
    void SetConsecutiveHyphenLimitSafe(int32_t value) noexcept { consecutiveHyphenLimit_ = value; }
    // In twips. Outside 1..31680 raises the argument-out-of-range error naming "value".
    [[nodiscard]] int32_t HyphenationZone() const noexcept { return hyphenationZone_; }
    void SetHyphenationZone(int32_t value);
    void SetHyphenationZoneSafe(int32_t value) noexcept { hyphenationZone_ = value; }

    [[nodiscard]] Ref<HyphenationOptions> Clone() const;

private:
    bool autoHyphenation_ = false;
    bool hyphenateCaps_ = true;
    int32_t consecutiveHyphenLimit_ = 0;
    int32_t hyphenationZone_ = 360;
};

}  // namespace Quiren::Tarnel::Settings
