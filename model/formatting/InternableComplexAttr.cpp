#include "model/formatting/InternableComplexAttr.h"

#include "base/core/Exceptions.h"
#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel {

void InternableComplexAttr::CheckNotFrozen() const {
    if (IsImmortal())
        throw InvalidOperationException();
}

void InternableComplexAttr::NotifyChanging() {
    CheckNotFrozen();
    if (!owner_)
        return;
    owner_->BeforeChange();
    Detach();
}

}  // namespace Quiren::Tarnel
