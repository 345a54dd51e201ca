#include "model/formatting/InternableComplexAttr.h"

#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel {

void InternableComplexAttr::NotifyChanging() {
    if (!owner_)
        return;
    owner_->BeforeChange();
    Detach();
}

}  // namespace Quiren::Tarnel
