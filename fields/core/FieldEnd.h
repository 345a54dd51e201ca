// The end of a field (U+0015).
#pragma once

#include "fields/core/FieldChar.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Fields {

class FieldEnd : public LeafNodeOf<FieldEnd, FieldChar, NodeType::FieldEnd, &DocumentVisitor::VisitFieldEnd> {
public:
    explicit FieldEnd(DocumentBase* document) noexcept : LeafNodeOf(document, 0x15) {}

protected:
    FieldEnd(const FieldEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Fields
