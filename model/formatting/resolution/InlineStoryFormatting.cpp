// The members of inline stories that resolve run formatting, declared with the inline story.
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/InlineStory.h"

namespace Quiren::Tarnel {

AttrValue InlineStory::FetchInheritedRunAttr(int32_t key) const {
    return InlineHelper::FetchInheritedAttr(Document(), ParentParagraph(), *RunPr(), key);
}

Ref<RunPr> InlineStory::GetExpandedRunPr(int32_t flags) const {
    return InlineHelper::GetExpandedRunPr(*this, *RunPr(), flags);
}

}  // namespace Quiren::Tarnel
