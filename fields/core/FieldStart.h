// The start of a field (U+0013).
#pragma once

#include "fields/core/FieldChar.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Fields {

class FieldStart
    : public LeafNodeOf<FieldStart, FieldChar, NodeType::FieldStart, &DocumentVisitor::VisitFieldStart> {
public:
    explicit FieldStart(DocumentBase* document,
                        Fields::FieldType fieldType = Fields::FieldType::FieldNone) noexcept
        : LeafNodeOf(document, 0x13, fieldType) {}
    FieldStart(DocumentBase* document, Ref<Tarnel::RunPr> runPr, Fields::FieldType fieldType)
        : LeafNodeOf(document, 0x13, std::move(runPr), fieldType) {}

protected:
    FieldStart(const FieldStart& other) = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Fields
