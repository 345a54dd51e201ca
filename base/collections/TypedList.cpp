#include "base/collections/TypedList.h"

namespace Quiren::Collections {

// The members with an order are compiled in full once here; the geometry lists instantiate only
// what their callers use.
template class TypedList<int32_t>;
template class TypedList<uint8_t>;
template class TypedList<int64_t>;
template class TypedList<double>;
template class TypedList<float>;

}  // namespace Quiren::Collections
