// The start of a field (U+0013).
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "fields/core/FieldChar.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Fields {

class FormField;

class FieldStart
    : public LeafNodeOf<FieldStart, FieldChar, NodeType::FieldStart, &DocumentVisitor::VisitFieldStart> {
public:
    explicit FieldStart(DocumentBase* document,
                        Fields::FieldType fieldType = Fields::FieldType::FieldNone) noexcept
        : LeafNodeOf(document, 0x13, fieldType) {}
    FieldStart(DocumentBase* document, Ref<Tarnel::RunPr> runPr, Fields::FieldType fieldType)
        : LeafNodeOf(document, 0x13, std::move(runPr), fieldType) {}

    // Binary data the field carries for its own use (form-field data of older files); null when
    // none.
    [[nodiscard]] const Array<uint8_t>& FieldData() const noexcept { return fieldData_; }
    void SetFieldData(Array<uint8_t> value) noexcept { fieldData_ = std::move(value); }
    // How many nodes after the start are searched for its form field. Readers put the form field
    // in a short code; the bound keeps hostile codes, nested thousands deep, linear to write.
    static constexpr int32_t kMaxFormFieldSearchNodes = 1024;
    // The form field of this field's own code (nested fields' codes passed over), or null; also
    // null when none stands within kMaxFormFieldSearchNodes nodes.
    [[nodiscard]] Fields::FormField* FormField() const;

protected:
    FieldStart(const FieldStart& other) = default;
    friend LeafNodeOf;

private:
    Array<uint8_t> fieldData_;
};

}  // namespace Quiren::Tarnel::Fields
