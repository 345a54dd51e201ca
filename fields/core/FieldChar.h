// The base of the three field characters that delimit a field's code and result. Each character
// keeps the type, lock and dirty state of its field; the three of one field agree unless a caller
// changes one character alone.
#pragma once

#include "fields/core/FieldType.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel::Fields {

class Field;

class FieldChar : public SpecialChar {
public:
    [[nodiscard]] Fields::FieldType FieldType() const noexcept { return fieldType_; }
    // Changes this character only.
    void SetFieldType(Fields::FieldType value) noexcept { fieldType_ = value; }
    [[nodiscard]] bool IsLocked() const noexcept { return isLocked_; }
    void SetIsLocked(bool value) noexcept { isLocked_ = value; }
    [[nodiscard]] bool IsDirty() const noexcept { return isDirty_; }
    void SetIsDirty(bool value) noexcept { isDirty_ = value; }
    [[nodiscard]] bool IsPrivate() const noexcept { return isPrivate_; }
    void SetIsPrivate(bool value) noexcept { isPrivate_ = value; }
    // The field this character belongs to; broken structure raises InvalidOperationException
    // "Invalid document model. Operation can not be completed.".
    [[nodiscard]] Ref<Field> GetField();

protected:
    FieldChar(DocumentBase* document, char16_t character, Fields::FieldType fieldType) noexcept
        : SpecialChar(document, character), fieldType_(fieldType) {}
    // ArgumentNullException ("runPr") for null.
    FieldChar(DocumentBase* document, char16_t character, Ref<Tarnel::RunPr> runPr,
              Fields::FieldType fieldType)
        : SpecialChar(document, character, std::move(runPr)), fieldType_(fieldType) {}
    FieldChar(const FieldChar& other) = default;

private:
    Fields::FieldType fieldType_ = Fields::FieldType::FieldNone;
    bool isLocked_ = false;
    bool isDirty_ = false;
    bool isPrivate_ = false;
};

}  // namespace Quiren::Tarnel::Fields
