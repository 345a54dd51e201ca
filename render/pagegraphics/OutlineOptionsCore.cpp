#include "render/pagegraphics/OutlineOptionsCore.h"

#include "model/saving/OutlineOptions.h"

namespace Quiren::Tarnel::Saving {

// Declared with the public options, which sit below the page graphics.
Ref<::Quiren::Rendering::Common::OutlineOptionsCore> OutlineOptions::ToCore() const {
    auto core = MakeRef<::Quiren::Rendering::Common::OutlineOptionsCore>();
    core->SetHeadingsOutlineLevels(headingsOutlineLevels_);
    core->SetExpandedOutlineLevels(expandedOutlineLevels_);
    core->SetDefaultBookmarksOutlineLevel(defaultBookmarksOutlineLevel_);
    core->SetCreateMissingOutlineLevels(createMissingOutlineLevels_);
    const BookmarksOutlineLevelCollection& levels = *bookmarksOutlineLevels_;
    for (int32_t i = 0; i < levels.Count(); ++i)
        core->BookmarksOutlineLevels().Add(levels.Name(i), levels.Item(i));
    return core;
}

}  // namespace Quiren::Tarnel::Saving
