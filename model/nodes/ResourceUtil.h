// Fetches resources carried inside the module by their dotted names.
#pragma once

#include "base/core/MemoryStream.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class ResourceUtil {
public:
    ResourceUtil() = delete;

    // A new read-only stream over the resource. The name may carry the prefix
    // "Quiren.Tarnel.Resources."; an unknown name raises an Exception "Resource '{0}' not
    // found." naming the resource as given.
    static Ref<MemoryStream> FetchResourceStream(const String& name);
};

}  // namespace Quiren::Tarnel
