// The fixed-page writers' copy of the public outline options for one save: which headings and
// bookmarks enter the document outline and how deep it opens. Level 0 keeps an entry out.
#pragma once

#include <cstdint>

#include "base/collections/SortedStringListGeneric.h"
#include "base/core/Object.h"

namespace Quiren::Rendering::Common {

class OutlineOptionsCore : public Object {
public:
    OutlineOptionsCore() noexcept = default;

    [[nodiscard]] int32_t HeadingsOutlineLevels() const noexcept { return headingsOutlineLevels_; }
    void SetHeadingsOutlineLevels(int32_t value) noexcept { headingsOutlineLevels_ = value; }
    [[nodiscard]] int32_t ExpandedOutlineLevels() const noexcept { return expandedOutlineLevels_; }
    void SetExpandedOutlineLevels(int32_t value) noexcept { expandedOutlineLevels_ = value; }
    [[nodiscard]] int32_t DefaultBookmarksOutlineLevel() const noexcept {
        return defaultBookmarksOutlineLevel_;
    }
    void SetDefaultBookmarksOutlineLevel(int32_t value) noexcept { defaultBookmarksOutlineLevel_ = value; }
    [[nodiscard]] bool CreateMissingOutlineLevels() const noexcept { return createMissingOutlineLevels_; }
    void SetCreateMissingOutlineLevels(bool value) noexcept { createMissingOutlineLevels_ = value; }
    // Bookmark name to level, in name order, names compared without regard to case.
    [[nodiscard]] Collections::Generic::SortedStringListGeneric<int32_t>& BookmarksOutlineLevels() noexcept {
        return bookmarksOutlineLevels_;
    }
    [[nodiscard]] const Collections::Generic::SortedStringListGeneric<int32_t>& BookmarksOutlineLevels()
        const noexcept {
        return bookmarksOutlineLevels_;
    }

private:
    int32_t headingsOutlineLevels_ = 0;
    int32_t expandedOutlineLevels_ = 0;
    int32_t defaultBookmarksOutlineLevel_ = 0;
    bool createMissingOutlineLevels_ = false;
    Collections::Generic::SortedStringListGeneric<int32_t> bookmarksOutlineLevels_{false};
};

}  // namespace Quiren::Rendering::Common
