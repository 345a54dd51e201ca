// The separator between a field's code and its result (U+0014).
#pragma once

#include "fields/core/FieldChar.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Fields {

class FieldSeparator : public LeafNodeOf<FieldSeparator, FieldChar, NodeType::FieldSeparator,
                                         &DocumentVisitor::VisitFieldSeparator> {
public:
    explicit FieldSeparator(DocumentBase* document,
                            Fields::FieldType fieldType = Fields::FieldType::FieldNone) noexcept
        : LeafNodeOf(document, 0x14, fieldType) {}
    FieldSeparator(DocumentBase* document, Ref<Tarnel::RunPr> runPr, Fields::FieldType fieldType)
        : LeafNodeOf(document, 0x14, std::move(runPr), fieldType) {}

protected:
    FieldSeparator(const FieldSeparator& other) = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Fields
