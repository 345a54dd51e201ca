// The item properties entry of a custom XML item ("ds:datastoreItem"): the item's identifier
// and the schemas its data follows. Read and written for the DOCX custom XML parts and the custom
// XML storage of binary documents.
#pragma once

#include "base/core/Object.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Xml {
class AnyXmlBuilder;
}
namespace Quiren::Tarnel {
class IWarningCallback;
}
namespace Quiren::Tarnel::Markup {
class CustomXmlPart;
}

namespace Quiren::Tarnel::WordML {

class CustomXmlDataStorePropertiesReader {
public:
    CustomXmlDataStorePropertiesReader() = delete;

    // Sets the item's identifier from "itemID" and appends the "uri" of each "schemaRef" of
    // "schemaRefs". An empty (or null) stream changes nothing. Where the markup is not well-formed
    // or the model refuses a value (a missing identifier or URI), reading stops, the warning
    // "Error is occurred while parsing Custom XML data." (UnexpectedContent, Unknown) goes to
    // `callback` when there is one, and what was read before stays. Only the library's own
    // errors are caught.
    static void Read(const Ref<Stream>& stream, Markup::CustomXmlPart& part, IWarningCallback* callback);
};

class CustomXmlDataStorePropertiesWriter {
public:
    CustomXmlDataStorePropertiesWriter() = delete;

    // A whole document: "ds:datastoreItem" with "ds:itemID", the namespace in its strict or
    // transitional form, and "ds:schemaRefs" (empty without schemas) with one "ds:schemaRef" per
    // schema, in order.
    static void Write(const Markup::CustomXmlPart& part, Xml::AnyXmlBuilder& builder, bool isStrict);
};

}  // namespace Quiren::Tarnel::WordML
