// The namespace declarations of one element level of the fragment serialiser, chained to the level
// of the enclosing element. The parent is borrowed: it outlives its children by construction.
#pragma once

#include <map>

#include "base/core/String.h"

namespace Quiren::Xml {

class XmlTextReaderNamespaceStorage {
public:
    explicit XmlTextReaderNamespaceStorage(const XmlTextReaderNamespaceStorage* parent = nullptr)
        : parent_(parent) {}

    // Prefix to URI in ordinal order; the empty prefix is the default namespace.
    [[nodiscard]] std::map<String, String>& Namespaces() noexcept { return namespaces_; }
    [[nodiscard]] const std::map<String, String>& Namespaces() const noexcept { return namespaces_; }
    // True when this level or one above binds the prefix.
    [[nodiscard]] bool IsPrefixDefined(const String& prefix) const;
    // This level's pairs only, as a new map.
    [[nodiscard]] std::map<String, String> ConvertTo() const { return namespaces_; }

private:
    std::map<String, String> namespaces_;
    const XmlTextReaderNamespaceStorage* parent_ = nullptr;  // not owned
};

}  // namespace Quiren::Xml
