// How an editing application presents one built-in style that the document may not define yet:
// locked, shown in the quick-style gallery, hidden, its sort priority, unhidden once used.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/styles/StyleIdentifier.h"

namespace Quiren::Tarnel {

class LatentStyle : public Object {
public:
    // ArgumentOutOfRangeException ("styleIdentifier") for User: an entry describes a built-in style.
    LatentStyle(Tarnel::StyleIdentifier styleIdentifier, bool locked, bool quickStyle, bool semiHidden,
                int32_t priority, bool unhideWhenUsed);

    [[nodiscard]] Tarnel::StyleIdentifier StyleIdentifier() const noexcept { return styleIdentifier_; }
    [[nodiscard]] int32_t UIPriority() const noexcept { return priority_; }
    [[nodiscard]] bool Locked() const noexcept { return locked_; }
    [[nodiscard]] bool QuickStyle() const noexcept { return quickStyle_; }
    void SetQuickStyle(bool value) noexcept { quickStyle_ = value; }
    [[nodiscard]] bool SemiHidden() const noexcept { return semiHidden_; }
    void SetSemiHidden(bool value) noexcept { semiHidden_ = value; }
    [[nodiscard]] bool UnhideWhenUsed() const noexcept { return unhideWhenUsed_; }
    void SetUnhideWhenUsed(bool value) noexcept { unhideWhenUsed_ = value; }

    [[nodiscard]] Ref<LatentStyle> Clone() const {
        return MakeRef<LatentStyle>(styleIdentifier_, locked_, quickStyle_, semiHidden_, priority_,
                                    unhideWhenUsed_);
    }
    // Compares the presentation only: the identifier plays no part.
    [[nodiscard]] bool Equals(const Object* other) const override;
    [[nodiscard]] int32_t GetHashCode() const override;

private:
    Tarnel::StyleIdentifier styleIdentifier_;
    int32_t priority_;
    bool locked_;
    bool quickStyle_;
    bool semiHidden_;
    bool unhideWhenUsed_;
};

}  // namespace Quiren::Tarnel
