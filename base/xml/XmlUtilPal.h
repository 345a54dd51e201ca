// The small pieces between the library and the platform XML facilities: creation of the pull
// reader and DOM documents with safe settings, the fragment serialiser that makes an element's
// namespace declarations self-contained, attribute and text escaping, and XPath selection with
// automatically bound prefixes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/xml/XmlDocument.h"
#include "base/xml/XmlPullReader.h"
#include "base/xml/XmlTextWriter.h"

namespace Quiren::Xml {

class IXmlUpdater;
class XmlTextReaderNamespaceStorage;

class XmlUtilPal {
public:
    XmlUtilPal() = delete;

    // A text writer over the stream (borrowed) in the encoding, not indenting until asked.
    [[nodiscard]] static std::unique_ptr<XmlTextWriter> CreateXmlTextWriter(Stream& stream,
                                                                            const Encoding& encoding);
    [[nodiscard]] static std::unique_ptr<XmlPullReader> CreateXmlTextReader(
        XmlPullReader::ReadFunction source);
    // A reader with general entities expanded, external ones only through the resolver.
    [[nodiscard]] static std::unique_ptr<XmlPullReader> CreateXmlTextReader(
        XmlPullReader::ReadFunction source, XmlPullReader::EntityResolver resolver);
    // A reader over XML text whose prefixes of the map (may be null) are bound in advance.
    [[nodiscard]] static std::unique_ptr<XmlPullReader> CreateXmlTextReader(
        const String& xmlText, const std::map<String, String>* namespaces);

    [[nodiscard]] static std::unique_ptr<XmlDocument> LoadXml(const String& xmlText,
                                                              bool preserveWhitespace) {
        return XmlDocument::Load(xmlText, preserveWhitespace);
    }
    [[nodiscard]] static std::unique_ptr<XmlDocument> LoadXml(std::string_view bytes,
                                                              bool preserveWhitespace) {
        return XmlDocument::Load(bytes, preserveWhitespace);
    }
    // The stream's whole content from its start.
    [[nodiscard]] static std::unique_ptr<XmlDocument> LoadXml(Stream& stream, bool preserveWhitespace);
    // The document's bytes in its own encoding, indented unless it keeps white space.
    [[nodiscard]] static std::string SaveXml(const XmlDocument& document);
    static void SaveXml(const XmlDocument& document, Stream& stream);
    [[nodiscard]] static String GetOuterXml(XmlNode* node);
    // UTF-8 without byte-order mark: the owner document's XML declaration when it began with one,
    // then the node.
    static void WriteWithDeclaration(XmlNode* node, Stream& stream);
    [[nodiscard]] static bool IsNodeType(XmlNode* node, XmlNodeType nodeType);

    // Serialises the element under the reader with every prefix it uses declared inside it, then
    // reads one node past its end. Not on an element: empty text, no move. The top element's
    // declarations go into the storage (may be null); the updater (may be null) rewrites URIs. A
    // processing instruction, entity reference or document type inside raises the argument-out-of-
    // range error "Unexpected XML node type: " and the kind's name; comments are dropped.
    [[nodiscard]] static String ReadOuterXml(XmlPullReader& reader) {
        return ReadOuterXml(reader, nullptr, nullptr);
    }
    [[nodiscard]] static String ReadOuterXml(XmlPullReader& reader, IXmlUpdater* namespaceUpdater,
                                             XmlTextReaderNamespaceStorage* namespaceStorage);
    // The inner markup of the current element; the reader ends on the element's end tag.
    [[nodiscard]] static String ReadInnerXml(XmlPullReader& reader);

    // The stream's bytes from its position as text: UTF-8, unless a byte-order mark names UTF-16
    // (the mark is skipped).
    [[nodiscard]] static String ReadText(Stream& stream);

    // LF, CR, quotation mark, ampersand, apostrophe, less-than and greater-than as references.
    [[nodiscard]] static String EscapeAttributeValue(const String& text);
    // Ampersand, less-than, greater-than and U+00A0 as references.
    [[nodiscard]] static String EscapeString(const String& text);

    // The nodes the XPath 1.0 expression selects from the node, in document order. Prefixes come
    // from the map or, when it is null, are bound automatically ("ns0" to the context element's
    // default namespace, "ns1".. to those of the elements named by the steps). A bad expression or
    // an unbound prefix raises XmlException.
    [[nodiscard]] static std::vector<XmlNode*> SelectNodes(XmlNode* node, const String& xpath,
                                                           const std::map<String, String>* namespaces);
};

}  // namespace Quiren::Xml
