#include "model/markup/CustomXmlPart.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Markup {

void CustomXmlSchemaCollection::Add(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(String(u"value"));
    items_->Add(value);
}

void CustomXmlPart::SetId(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(String(u"id"));
    id_ = value;
}

}  // namespace Quiren::Tarnel::Markup
