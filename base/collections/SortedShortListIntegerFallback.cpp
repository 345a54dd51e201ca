#include "base/collections/SortedShortListIntegerFallback.h"

namespace Quiren::Collections {

// The object-valued list is instantiated once here so that every attribute collection shares its code.
template class SortedShortListIntegerFallbackT<Ref<Object>>;

}  // namespace Quiren::Collections
