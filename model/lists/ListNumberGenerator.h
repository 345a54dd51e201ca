// The counters of one numbering area during a label walk: one state per list definition, so lists
// sharing a definition continue each other's numbers.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/core/Object.h"
#include "model/lists/ListNumberState.h"

namespace Quiren::Tarnel::Lists {

class ListNumberGenerator : public Object {
public:
    // The state of the list's definition, made on first use.
    ListNumberState* GetCurrentListNumberState(List* list);
    // The state after counting one item of `list` at `level`.
    ListNumberState* GetNextListNumberState(List* list, int32_t level);
    // Re-initialises at `level` the states last used by the list id whose definition restarts at
    // each section.
    void Restart(int32_t listId, int32_t level);

private:
    std::unordered_map<int32_t, Ref<ListNumberState>> statesByListDefId_;
};

}  // namespace Quiren::Tarnel::Lists
