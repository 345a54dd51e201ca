// The offset-to-node table of a text index: keys are the text offsets at which node contributions
// start, strictly increasing; the value is the node that contributed the text from that offset.
// Entries hold their nodes alive.
#pragma once

#include <cstdint>

#include "base/collections/SortedIntegerListGeneric.h"
#include "base/core/Object.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class NodeIndex : public Collections::Generic::SortedIntegerListGeneric<Ref<Node>> {
public:
    // When an entry has exactly `key`, adds `delta` to its key and to every later key; otherwise
    // nothing changes. The caller keeps the keys increasing.
    void Shift(int32_t key, int32_t delta);
    // Gives the entry with exactly `key` the key `newKey` and the node `node`.
    // ArgumentOutOfRangeException ("key") when no entry has `key`; ("newKey") when `newKey` is not
    // above the previous entry's key or not below the next entry's key. Nothing changes on failure.
    void Replace(int32_t key, int32_t newKey, Node* node);
};

}  // namespace Quiren::Tarnel
