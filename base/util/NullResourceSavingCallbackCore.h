// The do-nothing resource-saving callback: one shared, stateless, immortal instance that leaves
// the arguments as they came.
#pragma once

#include "base/util/IResourceSavingCallbackCore.h"

namespace Quiren::Warnings {

class NullResourceSavingCallbackCore final : public IResourceSavingCallbackCore {
public:
    [[nodiscard]] static NullResourceSavingCallbackCore* Instance();

    // IResourceSavingCallbackCore:
    void ResourceSaving(ResourceSavingArgsCore&) override {}

private:
    NullResourceSavingCallbackCore() = default;
};

}  // namespace Quiren::Warnings
