// A package part that no reader understood, kept byte for byte with the relationship that reached
// it, so that a package save writes it back below the part it hangs from.
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Markup {

class CustomPart final : public Object {
public:
    CustomPart() = default;

    // An internal part's absolute part name, or an external relationship's target as written.
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    // Null raises the argument-null error naming "name".
    void SetName(const String& value);
    [[nodiscard]] const String& RelationshipType() const noexcept { return relationshipType_; }
    // Null raises the argument-null error naming "relationshipType".
    void SetRelationshipType(const String& value);
    // Not used for an external part.
    [[nodiscard]] const String& ContentType() const noexcept { return contentType_; }
    // Null raises the argument-null error naming "contentType".
    void SetContentType(const String& value);
    // The bytes as stored; empty for an external part, never null.
    [[nodiscard]] const Array<uint8_t>& Data() const noexcept { return data_; }
    // Null raises the argument-null error naming "data".
    void SetData(const Array<uint8_t>& value);
    [[nodiscard]] bool IsExternal() const noexcept { return isExternal_; }
    void SetIsExternal(bool value) noexcept { isExternal_ = value; }

    // The part whose relationship reaches this one ("/" for the package itself), or null.
    [[nodiscard]] const String& ParentPartName() const noexcept { return parentPartName_; }
    void SetParentPartName(const String& value) { parentPartName_ = value; }
    // The relationship id as read, or null; a save reuses it below a parent part.
    [[nodiscard]] const String& OriginalId() const noexcept { return originalId_; }
    void SetOriginalId(const String& value) { originalId_ = value; }

    // A copy of every field; the data array is shared until either side replaces it.
    [[nodiscard]] Ref<CustomPart> Clone() const;

private:
    String name_ = u"";
    String relationshipType_ = u"";
    String contentType_ = u"";
    Array<uint8_t> data_ = Array<uint8_t>(0);
    bool isExternal_ = false;
    String parentPartName_;
    String originalId_;
};

}  // namespace Quiren::Tarnel::Markup
