// The start of a field (U+0013).
#pragma once

#include "fields/core/FieldChar.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Fields {

class FieldStart
    : public LeafNodeOf<FieldStart, FieldChar, NodeType::FieldStart, &DocumentVisitor::VisitFieldStart> {
public:
    explicit FieldStart(DocumentBase* document) noexcept : LeafNodeOf(document, 0x13) {}

protected:
    FieldStart(const FieldStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Fields
