#include "model/markup/CustomPart.h"

#include "base/core/Exceptions.h"
#include "base/util/ArgumentUtil.h"

namespace Quiren::Tarnel::Markup {

void CustomPart::SetName(const String& value) {
    ArgumentUtil::CheckNotNull(value, u"name");
    name_ = value;
}

void CustomPart::SetRelationshipType(const String& value) {
    ArgumentUtil::CheckNotNull(value, u"relationshipType");
    relationshipType_ = value;
}

void CustomPart::SetContentType(const String& value) {
    ArgumentUtil::CheckNotNull(value, u"contentType");
    contentType_ = value;
}

void CustomPart::SetData(const Array<uint8_t>& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"data");
    data_ = value;
}

Ref<CustomPart> CustomPart::Clone() const {
    Ref<CustomPart> copy = MakeRef<CustomPart>();
    copy->name_ = name_;
    copy->relationshipType_ = relationshipType_;
    copy->contentType_ = contentType_;
    copy->data_ = data_;
    copy->isExternal_ = isExternal_;
    copy->parentPartName_ = parentPartName_;
    copy->originalId_ = originalId_;
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
