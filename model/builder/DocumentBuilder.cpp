#include "model/builder/DocumentBuilder.h"

#include "base/core/Exceptions.h"
#include "model/nodes/NodeType.h"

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

}  // namespace Quiren::Tarnel
