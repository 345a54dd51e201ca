// A DOM document of the platform XML library (libxml2), loaded with the same safety as the pull
// reader: nothing is fetched from outside, entities are not substituted, huge text only without a
// document type. Nodes handed out are borrowed and live as long as the document.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/core/String.h"

struct _xmlDoc;
struct _xmlNode;

namespace Quiren::Xml {

using XmlNode = struct _xmlNode;

class XmlDocument {
public:
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    ~XmlDocument();

    // Malformed input raises XmlException with the parser's text.
    [[nodiscard]] static std::unique_ptr<XmlDocument> Load(std::string_view bytes, bool preserveWhitespace);
    [[nodiscard]] static std::unique_ptr<XmlDocument> Load(const String& xmlText, bool preserveWhitespace);

    [[nodiscard]] XmlNode* DocumentElement() const;
    [[nodiscard]] bool PreserveWhitespace() const noexcept { return preserveWhitespace_; }
    [[nodiscard]] struct _xmlDoc* Handle() const noexcept { return doc_; }
    // Gives the document up to a new owner (a compiled stylesheet).
    [[nodiscard]] struct _xmlDoc* Release() noexcept { return std::exchange(doc_, nullptr); }

    // Takes ownership of a document the platform library made.
    XmlDocument(struct _xmlDoc* doc, bool preserveWhitespace)
        : doc_(doc), preserveWhitespace_(preserveWhitespace) {}

private:
    struct _xmlDoc* doc_ = nullptr;
    bool preserveWhitespace_ = false;
};

}  // namespace Quiren::Xml
