#include "model/loading/IResourceLoadingCallback.h"

#include "base/core/Exceptions.h"
#include "model/loading/ResourceLoadingArgs.h"

namespace Quiren::Tarnel::Loading {

ResourceLoadingAction IResourceLoadingCallback::ResourceLoading(ResourceLoadingArgs* args) {
    if (!args)
        throw ArgumentNullException(u"args");
    return ResourceLoading(*args);
}

}  // namespace Quiren::Tarnel::Loading
