#include "model/settings/XmlNamespace.h"

#include "base/util/ArgumentUtil.h"

namespace Quiren::Tarnel::Settings {

Ref<XmlNamespace> XmlNamespace::Create(const String& uri, const String& manifestLocation,
                                       const String& schemaLanguage, const String& schemaLocation) {
    ArgumentUtil::CheckHasChars(uri, u"uri");
    Ref<XmlNamespace> result(new XmlNamespace());
    result->uri_ = uri;
    result->manifestLocation_ = manifestLocation;
    result->schemaLanguage_ = schemaLanguage;
    result->schemaLocation_ = schemaLocation;
    return result;
}

Ref<XmlNamespace> XmlNamespace::Clone() const {
    return Create(uri_, manifestLocation_, schemaLanguage_, schemaLocation_);
}

void XmlNamespaceCollection::Add(Ref<XmlNamespace> xmlNamespace) {
    ArgumentUtil::CheckNotNull(xmlNamespace, u"xmlNamespace");
    items_.push_back(std::move(xmlNamespace));
}

XmlNamespaceCollection XmlNamespaceCollection::Clone() const {
    XmlNamespaceCollection copy;
    copy.items_.reserve(items_.size());
    for (const auto& item : items_)
        copy.items_.push_back(item->Clone());
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
