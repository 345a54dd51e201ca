#include "base/xml/XmlUtilPal.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "base/io/StreamUtil.h"
#include "base/xml/IXmlUpdater.h"
#include "base/xml/XmlCharsInternal.h"
#include "base/xml/XmlTextReaderNamespaceStorage.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Xml {

namespace {

constexpr int32_t kUtf8CodePage = 65001;
constexpr int32_t kUtf16LeCodePage = 1200;
constexpr int32_t kUtf16BeCodePage = 1201;

const xmlChar* ToXml(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

void AppendEscapedText(StringBuilder& sb, std::u16string_view text) {
    Detail::ForEachEscaped(text, Detail::QuotedMarkupEntity,
                           [&sb](std::u16string_view part) { sb.Append(part); });
}

// Escapes with the entity map; the same string when nothing needs it.
template <typename Entity>
String Escape(const String& text, Entity entity) {
    bool needed = false;
    for (char16_t c : text.View())
        needed = needed || !entity(c).empty();
    if (!needed)
        return text;
    StringBuilder sb(text.Length() + 16);
    Detail::ForEachEscaped(text.View(), entity, [&sb](std::u16string_view part) { sb.Append(part); });
    return sb.ToString();
}

std::u16string_view AttributeValueEntity(char16_t c) {
    switch (c) {
        case u'\n':
            return u"&#xA;";
        case u'\r':
            return u"&#xD;";
        default:
            return Detail::QuotedMarkupEntity(c);
    }
}

std::u16string_view NonBreakingSpaceEntity(char16_t c) {
    return c == u'\u00A0' ? std::u16string_view(u"&#xa0;") : Detail::MarkupEntity(c);
}

// Writes the start tag of the element under the reader with the bindings of level L; true when
// the element is empty.
bool WriteStartTag(XmlPullReader& reader, XmlTextReaderNamespaceStorage& level, IXmlUpdater* updater,
                   StringBuilder& sb) {
    sb.Append(u'<').Append(reader.Name());
    String prefix = reader.Prefix();
    if (!prefix.IsEmpty() && !level.IsPrefixDefined(prefix))
        level.Namespaces()[prefix] = reader.NamespaceURI();
    bool empty = reader.IsEmptyElement();
    std::map<String, String> attributes;
    for (bool more = reader.MoveToFirstAttribute(); more; more = reader.MoveToNextAttribute()) {
        String attributePrefix = reader.Prefix();
        String localName = reader.LocalName();
        if (attributePrefix == u"xmlns") {
            if (!level.IsPrefixDefined(localName))
                level.Namespaces()[localName] = reader.Value();
            continue;
        }
        if (attributePrefix.IsEmpty() && localName == u"xmlns" && !level.IsPrefixDefined(String::Empty())) {
            level.Namespaces()[String::Empty()] = reader.Value();
            continue;
        }
        attributes[reader.Name()] = reader.Value();
        if (!attributePrefix.IsEmpty() && !level.IsPrefixDefined(attributePrefix)) {
            level.Namespaces()[attributePrefix] = reader.NamespaceURI();
        }
    }
    reader.MoveToElement();
    for (const auto& [name, value] : attributes) {
        sb.Append(u' ')
            .Append(name)
            .Append(u"=\"")
            .Append(XmlUtilPal::EscapeAttributeValue(value))
            .Append(u'"');
    }
    for (const auto& [boundPrefix, uri] : level.Namespaces()) {
        String written = XmlUtilPal::EscapeAttributeValue(updater ? updater->ReplaceNamespace(uri) : uri);
        if (boundPrefix.IsEmpty()) {
            sb.Append(u" xmlns=\"").Append(written).Append(u'"');
        } else {
            sb.Append(u" xmlns:").Append(boundPrefix).Append(u"=\"").Append(written).Append(u'"');
        }
    }
    sb.Append(empty ? u" />" : u">");
    return empty;
}

void KeepFirstXPathError(void* data, xmlErrorPtr error) {
    auto* message = static_cast<std::string*>(data);
    if (!error || !message->empty())
        return;
    *message = error->message ? error->message : "XPath error";
    while (!message->empty() && (message->back() == '\n' || message->back() == ' '))
        message->pop_back();
}

// Removes every "[digits]" (removePredicates) or every "ns<digits>:" from the text.
std::u16string RemovePattern(std::u16string_view text, bool removePredicates) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        std::u16string_view open = removePredicates ? u"[" : u"ns";
        char16_t close = removePredicates ? u']' : u':';
        if (text.substr(i).starts_with(open)) {
            size_t j = i + open.size();
            while (j < text.size() && text[j] >= u'0' && text[j] <= u'9')
                ++j;
            if (j > i + open.size() && j < text.size() && text[j] == close) {
                i = j + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

String QualifiedName(const xmlNode* node) {
    String local = String::FromUtf8(reinterpret_cast<const char*>(node->name));
    if (!node->ns || !node->ns->prefix)
        return local;
    return String::Concat(
        {String::FromUtf8(reinterpret_cast<const char*>(node->ns->prefix)).View(), u":", local.View()});
}

// The first element below the node (in document order) with that qualified name.
xmlNode* FindDescendant(xmlNode* root, const String& name) {
    xmlNode* node = root->children;
    while (node && node != root) {
        if (node->type == XML_ELEMENT_NODE && QualifiedName(node) == name)
            return node;
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        while (node != root && !node->next)
            node = node->parent;
        if (node == root)
            break;
        node = node->next;
    }
    return nullptr;
}

const xmlChar* DefaultNamespaceDeclaration(const xmlNode* element) {
    for (const xmlNs* ns = element->nsDef; ns; ns = ns->next) {
        if (!ns->prefix && ns->href && ns->href[0] != 0)
            return ns->href;
    }
    return nullptr;
}

void BindPrefixesAutomatically(xmlXPathContextPtr context, xmlNode* element, const String& xpath) {
    if (const xmlChar* href = DefaultNamespaceDeclaration(element)) {
        xmlXPathRegisterNs(context, reinterpret_cast<const xmlChar*>("ns0"), href);
    }
    std::u16string steps = RemovePattern(xpath.View(), true);
    int32_t k = 1;
    std::u16string_view rest = steps;
    while (!rest.empty()) {
        size_t slash = rest.find(u'/');
        std::u16string_view step = rest.substr(0, slash);
        rest = slash == std::u16string_view::npos ? std::u16string_view() : rest.substr(slash + 1);
        if (step.empty())
            continue;
        std::u16string name = RemovePattern(step, false);
        if (name == step)
            continue;
        xmlNode* found = FindDescendant(element, String(name));
        if (!found)
            continue;
        if (const xmlChar* href = DefaultNamespaceDeclaration(found)) {
            std::string prefix = "ns" + std::to_string(k);
            xmlXPathRegisterNs(context, ToXml(prefix), href);
        }
        ++k;
    }
}

}  // namespace

std::unique_ptr<XmlTextWriter> XmlUtilPal::CreateXmlTextWriter(Stream& stream, const Encoding& encoding) {
    return std::make_unique<XmlTextWriter>(XmlTextWriter::SinkTo(stream), encoding, false);
}

std::unique_ptr<XmlDocument> XmlUtilPal::LoadXml(Stream& stream, bool preserveWhitespace) {
    ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(&stream);
    return XmlDocument::Load(
        std::string_view(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length())),
        preserveWhitespace);
}

void XmlUtilPal::SaveXml(const XmlDocument& document, Stream& stream) {
    std::string bytes = SaveXml(document);
    stream.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::unique_ptr<XmlPullReader> XmlUtilPal::CreateXmlTextReader(XmlPullReader::ReadFunction source) {
    return std::make_unique<XmlPullReader>(std::move(source));
}

std::unique_ptr<XmlPullReader> XmlUtilPal::CreateXmlTextReader(XmlPullReader::ReadFunction source,
                                                               XmlPullReader::EntityResolver resolver) {
    return std::make_unique<XmlPullReader>(std::move(source), std::move(resolver));
}

std::unique_ptr<XmlPullReader> XmlUtilPal::CreateXmlTextReader(const String& xmlText,
                                                               const std::map<String, String>* namespaces) {
    return std::make_unique<XmlPullReader>(xmlText, namespaces);
}

std::string XmlUtilPal::SaveXml(const XmlDocument& document) {
    xmlDocPtr doc = document.Handle();
    xmlChar* buffer = nullptr;
    int size = 0;
    const char* encoding = doc->encoding ? reinterpret_cast<const char*>(doc->encoding) : "UTF-8";
    xmlDocDumpFormatMemoryEnc(doc, &buffer, &size, encoding, document.PreserveWhitespace() ? 0 : 1);
    if (!buffer)
        throw XmlException(u"The XML document could not be saved.");
    std::string bytes(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
    xmlFree(buffer);
    return bytes;
}

String XmlUtilPal::GetOuterXml(XmlNode* node) {
    if (!node)
        return String::Empty();
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        throw OutOfMemoryException();
    xmlNodeDump(buffer, node->doc, node, 0, 0);
    String text = String::FromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return text;
}

void XmlUtilPal::WriteWithDeclaration(XmlNode* node, Stream& stream) {
    if (!node)
        throw ArgumentNullException(u"node");
    std::unique_ptr<XmlTextWriter> writer = CreateXmlTextWriter(stream, Encoding::Utf8());
    xmlDocPtr doc = node->doc;
    // libxml2 keeps -1 as the standalone value of a document that had no declaration.
    if (doc && doc->standalone != -1) {
        StringBuilder declaration;
        declaration.Append(u"version=\"")
            .Append(
                String::FromUtf8(reinterpret_cast<const char*>(doc->version ? doc->version : BAD_CAST "1.0")))
            .Append(u'"');
        if (doc->encoding) {
            declaration.Append(u" encoding=\"")
                .Append(String::FromUtf8(reinterpret_cast<const char*>(doc->encoding)))
                .Append(u'"');
        }
        if (doc->standalone >= 0)
            declaration.Append(doc->standalone == 1 ? u" standalone=\"yes\"" : u" standalone=\"no\"");
        writer->WriteProcessingInstruction(u"xml", declaration.ToString());
    }
    writer->WriteRaw(GetOuterXml(node).View());
    writer->Flush();
}

bool XmlUtilPal::IsNodeType(XmlNode* node, XmlNodeType nodeType) {
    return node && static_cast<int32_t>(node->type) == static_cast<int32_t>(nodeType);
}

String XmlUtilPal::ReadOuterXml(XmlPullReader& reader, IXmlUpdater* namespaceUpdater,
                                XmlTextReaderNamespaceStorage* namespaceStorage) {
    if (reader.NodeType() != XmlNodeType::Element)
        return String::Empty();
    XmlTextReaderNamespaceStorage topLevel;
    XmlTextReaderNamespaceStorage* top = namespaceStorage ? namespaceStorage : &topLevel;
    struct Open {
        String name;
        std::unique_ptr<XmlTextReaderNamespaceStorage> owned;
        XmlTextReaderNamespaceStorage* level;
    };
    std::vector<Open> open;
    StringBuilder sb;
    String name = reader.Name();
    if (!WriteStartTag(reader, *top, namespaceUpdater, sb))
        open.push_back(Open{name, nullptr, top});
    // Iterative, so input nesting never deepens the call stack.
    while (!open.empty() && reader.Read()) {
        switch (reader.NodeType()) {
            case XmlNodeType::Element: {
                auto level = std::make_unique<XmlTextReaderNamespaceStorage>(open.back().level);
                String childName = reader.Name();
                if (!WriteStartTag(reader, *level, namespaceUpdater, sb)) {
                    XmlTextReaderNamespaceStorage* raw = level.get();
                    open.push_back(Open{childName, std::move(level), raw});
                }
                break;
            }
            case XmlNodeType::Text:
                AppendEscapedText(sb, reader.Value().View());
                break;
            case XmlNodeType::CDATA:
                sb.Append(u"<![CDATA[").Append(reader.Value()).Append(u"]]>");
                break;
            case XmlNodeType::Whitespace:
            case XmlNodeType::SignificantWhitespace:
                sb.Append(reader.Value());
                break;
            case XmlNodeType::Comment:
                break;
            case XmlNodeType::EndElement:
                sb.Append(u"</").Append(open.back().name).Append(u'>');
                open.pop_back();
                break;
            default:
                throw ArgumentOutOfRangeException(
                    String(), String(u"Unexpected XML node type: ") + XmlNodeTypeName(reader.NodeType()));
        }
    }
    reader.Read();
    return sb.ToString();
}

String XmlUtilPal::ReadInnerXml(XmlPullReader& reader) {
    if (reader.NodeType() != XmlNodeType::Element)
        return String::Empty();
    String inner = reader.ReadInnerXml();
    if (reader.IsEmptyElement())
        return inner;
    int32_t depth = reader.Depth();
    while (reader.Read()) {
        if (reader.NodeType() == XmlNodeType::EndElement && reader.Depth() == depth)
            break;
    }
    return inner;
}

String XmlUtilPal::ReadText(Stream& stream) {
    std::vector<uint8_t> bytes;
    uint8_t chunk[8192];
    for (int32_t got; (got = stream.Read(chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::span<const uint8_t> content(bytes);
    int32_t codePage = kUtf8CodePage;
    if (content.size() >= 3 && content[0] == 0xEF && content[1] == 0xBB && content[2] == 0xBF) {
        content = content.subspan(3);
    } else if (content.size() >= 2 && content[0] == 0xFF && content[1] == 0xFE) {
        codePage = kUtf16LeCodePage;
        content = content.subspan(2);
    } else if (content.size() >= 2 && content[0] == 0xFE && content[1] == 0xFF) {
        codePage = kUtf16BeCodePage;
        content = content.subspan(2);
    }
    return Encoding::GetEncoding(codePage)->GetString(content);
}

String XmlUtilPal::EscapeAttributeValue(const String& text) {
    return Escape(text, AttributeValueEntity);
}

String XmlUtilPal::EscapeString(const String& text) {
    return Escape(text, NonBreakingSpaceEntity);
}

std::vector<XmlNode*> XmlUtilPal::SelectNodes(XmlNode* node, const String& xpath,
                                              const std::map<String, String>* namespaces) {
    if (!node)
        throw ArgumentNullException(u"node");
    xmlXPathContextPtr context = xmlXPathNewContext(node->doc);
    if (!context)
        throw OutOfMemoryException();
    std::string error;
    context->node = node;
    context->userData = &error;
    context->error = KeepFirstXPathError;
    if (namespaces) {
        for (const auto& [prefix, uri] : *namespaces) {
            if (!prefix.IsEmpty())
                xmlXPathRegisterNs(context, ToXml(prefix.ToUtf8()), ToXml(uri.ToUtf8()));
        }
    } else if (node->type == XML_ELEMENT_NODE) {
        BindPrefixesAutomatically(context, node, xpath);
    }
    std::string expression = xpath.ToUtf8();
    xmlXPathObjectPtr result = xmlXPathEvalExpression(ToXml(expression), context);
    xmlXPathFreeContext(context);
    if (!result || !error.empty()) {
        if (result)
            xmlXPathFreeObject(result);
        throw XmlException(String::FromUtf8(error.empty() ? std::string_view("Invalid XPath expression.")
                                                          : std::string_view(error)));
    }
    if (result->type != XPATH_NODESET) {
        xmlXPathFreeObject(result);
        throw XmlException(u"Expression must evaluate to a node-set.");
    }
    std::vector<XmlNode*> nodes;
    if (xmlNodeSetPtr set = result->nodesetval) {
        // Namespace nodes are copies that die with the result; they are not handed out.
        for (int i = 0; i < set->nodeNr; ++i) {
            if (set->nodeTab[i]->type != XML_NAMESPACE_DECL)
                nodes.push_back(set->nodeTab[i]);
        }
    }
    xmlXPathFreeObject(result);
    return nodes;
}

}  // namespace Quiren::Xml
