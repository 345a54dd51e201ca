#include "model/markup/CustomXmlPart.h"

#include "base/core/Exceptions.h"
#include "base/util/ArgumentUtil.h"

namespace Quiren::Tarnel::Markup {

void CustomXmlPart::SetId(const String& value) {
    ArgumentUtil::CheckNotNull(value, u"id");
    id_ = value;
}

void CustomXmlPart::SetData(const Array<uint8_t>& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"data");
    data_ = value;
}

Ref<CustomXmlPart> CustomXmlPart::Clone() const {
    Ref<CustomXmlPart> copy = MakeRef<CustomXmlPart>();
    copy->id_ = id_;
    copy->data_ = data_;
    copy->schemas_ = schemas_->Clone();
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
