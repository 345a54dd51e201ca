// Story type names and classes (WordUtil maps separator and header and footer types), the effective length of
// tables by header and footer type, and the stack of story types that walkers keep while they enter and leave
// stories.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/String.h"
#include "model/formatting/EffectiveArrayLength.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class StoryTypeHelper {
public:
    StoryTypeHelper() = delete;

    // The name in capitals ("MAINTEXT"); a value outside 0-17 raises ArgumentOutOfRangeException
    // whose parameter name carries the explanation.
    [[nodiscard]] static String ToUpperString(StoryType storyType);
    [[nodiscard]] static bool IsFootnoteEndnoteCommentStory(StoryType storyType) noexcept {
        return storyType == StoryType::Footnotes || storyType == StoryType::Endnotes ||
               storyType == StoryType::Comments;
    }
    [[nodiscard]] static bool IsHeader(StoryType storyType) noexcept {
        return storyType == StoryType::EvenPagesHeader || storyType == StoryType::PrimaryHeader ||
               storyType == StoryType::FirstPageHeader;
    }
    [[nodiscard]] static bool IsFooter(StoryType storyType) noexcept {
        return storyType == StoryType::EvenPagesFooter || storyType == StoryType::PrimaryFooter ||
               storyType == StoryType::FirstPageFooter;
    }
};

// Tables indexed by header and footer type have this length.
using HeaderFooterTypeAOTHelper = EffectiveArrayLength<HeaderFooterType>;

class StoryTypeStack {
public:
    void Push(StoryType storyType);
    // `storyType` is the type being left.
    void Pop(StoryType storyType);
    // The innermost story type; None when the stack is empty.
    [[nodiscard]] StoryType Current() const noexcept {
        return stack_.empty() ? StoryType::None : stack_.back();
    }
    [[nodiscard]] bool IsInHeader() const noexcept { return isInHeader_; }
    [[nodiscard]] bool IsInFooter() const noexcept { return isInFooter_; }
    [[nodiscard]] bool IsInHeaderOrFooter() const noexcept { return isInHeader_ || isInFooter_; }

private:
    void Update(StoryType storyType, bool entering) noexcept;

    std::vector<StoryType> stack_;
    bool isInHeader_ = false;
    bool isInFooter_ = false;
};

}  // namespace Quiren::Tarnel
