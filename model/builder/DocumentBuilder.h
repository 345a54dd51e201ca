// Builds and edits a document at a cursor: the paragraph that holds the cursor and the node before
// which it stands (none at the end of the paragraph). A new builder stands at the start of the
// document's first paragraph.
//
// FIXME: only the cursor, MoveTo for paragraphs and the nodes inside them, and the style separator
// exist; the builder's insertion, formatting and navigation join with the builder itself.
#pragma once

#include "base/core/Object.h"
#include "model/document/Document.h"
#include "model/nodes/Node.h"
#include "model/nodes/Paragraph.h"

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

    // A paragraph: to its end; a node inside a paragraph: just before it. A node of another
    // document raises InvalidOperationException "The node belongs to a different document."; a node
    // outside any paragraph raises ArgumentException (not supported yet).
    void MoveTo(Node* node);

    // Ends the current paragraph in a style separator so that the next paragraph continues its
    // line. Defined with the inserter.
    void InsertStyleSeparator();

private:
    Ref<Tarnel::Document> document_;
    Ref<Paragraph> paragraph_;
    Ref<Node> node_;
};

}  // namespace Quiren::Tarnel
