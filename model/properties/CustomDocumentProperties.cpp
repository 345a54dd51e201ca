#include "model/properties/CustomDocumentProperties.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Properties {

Ref<DocumentProperty> CustomDocumentProperties::Add(const String& name, PropertyValue value) {
    CheckName(name);
    if (value.IsNull())
        throw ArgumentException(String(), u"value");
    return AddNew(name, std::move(value));
}

}  // namespace Quiren::Tarnel::Properties
