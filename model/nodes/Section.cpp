#include "model/nodes/Section.h"

#include "model/formatting/LocaleDefaults.h"
#include "model/nodes/Story.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel {

// Declared with the locale defaults, below the paper table of the word utilities.
::Quiren::Drawing::Size LocaleDefaults::GetPageSize(int32_t lcid) {
    return WordUtil::PaperSizeToSize(GetPaperSize(lcid));
}

bool Section::CanInsert(const Node* newChild) const {
    Tarnel::NodeType t = newChild->NodeType();
    if (t != NodeType::Body && t != NodeType::HeaderFooter)
        return false;
    Tarnel::StoryType storyType = static_cast<const Story*>(newChild)->StoryType();
    for (Node* child = FirstChild(); child; child = child->NextSibling()) {
        auto* story = dynamic_cast<const Story*>(child);
        if (story && story->StoryType() == storyType)
            return false;
    }
    return true;
}

}  // namespace Quiren::Tarnel
