#include "base/collections/ChainedDictionary.h"

namespace Quiren::Collections {

// The members with fixed types are compiled in full once here.
template class ChainedDictionary<int32_t, int32_t>;
template class ChainedDictionary<int32_t, char16_t>;
template class ChainedDictionary<int32_t, Ref<Object>>;
template class ChainedDictionary<uint8_t, uint32_t>;
template class ChainedDictionary<uint32_t, uint8_t>;
template class ChainedDictionary<String, int32_t>;
template class ChainedDictionary<String, char16_t>;
template class ChainedDictionary<String, String>;
template class ChainedDictionary<String, Ref<Object>>;
template class ChainedDictionary<Ref<Object>, int32_t>;
template class ChainedDictionary<Ref<Object>, double>;
template class ChainedDictionary<Guid, Ref<Object>>;
template class ChainedDictionary<Guid, int32_t>;

}  // namespace Quiren::Collections
