#include "model/tables/RowCollection.h"

namespace Quiren::Tarnel::Tables {

bool CellCollection::HasFormatRevision() {
    for (int32_t i = 0; i < Count(); ++i)
        if (Item(i)->CellPr()->HasFormatRevision())
            return true;
    return false;
}

}  // namespace Quiren::Tarnel::Tables
