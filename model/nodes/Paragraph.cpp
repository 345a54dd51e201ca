#include "model/nodes/Paragraph.h"

#include "model/nodes/NodeUtil.h"
#include "model/nodes/RunCollection.h"

namespace Quiren::Tarnel {

Paragraph::Paragraph(DocumentBase* document) noexcept : CompositeNodeOf(document) {}

Paragraph::Paragraph(const Paragraph& other) noexcept : CompositeNodeOf(other) {}

Paragraph::~Paragraph() = default;

RunCollection* Paragraph::Runs() {
    if (!runs_)
        runs_.Reset(new RunCollection(this, this));
    return runs_.Get();
}

bool Paragraph::CanInsert(const Node* newChild) const {
    // FIXME: refuse text boxes and lines while the paragraph itself lies in a text box, once
    // shapes know their kind.
    return NodeUtil::IsInlineLevelNode(newChild);
}

String Paragraph::GetEndText() const {
    // FIXME: the last paragraph is sought through markup nodes once navigation exists.
    CompositeNode* parent = ParentNode();
    if (parent && !NextSibling()) {
        if (parent->NodeType() == NodeType::Cell)
            return u"\a";
        if (parent->NodeType() == NodeType::Body)
            return u"\f";
    }
    return u"\r";
}

}  // namespace Quiren::Tarnel
