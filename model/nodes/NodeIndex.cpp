#include "model/nodes/NodeIndex.h"

namespace Quiren::Tarnel {

void NodeIndex::Shift(int32_t key, int32_t delta) {
    int32_t index = IndexOfKey(key);
    if (index < 0)
        return;
    // The key array is the list's own storage (see SortedIntegerListGeneric).
    int32_t* keys = Keys().Data();
    for (int32_t i = index; i < Count(); ++i)
        keys[i] += delta;
}

void NodeIndex::Replace(int32_t key, int32_t newKey, Node* node) {
    int32_t index = IndexOfKey(key);
    if (index < 0)
        throw ArgumentOutOfRangeException(u"key");
    int32_t* keys = Keys().Data();
    if ((index > 0 && newKey <= keys[index - 1]) || (index + 1 < Count() && newKey >= keys[index + 1]))
        throw ArgumentOutOfRangeException(u"newKey");
    keys[index] = newKey;
    Values().Data()[index] = Ref<Node>(node);
}

}  // namespace Quiren::Tarnel
