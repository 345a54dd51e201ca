#include "model/validation/TableValidator.h"

namespace Quiren::Tarnel {

VisitorAction TableValidator::VisitTableStart(Tables::Table&) {
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitTableEnd(Tables::Table&) {
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitRowStart(Tables::Row&) {
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitRowEnd(Tables::Row&) {
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitCellStart(Tables::Cell&) {
    return VisitorAction::Continue;
}

void TableValidator::RemoveInvalidAttributes(Tables::Row&) {}

void TableValidator::Revert() {}

}  // namespace Quiren::Tarnel
