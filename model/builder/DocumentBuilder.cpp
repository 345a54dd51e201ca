#include "model/builder/DocumentBuilder.h"

#include "base/core/Exceptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeType.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

DocumentBuilder::DocumentBuilder(Tarnel::Document* doc) {
    if (!doc)
        throw ArgumentNullException(u"doc");
    document_ = doc;
    if (auto* first = static_cast<Paragraph*>(doc->NextPreOrderOfType(doc, NodeType::Paragraph))) {
        paragraph_ = first;
        node_ = first->FirstChild();
    }
}

void DocumentBuilder::MoveTo(Node* node) {
    if (!node)
        throw ArgumentNullException(u"node");
    if (node->Document() != document_.Get())
        throw InvalidOperationException(u"The node belongs to a different document.");
    if (auto* paragraph = dynamic_cast<Paragraph*>(node)) {
        paragraph_ = paragraph;
        node_ = nullptr;
        return;
    }
    auto* paragraph = static_cast<Paragraph*>(node->GetAncestor(NodeType::Paragraph));
    if (!paragraph)
        throw ArgumentException(u"The builder cannot move to a node outside a paragraph yet.", u"node");
    paragraph_ = paragraph;
    node_ = node;
}

Story* DocumentBuilder::CurrentStory() const noexcept {
    for (Node* node = paragraph_ ? paragraph_->ParentNode() : nullptr; node; node = node->ParentNode())
        if (auto* story = dynamic_cast<Story*>(node))
            return story;
    return nullptr;
}

void DocumentBuilder::MoveToDocumentEnd() {
    Section* section = document_->LastSection();
    if (!section) {
        document_->EnsureMinimum();
        section = document_->LastSection();
    }
    section->EnsureMinimum();
    paragraph_ = section->Body()->LastParagraph();
    if (!paragraph_)
        paragraph_ = section->Body()->AppendChild(MakeRef<Paragraph>(document_.Get()));
    node_ = nullptr;
}

Node* DocumentBuilder::InsertNode(Node* node) {
    if (!node)
        throw ArgumentNullException(u"node");
    if (node->Document() != document_.Get())
        throw InvalidOperationException(u"The node belongs to a different document.");
    if (!paragraph_)
        MoveToDocumentEnd();
    if (node_ && node_->ParentNode() == paragraph_.Get())
        return paragraph_->InsertBefore(node, node_.Get());
    return paragraph_->AppendChild(node);
}

}  // namespace Quiren::Tarnel
