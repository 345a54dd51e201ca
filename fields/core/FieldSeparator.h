// The separator between a field's code and its result (U+0014).
#pragma once

#include "fields/core/FieldChar.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Fields {

class FieldSeparator : public LeafNodeOf<FieldSeparator, FieldChar, NodeType::FieldSeparator,
                                         &DocumentVisitor::VisitFieldSeparator> {
public:
    explicit FieldSeparator(DocumentBase* document) noexcept : LeafNodeOf(document, 0x14) {}

protected:
    FieldSeparator(const FieldSeparator& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Fields
