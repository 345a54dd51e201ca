#include "model/tables/TableCollection.h"

#include "model/nodes/InlineStory.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

// Declared with the stories, which know tables only by name.
Tables::TableCollection* Story::Tables() {
    if (!tables_)
        tables_.Reset(new Tables::TableCollection(this, this));
    return static_cast<Tables::TableCollection*>(tables_.Get());
}

Tables::TableCollection* InlineStory::Tables() {
    if (!tables_)
        tables_.Reset(new Tables::TableCollection(this, this));
    return static_cast<Tables::TableCollection*>(tables_.Get());
}

}  // namespace Quiren::Tarnel
