#include "model/formatting/TabStop.h"

#include "base/util/ConvertUtilCore.h"
#include "base/util/HashFold.h"

namespace Quiren::Tarnel {

TabStop::TabStop(double position, TabAlignment alignment, TabLeader leader)
    : positionTwips_(ConvertUtilCore::PointToTwip(position)), alignment_(alignment), leader_(leader) {}

Ref<TabStop> TabStop::FromTwips(int32_t positionTwips, TabAlignment alignment, TabLeader leader) {
    auto tab = MakeRef<TabStop>();
    tab->positionTwips_ = positionTwips;
    tab->alignment_ = alignment;
    tab->leader_ = leader;
    return tab;
}

Ref<TabStop> TabStop::CreateLegacyTabStop(double position, int32_t trailingCharacter) {
    auto tab = MakeRef<TabStop>(position, TabAlignment::List, TabLeader::None);
    tab->isLegacyTab_ = true;
    tab->legacyListTrailingCharacter_ = trailingCharacter;
    return tab;
}

Ref<TabStop> TabStop::Clone() const {
    auto tab = MakeRef<TabStop>();
    tab->positionTwips_ = positionTwips_;
    tab->alignment_ = alignment_;
    tab->leader_ = leader_;
    tab->toleranceTwips_ = toleranceTwips_;
    tab->legacyListTrailingCharacter_ = legacyListTrailingCharacter_;
    tab->isLegacyTab_ = isLegacyTab_;
    tab->undocumented40_ = undocumented40_;
    return tab;
}

bool TabStop::Equals(const TabStop* other) const noexcept {
    return other != nullptr && other->positionTwips_ == positionTwips_ && other->alignment_ == alignment_ &&
           other->leader_ == leader_ && other->toleranceTwips_ == toleranceTwips_ &&
           other->undocumented40_ == undocumented40_;
}

int32_t TabStop::GetHashCode() const {
    return HashFold({positionTwips_, static_cast<int32_t>(alignment_), static_cast<int32_t>(leader_),
                     toleranceTwips_, undocumented40_ ? 1 : 0});
}

}  // namespace Quiren::Tarnel
