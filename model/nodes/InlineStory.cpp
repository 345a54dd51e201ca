#include "model/nodes/InlineStory.h"

#include "base/core/Exceptions.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel {

InlineStory::InlineStory(DocumentBase* document, Ref<Tarnel::RunPr> runPr)
    : CompositeNode(document), runPr_(std::move(runPr)) {
    if (!runPr_)
        throw ArgumentNullException(u"runPr");
}

InlineStory::InlineStory(const InlineStory& other)
    : CompositeNode(other), runPr_(AttrCollection::Clone(*other.runPr_)) {}

Paragraph* InlineStory::ParentParagraph() const {
    for (CompositeNode* node = ParentNode(); node; node = node->ParentNode())
        if (node->NodeType() == NodeType::Paragraph)
            return static_cast<Paragraph*>(node);
    return nullptr;
}

Paragraph* InlineStory::FirstParagraph() const {
    return static_cast<Paragraph*>(GetChild(NodeType::Paragraph, 0, false));
}

Paragraph* InlineStory::LastParagraph() const {
    return static_cast<Paragraph*>(GetChild(NodeType::Paragraph, -1, false));
}

Font* InlineStory::Font() {
    if (!font_)
        font_.Reset(Tarnel::Font::MakeOwnedFont(this, this));
    return font_.Get();
}

void InlineStory::EnsureMinimum() {
    WordUtil::EnsureNonEmptyStory(this);
}

}  // namespace Quiren::Tarnel
