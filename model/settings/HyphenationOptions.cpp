#include "model/settings/HyphenationOptions.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

void HyphenationOptions::SetConsecutiveHyphenLimit(int32_t value) {
    if (value < 0 || value > kMaxConsecutiveHyphenLimit)
        throw ArgumentOutOfRangeException(u"value");
    consecutiveHyphenLimit_ = value;
}

void HyphenationOptions::SetHyphenationZone(int32_t value) {
    if (value < kMinHyphenationZone || value > kMaxHyphenationZone)
        throw ArgumentOutOfRangeException(u"value");
    hyphenationZone_ = value;
}

Ref<HyphenationOptions> HyphenationOptions::Clone() const {
    auto copy = MakeRef<HyphenationOptions>();
    copy->autoHyphenation_ = autoHyphenation_;
    copy->hyphenateCaps_ = hyphenateCaps_;
    copy->consecutiveHyphenLimit_ = consecutiveHyphenLimit_;
    copy->hyphenationZone_ = hyphenationZone_;
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
