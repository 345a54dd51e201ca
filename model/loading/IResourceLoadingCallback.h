// The caller's say over external resources (images, fonts, style sheets, linked documents) that a
// loader or a field is about to fetch.
#pragma once

#include "base/core/Object.h"
#include "model/loading/ResourceLoadingAction.h"

namespace Quiren::Tarnel::Loading {

class ResourceLoadingArgs;

class IResourceLoadingCallback : public Object {
public:
    // The callback may change the arguments' URI and supply the data itself.
    virtual ResourceLoadingAction ResourceLoading(ResourceLoadingArgs& args) = 0;
    // The form callers holding a possibly null pointer use (the binding among them): null raises
    // ArgumentNullException naming "args".
    ResourceLoadingAction ResourceLoading(ResourceLoadingArgs* args);
};

}  // namespace Quiren::Tarnel::Loading
