#include "model/nodes/DocumentVisitor.h"

#include "model/nodes/AbsolutePositionTab.h"

namespace Quiren::Tarnel {

VisitorAction DocumentVisitor::VisitAbsolutePositionTab(AbsolutePositionTab* node) {
    return VisitSpecialChar(node);
}

}  // namespace Quiren::Tarnel
