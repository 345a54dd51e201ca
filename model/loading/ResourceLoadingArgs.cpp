#include "model/loading/ResourceLoadingArgs.h"

namespace Quiren::Tarnel::Loading {

ResourceLoadingArgs::ResourceLoadingArgs(const ResourceLoadingArgs& other)
    : Object(),
      uri_(other.uri_),
      originalUri_(other.originalUri_),
      resourceType_(other.resourceType_),
      data_(other.data_.Clone()) {}

}  // namespace Quiren::Tarnel::Loading
