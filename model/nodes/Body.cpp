#include "model/nodes/Body.h"

#include "model/nodes/Section.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel {

Section* Body::ParentSection() const {
    return As<Section>(ParentNode());
}

void Body::EnsureMinimum() {
    WordUtil::EnsureNonEmptyStory(this);
}

}  // namespace Quiren::Tarnel
