// The end of a content control that spans structure; it names the control by its identifier.
#pragma once

#include <cstdint>

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTagRangeEnd
    : public LeafNodeOf<StructuredDocumentTagRangeEnd, Node, NodeType::StructuredDocumentTagRangeEnd,
                        &DocumentVisitor::VisitStructuredDocumentTagRangeEnd> {
public:
    explicit StructuredDocumentTagRangeEnd(DocumentBase* document, int32_t id = 0) noexcept
        : LeafNodeOf(document), id_(id) {}

    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    // Renames the control the end belongs to (the importer maps ids between documents).
    void SetIdInternal(int32_t value) noexcept { id_ = value; }

protected:
    StructuredDocumentTagRangeEnd(const StructuredDocumentTagRangeEnd& other) noexcept = default;
    friend LeafNodeOf;

private:
    int32_t id_ = 0;
};

}  // namespace Quiren::Tarnel::Markup
