// How the base layer's writers of external resources (fonts, images of XAML, SVG and fixed-layout
// HTML output) ask where to put each resource. Called once per resource before it is written; the
// callback may change the arguments.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Warnings {

class ResourceSavingArgsCore;

class IResourceSavingCallbackCore : public Object {
public:
    virtual void ResourceSaving(ResourceSavingArgsCore& args) = 0;
};

// Options that carry a resource-saving callback hand it out, or the shared null callback.
class IResourceSavingCallbackCoreProvider {
public:
    virtual ~IResourceSavingCallbackCoreProvider() = default;
    [[nodiscard]] virtual IResourceSavingCallbackCore* ResourceSavingCallbackCore() const = 0;
};

}  // namespace Quiren::Warnings
