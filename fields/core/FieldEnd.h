// The end of a field (U+0015); it records whether the field has a separator.
#pragma once

#include "fields/core/FieldChar.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/NodeClass.h"
#include "model/revisions/records/FieldNumberRevision.h"

namespace Quiren::Tarnel::Fields {

class FieldEnd : public LeafNodeOf<FieldEnd, FieldChar, NodeType::FieldEnd, &DocumentVisitor::VisitFieldEnd> {
public:
    explicit FieldEnd(DocumentBase* document, Fields::FieldType fieldType = Fields::FieldType::FieldNone,
                      bool hasSeparator = false) noexcept
        : LeafNodeOf(document, 0x15, fieldType), hasSeparator_(hasSeparator) {}
    FieldEnd(DocumentBase* document, Ref<Tarnel::RunPr> runPr, Fields::FieldType fieldType, bool hasSeparator)
        : LeafNodeOf(document, 0x15, std::move(runPr), fieldType), hasSeparator_(hasSeparator) {}

    [[nodiscard]] bool HasSeparator() const noexcept { return hasSeparator_; }
    void SetHasSeparator(bool value) noexcept { hasSeparator_ = value; }

    // The tracked change of a numbering field's number: kept in the end's run formatting, not in the
    // node. Null when none; setting null removes it.
    [[nodiscard]] Revisions::FieldNumberRevision* NumberRevision() const {
        return dynamic_cast<Revisions::FieldNumberRevision*>(RunPr()->NumberRevision());
    }
    void SetNumberRevision(Ref<Revisions::FieldNumberRevision> value) {
        if (value)
            RunPr()->SetAttr(Tarnel::RunPr::kNumberRevision, AttrValue::FromObject(std::move(value)));
        else
            RunPr()->Remove(Tarnel::RunPr::kNumberRevision);
    }

protected:
    FieldEnd(const FieldEnd& other) = default;
    friend LeafNodeOf;

private:
    bool hasSeparator_ = false;
};

}  // namespace Quiren::Tarnel::Fields
