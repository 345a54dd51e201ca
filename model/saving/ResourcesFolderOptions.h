// Where the fixed-page formats that write resources beside their output (fixed XAML, SVG, fixed
// HTML) put them, the name the output refers to them by, and the caller's callback that may take
// them over. Mixed into those formats' options.
#pragma once

#include <utility>

#include "base/core/String.h"
#include "model/saving/ResourceSavingArgs.h"

namespace Quiren::Tarnel::Saving {

class ResourcesFolderOptions {
public:
    // Null until set: the writer then derives them from the output file name.
    [[nodiscard]] const String& ResourcesFolder() const noexcept { return resourcesFolder_; }
    void SetResourcesFolder(String value) noexcept { resourcesFolder_ = std::move(value); }
    [[nodiscard]] const String& ResourcesFolderAlias() const noexcept { return resourcesFolderAlias_; }
    void SetResourcesFolderAlias(String value) noexcept { resourcesFolderAlias_ = std::move(value); }
    // Null: resources are written as the writer names them.
    [[nodiscard]] IResourceSavingCallback* ResourceSavingCallback() const noexcept {
        return resourceSavingCallback_.Get();
    }
    void SetResourceSavingCallback(Ref<IResourceSavingCallback> value) noexcept {
        resourceSavingCallback_ = std::move(value);
    }

protected:
    ResourcesFolderOptions() = default;
    ~ResourcesFolderOptions() = default;

private:
    String resourcesFolder_;
    String resourcesFolderAlias_;
    Ref<IResourceSavingCallback> resourceSavingCallback_;
};

}  // namespace Quiren::Tarnel::Saving
