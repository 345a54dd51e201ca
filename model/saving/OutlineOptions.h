// How a PDF or XPS save builds its document outline: from headings up to a level, from bookmarks,
// and how far entries start expanded. Levels run 0-9.
#pragma once

#include <cstdint>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "model/saving/BookmarksOutlineLevelCollection.h"

namespace Quiren::Rendering::Common {
class OutlineOptionsCore;
}

namespace Quiren::Tarnel::Saving {

class OutlineOptions : public Object {
public:
    // 0-9; another value raises ArgumentOutOfRangeException naming "value".
    [[nodiscard]] int32_t HeadingsOutlineLevels() const noexcept { return headingsOutlineLevels_; }
    void SetHeadingsOutlineLevels(int32_t value) { headingsOutlineLevels_ = Checked(value); }
    [[nodiscard]] int32_t ExpandedOutlineLevels() const noexcept { return expandedOutlineLevels_; }
    void SetExpandedOutlineLevels(int32_t value) { expandedOutlineLevels_ = Checked(value); }
    [[nodiscard]] int32_t DefaultBookmarksOutlineLevel() const noexcept {
        return defaultBookmarksOutlineLevel_;
    }
    void SetDefaultBookmarksOutlineLevel(int32_t value) { defaultBookmarksOutlineLevel_ = Checked(value); }
    // Owned by the options, never null.
    [[nodiscard]] BookmarksOutlineLevelCollection* BookmarksOutlineLevels() const noexcept {
        return bookmarksOutlineLevels_.Get();
    }
    [[nodiscard]] bool CreateMissingOutlineLevels() const noexcept { return createMissingOutlineLevels_; }
    void SetCreateMissingOutlineLevels(bool value) noexcept { createMissingOutlineLevels_ = value; }
    [[nodiscard]] bool CreateOutlinesForHeadingsInTables() const noexcept { return outlinesInTables_; }
    void SetCreateOutlinesForHeadingsInTables(bool value) noexcept { outlinesInTables_ = value; }

    // A copy of these options (levels and bookmark levels) for one save. Defined with the page
    // graphics.
    [[nodiscard]] Ref<::Quiren::Rendering::Common::OutlineOptionsCore> ToCore() const;

    // Outline levels run 0 (none) to 9, the deepest heading level.
    static constexpr int32_t kMaxLevel = 9;

private:
    static int32_t Checked(int32_t value) {
        if (value < 0 || value > kMaxLevel)
            throw ArgumentOutOfRangeException(u"value");
        return value;
    }

    int32_t headingsOutlineLevels_ = 0;
    int32_t expandedOutlineLevels_ = 0;
    int32_t defaultBookmarksOutlineLevel_ = 0;
    Ref<BookmarksOutlineLevelCollection> bookmarksOutlineLevels_ = MakeRef<BookmarksOutlineLevelCollection>();
    bool createMissingOutlineLevels_ = false;
    bool outlinesInTables_ = false;
};

}  // namespace Quiren::Tarnel::Saving
