// The schemas attached to a document, kept by URI in ordinal (case-sensitive) order.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/SortedStringListGeneric.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Settings {

class XmlSchemaReference : public Object {
public:
    XmlSchemaReference(const String& uri, const String& location) : uri_(uri), location_(location) {}

    [[nodiscard]] const String& Uri() const noexcept { return uri_; }
    // May be null.
    [[nodiscard]] const String& Location() const noexcept { return location_; }

private:
    String uri_;
    String location_;
};

// Movable, not copyable: `Clone` makes the independent copy.
class XmlSchemaReferenceCollection {
public:
    XmlSchemaReferenceCollection() = default;
    XmlSchemaReferenceCollection(const XmlSchemaReferenceCollection&) = delete;
    XmlSchemaReferenceCollection& operator=(const XmlSchemaReferenceCollection&) = delete;
    XmlSchemaReferenceCollection(XmlSchemaReferenceCollection&&) noexcept = default;
    XmlSchemaReferenceCollection& operator=(XmlSchemaReferenceCollection&&) noexcept = default;

    // A null or empty `uri` raises ArgumentException "The argument cannot be null or empty
    // string." naming "uri"; a URI already present (exact match) raises
    // InvalidOperationException "Document already has attached schema with such Uri.".
    void Add(const String& uri, const String& location);
    void Clear() noexcept { items_->Clear(); }
    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // The references in URI order.
    [[nodiscard]] auto begin() const noexcept { return items_->Values().begin(); }
    [[nodiscard]] auto end() const noexcept { return items_->Values().end(); }
    [[nodiscard]] XmlSchemaReferenceCollection Clone() const;

private:
    using Map = Collections::Generic::SortedStringListGeneric<Ref<XmlSchemaReference>>;
    Ref<Map> items_ = MakeRef<Map>();
};

}  // namespace Quiren::Tarnel::Settings
