// The platform XML pull reader: a thin, safe layer over libxml2's streaming reader.
//
// Parsing never touches the network or the file system: external DTD subsets and external
// entities are never loaded and entities are not substituted (an entity reference is reported as a
// node). Text nodes of any size read, but only in documents that declare no entity: a prolog that
// declares one keeps libxml2's amplification limits (and its 10 MB text limit) on. Elements nest at
// most 256 deep (2048 when the huge-text mode is on), the parser's own limit. Errors go to a
// handler of this reader only and surface as XmlException (with the parser's text and position)
// from the call that met them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/core/String.h"

struct _xmlTextReader;
struct _xmlError;

namespace Quiren::Xml {

namespace Detail {
class ResolverScope;
}

QUIREN_DECLARE_EXCEPTION(XmlException, SystemException, u"System.Xml.XmlException",
                         u"An XML error has occurred.");

// Node kinds, numbered as the reader reports them.
enum class XmlNodeType : int32_t {
    None = 0,
    Element = 1,
    Attribute = 2,
    Text = 3,
    CDATA = 4,
    EntityReference = 5,
    Entity = 6,
    ProcessingInstruction = 7,
    Comment = 8,
    Document = 9,
    DocumentType = 10,
    DocumentFragment = 11,
    Notation = 12,
    Whitespace = 13,
    SignificantWhitespace = 14,
    EndElement = 15,
    EndEntity = 16,
    XmlDeclaration = 17,
};

// The library's name of a node kind ("ProcessingInstruction", ...).
String XmlNodeTypeName(XmlNodeType type);

class XmlPullReader {
public:
    // Fills the buffer with up to `size` bytes; returns the count, 0 at the end. May throw.
    using ReadFunction = std::function<int32_t(char* buffer, int32_t size)>;

    // Reads a document from a byte source (any encoding the declaration or byte-order mark names).
    explicit XmlPullReader(ReadFunction source);
    // Reads a document with general entities expanded; external entities and the DTD come only
    // from the resolver (never from a file or the network), and the parser's amplification limits
    // stay on.
    using EntityResolver =
        std::function<std::optional<std::string>(const String& systemId, const String& publicId)>;
    XmlPullReader(ReadFunction source, EntityResolver resolver);
    // Reads the bytes, which are copied.
    explicit XmlPullReader(std::string_view bytes);
    // Reads XML text (a leading XML declaration is dropped) in which the prefixes of the map (may
    // be null) are already bound, so a fragment cut from a larger document can use the prefixes its
    // ancestors declared. The binding scope is invisible: depths start at 0 and its end is the end.
    XmlPullReader(const String& xmlText, const std::map<String, String>* namespaces);
    XmlPullReader(const XmlPullReader&) = delete;
    XmlPullReader& operator=(const XmlPullReader&) = delete;
    ~XmlPullReader();

    // Moves to the next node; false at the end of the input. Malformed input raises XmlException.
    bool Read();
    [[nodiscard]] bool IsEof() const noexcept { return eof_; }

    [[nodiscard]] XmlNodeType NodeType() const;
    [[nodiscard]] String LocalName() const;
    [[nodiscard]] String Name() const;
    [[nodiscard]] String Prefix() const;
    [[nodiscard]] String NamespaceURI() const;
    [[nodiscard]] String Value() const;
    [[nodiscard]] bool IsEmptyElement() const;
    [[nodiscard]] int32_t Depth() const;
    // UTF-8 views valid until the reader moves; empty when absent.
    [[nodiscard]] std::string_view LocalNameUtf8() const;
    [[nodiscard]] std::string_view NameUtf8() const;

    [[nodiscard]] bool MoveToFirstAttribute();
    [[nodiscard]] bool MoveToNextAttribute();
    // From an attribute back to its element; true when the reader moved.
    bool MoveToElement();
    // The URI bound to the prefix (empty: the default namespace) at the current node; null if none.
    [[nodiscard]] String LookupNamespace(const String& prefix) const;
    // The markup of the current element's content, serialised by the parser.
    [[nodiscard]] String ReadInnerXml();

    // The depth below which the parser refuses to nest, for the current document.
    [[nodiscard]] int32_t MaxDepthForTesting() const noexcept { return hugeText_ ? 2048 : 256; }
    [[nodiscard]] bool HugeTextForTesting() const noexcept { return hugeText_; }

private:
    struct Input;
    void Open(EntityResolver resolver = nullptr);
    [[noreturn]] void ThrowError();
    static void OnError(void* self, ::_xmlError* error);

    std::unique_ptr<Input> input_;
    std::unique_ptr<Detail::ResolverScope> resolverScope_;  // erased after the parser is freed
    ::_xmlTextReader* reader_ = nullptr;
    std::string error_;
    bool hugeText_ = false;
    bool scoped_ = false;  // inside the element that binds a fragment's prefixes
    bool eof_ = false;
};

}  // namespace Quiren::Xml
