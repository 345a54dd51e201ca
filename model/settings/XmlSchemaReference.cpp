#include "model/settings/XmlSchemaReference.h"

#include "base/util/ArgumentUtil.h"

namespace Quiren::Tarnel::Settings {

void XmlSchemaReferenceCollection::Add(const String& uri, const String& location) {
    ArgumentUtil::CheckHasChars(uri, u"uri");
    if (items_->ContainsKey(uri))
        throw InvalidOperationException(u"Document already has attached schema with such Uri.");
    items_->Add(uri, MakeRef<XmlSchemaReference>(uri, location));
}

XmlSchemaReferenceCollection XmlSchemaReferenceCollection::Clone() const {
    XmlSchemaReferenceCollection copy;
    for (const auto& reference : *this)
        copy.Add(reference->Uri(), reference->Location());
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
