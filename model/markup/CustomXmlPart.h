// A custom XML data part of a document: its item identifier and the schemas its data follows.
//
// FIXME: the smallest form the data-store properties need (identifier and schemas); the part's
// data, cloning and the document's collection of parts come with the custom XML model.
#pragma once

#include <cstdint>

#include "base/collections/List.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Markup {

// The schema URIs of a custom XML part, in order.
class CustomXmlSchemaCollection final : public Object {
public:
    using Enumerator = Collections::List<String>::Enumerator;

    CustomXmlSchemaCollection() : items_(MakeRef<Collections::List<String>>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    [[nodiscard]] String Item(int32_t index) const { return items_->Item(index); }
    // A null value raises the argument-null error naming "value".
    void Add(const String& value);
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }

private:
    Ref<Collections::List<String>> items_;
};

class CustomXmlPart final : public Object {
public:
    CustomXmlPart() : schemas_(MakeRef<CustomXmlSchemaCollection>()) {}

    // The item identifier; "" in a new part.
    [[nodiscard]] const String& Id() const noexcept { return id_; }
    // A null value raises the argument-null error naming "id".
    void SetId(const String& value);
    // Never null.
    [[nodiscard]] CustomXmlSchemaCollection* Schemas() const noexcept { return schemas_.Get(); }

private:
    String id_ = String(u"");
    Ref<CustomXmlSchemaCollection> schemas_;
};

}  // namespace Quiren::Tarnel::Markup
