// The start of a content control that spans structure. It holds the control itself (its
// properties; its content stays between the start and the matching end).
#pragma once

#include <vector>

#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTagRangeStart
    : public LeafNodeOf<StructuredDocumentTagRangeStart, Node, NodeType::StructuredDocumentTagRangeStart,
                        &DocumentVisitor::VisitStructuredDocumentTagRangeStart> {
public:
    explicit StructuredDocumentTagRangeStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}
    // `control` (may be null) is kept without pinning the document; it should be detached.
    StructuredDocumentTagRangeStart(DocumentBase* document, StructuredDocumentTag* control) noexcept
        : LeafNodeOf(document), control_(control) {}

    [[nodiscard]] StructuredDocumentTag* Control() const noexcept { return control_.Get(); }
    // The control's identifier, 0 without a control.
    [[nodiscard]] int32_t Id() const noexcept { return control_ ? control_->Id() : 0; }

    // FIXME: the matching range end once content controls are modelled; null until then.
    [[nodiscard]] Node* RangeEnd() const noexcept { return nullptr; }
    // FIXME: the nodes between this start and its range end, in order, once content controls
    // are modelled; empty until then.
    [[nodiscard]] std::vector<Node*> ChildNodes() const { return {}; }

    // The content between this start and its end as a whole package in Flat OPC form, and its
    // slimmed-down form (see formats/docx/writer/OpcDocumentFragmentWriter.h, which defines these
    // two).
    [[nodiscard]] String WordOpenXML();
    [[nodiscard]] String WordOpenXMLMinimal();

protected:
    // A copy holds a copy of the control.
    StructuredDocumentTagRangeStart(const StructuredDocumentTagRangeStart& other);
    friend LeafNodeOf;

private:
    NodeOwner<StructuredDocumentTag> control_;
};

}  // namespace Quiren::Tarnel::Markup
