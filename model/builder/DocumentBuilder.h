// Builds and edits a document at a cursor: the paragraph that holds the cursor and the node before
// which it stands (none at the end of the paragraph). A new builder stands at the start of the
// document's first paragraph.
//
// FIXME: only the cursor, MoveTo for paragraphs and the nodes inside them, MoveToDocumentEnd,
// InsertNode and the style separator exist; the builder's formatting and the rest of its insertion
// and navigation join with the builder itself.
#pragma once

#include "base/core/Object.h"
#include "model/document/Document.h"
#include "model/nodes/Node.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

class DocumentBuilder final : public Object {
public:
    // A null document raises ArgumentNullException ("doc").
    explicit DocumentBuilder(Tarnel::Document* doc);

    [[nodiscard]] Tarnel::Document* Document() const noexcept { return document_.Get(); }
    // The paragraph holding the cursor; null when the document has no paragraph.
    [[nodiscard]] Paragraph* CurrentParagraph() const noexcept { return paragraph_.Get(); }
    // The node before which the cursor stands; null at the end of the paragraph.
    [[nodiscard]] Node* CurrentNode() const noexcept { return node_.Get(); }
    // The story of the current paragraph (the nearest ancestor that is a story); null when the
    // builder holds no paragraph.
    [[nodiscard]] Story* CurrentStory() const noexcept;

    // A paragraph: to its end; a node inside a paragraph: just before it. A node of another
    // document raises InvalidOperationException "The node belongs to a different document."; a node
    // outside any paragraph raises ArgumentException (not supported yet).
    void MoveTo(Node* node);
    // To the end of the last paragraph of the last section's body; the last section gets a body
    // with a paragraph first where they are missing, and a document without sections one section.
    void MoveToDocumentEnd();

    // Inserts an inline node before the cursor in the current paragraph and returns it; the
    // cursor stays after it. ArgumentNullException ("node"); InvalidOperationException "The node
    // belongs to a different document." for a node of another document; ArgumentException when
    // the paragraph cannot hold the node (see CompositeNode::InsertBefore).
    Node* InsertNode(Node* node);

    // Ends the current paragraph in a style separator so that the next paragraph continues its
    // line. Defined with the inserter.
    void InsertStyleSeparator();

private:
    Ref<Tarnel::Document> document_;
    Ref<Paragraph> paragraph_;
    Ref<Node> node_;
};

}  // namespace Quiren::Tarnel
