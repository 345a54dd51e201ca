#include "model/nodes/StoryTypeHelper.h"

#include <array>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

namespace {

constexpr std::array<std::u16string_view, 18> kUpperNames = {
    u"NONE",
    u"MAINTEXT",
    u"FOOTNOTES",
    u"ENDNOTES",
    u"COMMENTS",
    u"TEXTBOX",
    u"EVENPAGESHEADER",
    u"PRIMARYHEADER",
    u"EVENPAGESFOOTER",
    u"PRIMARYFOOTER",
    u"FIRSTPAGEHEADER",
    u"FIRSTPAGEFOOTER",
    u"FOOTNOTESEPARATOR",
    u"FOOTNOTECONTINUATIONSEPARATOR",
    u"FOOTNOTECONTINUATIONNOTICE",
    u"ENDNOTESEPARATOR",
    u"ENDNOTECONTINUATIONSEPARATOR",
    u"ENDNOTECONTINUATIONNOTICE",
};

}  // namespace

String StoryTypeHelper::ToUpperString(StoryType storyType) {
    const auto index = static_cast<int32_t>(storyType);
    if (index < 0 || index >= static_cast<int32_t>(kUpperNames.size()))
        throw ArgumentOutOfRangeException(
            u"Unknown StoryType value, please update StoryTypeEnum.ToUpperString().");
    return String(kUpperNames[static_cast<size_t>(index)]);
}

void StoryTypeStack::Push(StoryType storyType) {
    stack_.push_back(storyType);
    Update(storyType, true);
}

void StoryTypeStack::Pop(StoryType storyType) {
    if (!stack_.empty())
        stack_.pop_back();
    Update(storyType, false);
}

void StoryTypeStack::Update(StoryType storyType, bool entering) noexcept {
    if (entering != isInHeader_ && StoryTypeHelper::IsHeader(storyType)) {
        isInHeader_ = entering;
        return;
    }
    if (entering != isInFooter_ && StoryTypeHelper::IsFooter(storyType))
        isInFooter_ = entering;
}

}  // namespace Quiren::Tarnel
