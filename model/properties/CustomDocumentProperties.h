// The document's own named properties, made by its author or by the applications that saved it.
#pragma once

#include "model/properties/DocumentPropertyCollection.h"

namespace Quiren::Tarnel::Properties {

class CustomDocumentProperties : public DocumentPropertyCollection {
public:
    explicit CustomDocumentProperties(const Object* owner = nullptr) noexcept
        : DocumentPropertyCollection(owner) {}

    // Adds a new property; a null or empty name, no value, or a name already present (in any
    // letter case) raises ArgumentException.
    Ref<DocumentProperty> Add(const String& name, PropertyValue value);
};

}  // namespace Quiren::Tarnel::Properties
