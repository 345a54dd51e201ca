#include "model/styles/LatentStyle.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

LatentStyle::LatentStyle(Tarnel::StyleIdentifier styleIdentifier, bool locked, bool quickStyle,
                         bool semiHidden, int32_t priority, bool unhideWhenUsed)
    : styleIdentifier_(styleIdentifier),
      priority_(priority),
      locked_(locked),
      quickStyle_(quickStyle),
      semiHidden_(semiHidden),
      unhideWhenUsed_(unhideWhenUsed) {
    if (styleIdentifier == Tarnel::StyleIdentifier::User)
        throw ArgumentOutOfRangeException(u"styleIdentifier");
}

bool LatentStyle::Equals(const Object* other) const {
    const auto* that = dynamic_cast<const LatentStyle*>(other);
    return that && locked_ == that->locked_ && quickStyle_ == that->quickStyle_ &&
           semiHidden_ == that->semiHidden_ && priority_ == that->priority_ &&
           unhideWhenUsed_ == that->unhideWhenUsed_;
}

int32_t LatentStyle::GetHashCode() const {
    uint32_t h = static_cast<uint32_t>(priority_);
    for (bool flag : {locked_, quickStyle_, semiHidden_, unhideWhenUsed_})
        h = (h * 397u) ^ static_cast<uint32_t>(flag);
    return static_cast<int32_t>(h);
}

}  // namespace Quiren::Tarnel
