// The document's attached schema library: one entry per schema the settings name, in the order
// they were read.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Settings {

class XmlNamespace : public Object {
public:
    // A null or empty `uri` raises ArgumentException "The argument cannot be null or empty
    // string." naming "uri"; the other fields may be null.
    static Ref<XmlNamespace> Create(const String& uri, const String& manifestLocation,
                                    const String& schemaLanguage, const String& schemaLocation);

    [[nodiscard]] const String& Uri() const noexcept { return uri_; }
    [[nodiscard]] const String& ManifestLocation() const noexcept { return manifestLocation_; }
    [[nodiscard]] const String& SchemaLanguage() const noexcept { return schemaLanguage_; }
    [[nodiscard]] const String& SchemaLocation() const noexcept { return schemaLocation_; }
    [[nodiscard]] Ref<XmlNamespace> Clone() const;

private:
    XmlNamespace() = default;

    String uri_;
    String manifestLocation_;
    String schemaLanguage_;
    String schemaLocation_;
};

// Insertion order; the same namespace may be added twice.
class XmlNamespaceCollection {
public:
    // A null namespace raises ArgumentNullException naming "xmlNamespace".
    void Add(Ref<XmlNamespace> xmlNamespace);
    void Clear() noexcept { items_.clear(); }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    [[nodiscard]] auto begin() const noexcept { return items_.begin(); }
    [[nodiscard]] auto end() const noexcept { return items_.end(); }
    // A collection of clones, in the same order.
    [[nodiscard]] XmlNamespaceCollection Clone() const;

private:
    std::vector<Ref<XmlNamespace>> items_;
};

}  // namespace Quiren::Tarnel::Settings
