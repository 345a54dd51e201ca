#include "base/xml/XmlTextReaderNamespaceStorage.h"

namespace Quiren::Xml {

bool XmlTextReaderNamespaceStorage::IsPrefixDefined(const String& prefix) const {
    for (const XmlTextReaderNamespaceStorage* level = this; level; level = level->parent_) {
        if (level->namespaces_.contains(prefix))
            return true;
    }
    return false;
}

}  // namespace Quiren::Xml
