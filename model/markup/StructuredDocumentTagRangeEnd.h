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

protected:
    StructuredDocumentTagRangeEnd(const StructuredDocumentTagRangeEnd& other) noexcept = default;
    friend LeafNodeOf;

private:
    int32_t id_ = 0;
};

}  // namespace Quiren::Tarnel::Markup
