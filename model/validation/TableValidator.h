// Keeps the tables of a document within what the output format can hold, and undoes its
// temporary changes after the save.
// FIXME: a stand-in that changes nothing yet; the row, cell and width limits grow here.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/validation/DocumentValidatorActions.h"

namespace Quiren::Tarnel {

class SaveInfo;

class TableValidator final {
public:
    TableValidator(DocumentValidatorActions actions, SaveInfo& saveInfo) noexcept
        : actions_(actions), saveInfo_(saveInfo) {}

    VisitorAction VisitTableStart(Tables::Table& table);
    VisitorAction VisitTableEnd(Tables::Table& table);
    VisitorAction VisitRowStart(Tables::Row& row);
    VisitorAction VisitRowEnd(Tables::Row& row);
    VisitorAction VisitCellStart(Tables::Cell& cell);

    // Drops the row attributes no format can hold; also run after a load.
    static void RemoveInvalidAttributes(Tables::Row& row);

    // Undoes the temporary changes of the pass.
    void Revert();

private:
    [[maybe_unused]] DocumentValidatorActions actions_;
    [[maybe_unused]] SaveInfo& saveInfo_;
};

}  // namespace Quiren::Tarnel
