// An XML document stored with a document under a store item id; content controls bind to it and
// the package's data-store properties name its id and schemas.
//
// FIXME: the checksum, validation and the document's collection of parts come with content-control
// data binding.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/markup/CustomXmlSchemaCollection.h"

namespace Quiren::Tarnel::Markup {

class CustomXmlPart final : public Object {
public:
    CustomXmlPart() : schemas_(MakeRef<CustomXmlSchemaCollection>()) {}

    // Compared exactly wherever a part is looked up; empty for a new part.
    [[nodiscard]] const String& Id() const noexcept { return id_; }
    // Null raises the argument-null error naming "id"; the empty text is accepted.
    void SetId(const String& value);
    // Created with the item, never replaced.
    [[nodiscard]] CustomXmlSchemaCollection* Schemas() const noexcept { return schemas_.Get(); }
    // The XML as stored; never null.
    [[nodiscard]] const Array<uint8_t>& Data() const noexcept { return data_; }
    // Null raises the argument-null error naming "data".
    void SetData(const Array<uint8_t>& value);
    // Same id, the same data array and a copy of the schema list.
    [[nodiscard]] Ref<CustomXmlPart> Clone() const;

private:
    String id_ = u"";
    Ref<CustomXmlSchemaCollection> schemas_;
    Array<uint8_t> data_ = Array<uint8_t>(0);
};

}  // namespace Quiren::Tarnel::Markup
