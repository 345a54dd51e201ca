#include "model/settings/RsidTable.h"

#include <algorithm>
#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

void RsidTable::Add(std::optional<int32_t> rsid) {
    if (!rsid || *rsid == 0 || *rsid == std::numeric_limits<int32_t>::min())
        return;
    if (!ids_.empty() && ids_.back() >= *rsid)
        normalized_ = false;
    ids_.push_back(*rsid);
}

void RsidTable::Normalize() const {
    if (normalized_)
        return;
    std::sort(ids_.begin(), ids_.end());
    ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
    normalized_ = true;
}

int32_t RsidTable::Count() const {
    Normalize();
    return static_cast<int32_t>(ids_.size());
}

int32_t RsidTable::Item(int32_t index) const {
    Normalize();
    if (index < 0 || static_cast<size_t>(index) >= ids_.size())
        throw ArgumentOutOfRangeException(u"index");
    return ids_[static_cast<size_t>(index)];
}

void RsidTable::Clear() noexcept {
    ids_.clear();
    normalized_ = true;
}

Ref<RsidTable> RsidTable::Clone() const {
    Normalize();
    auto copy = MakeRef<RsidTable>();
    copy->ids_ = ids_;
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
