#include "model/nodes/Story.h"

#include <vector>

#include "model/nodes/NodeTreeWalk.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/ParagraphCollection.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

namespace {

// The section break character alone.
constexpr std::u16string_view kSectionBreak = u"\f";

// Removes every node of the type below `top`, collected in one walk first.
void RemoveDescendants(CompositeNode* top, NodeType nodeType) {
    std::vector<Ref<Node>> found;
    for (Node* node = Detail::NextInSubtree(top, top, true); node;) {
        const bool match = node->NodeType() == nodeType;
        if (match)
            found.emplace_back(node);
        node = Detail::NextInSubtree(node, top, !match);
    }
    for (const Ref<Node>& node : found)
        node->Remove();
}

}  // namespace

ParagraphCollection* Story::Paragraphs() {
    if (!paragraphs_)
        paragraphs_.Reset(new ParagraphCollection(this, this));
    return static_cast<ParagraphCollection*>(paragraphs_.Get());
}

Paragraph* Story::FirstParagraph() const {
    return static_cast<Paragraph*>(GetChild(NodeType::Paragraph, 0, false));
}

Paragraph* Story::LastParagraph() const {
    return static_cast<Paragraph*>(GetChild(NodeType::Paragraph, -1, false));
}

bool Story::IsSectionBreak() const {
    Node* first = FirstChild();
    return first && first == LastChild() && first->GetText() == String(kSectionBreak);
}

void Story::DeleteShapes() {
    RemoveDescendants(this, NodeType::GroupShape);
    RemoveDescendants(this, NodeType::Shape);
}

Paragraph* Story::AppendParagraph(const String& text) {
    Paragraph* paragraph = AppendChild(MakeRef<Paragraph>(Document()));
    if (!String::IsNullOrEmpty(text))
        paragraph->AppendChild(MakeRef<Run>(Document(), text));
    return paragraph;
}

}  // namespace Quiren::Tarnel
