// Lets a caller of the fragment serialiser rewrite namespace URIs as they are written (the DOCX
// code turns strict namespaces into transitional ones and back).
#pragma once

#include "base/core/String.h"

namespace Quiren::Xml {

class IXmlUpdater {
public:
    virtual ~IXmlUpdater() = default;
    [[nodiscard]] virtual String ReplaceNamespace(const String& namespaceUri) = 0;
};

}  // namespace Quiren::Xml
