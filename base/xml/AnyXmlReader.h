// The pull reader through which every XML-based format reads its documents and package parts.
//
// One idiom for all: standing on an element named parentName, call ReadChild(parentName) in a
// loop; after each true, handle the child completely (its own ReadChild loop, or IgnoreElement)
// before the next call. Names compare by local name, or by qualified name when asked. Attribute
// scans leave the reader back on the element. Text can carry carriage returns as "_x000D_".
//
// Input is hostile: malformed XML raises XmlException where it is met, nothing is ever loaded
// from outside (see XmlPullReader), and a premature end of input ends every loop. The reader moves
// forward only and does not own its source.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "base/core/Guid.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/xml/XmlPullReader.h"

namespace Quiren::Xml {

class IXmlUpdater;
class XmlTextReaderNamespaceStorage;

// Node kinds that end a ReadChildWithTextValues search besides elements.
enum class ChildNodeKinds : int32_t {
    None = 0,
    Text = 1,
    SignificantWhitespace = 2,
    Whitespace = 4,
    ProcessingInstruction = 8,
    EntityReference = 16,
};
constexpr ChildNodeKinds operator|(ChildNodeKinds a, ChildNodeKinds b) {
    return static_cast<ChildNodeKinds>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class AnyXmlReader {
public:
    // A document from a byte source; with moveToContent the reader stands on the root element.
    explicit AnyXmlReader(XmlPullReader::ReadFunction source, bool moveToContent = true,
                          bool qualifiedNames = false);
    // A document from the stream, rewound to its start first (so a part can be read again by a
    // new reader); the stream is kept, not closed.
    explicit AnyXmlReader(const Ref<Stream>& stream, bool moveToContent = true, bool qualifiedNames = false);
    // A document held in memory (the bytes are copied).
    explicit AnyXmlReader(std::string_view bytes, bool moveToContent = true, bool qualifiedNames = false);
    // XML text whose prefixes of the map (may be null) are bound in advance; moves to content.
    AnyXmlReader(const String& xmlText, const std::map<String, String>* namespaces,
                 bool qualifiedNames = false);
    AnyXmlReader(const AnyXmlReader&) = delete;
    AnyXmlReader& operator=(const AnyXmlReader&) = delete;
    virtual ~AnyXmlReader();

    // Navigation.
    bool ReadChild(const String& parentName) {
        return ReadChildWithTextValues(parentName, ChildNodeKinds::None);
    }
    // True on the next child element (or a node of an accepted kind); false at the parent's end
    // tag or the end of the input.
    bool ReadChildWithTextValues(const String& parentName, ChildNodeKinds kinds);
    // The child loop for a parent known by its depth rather than its name, so that an empty child
    // with the parent's name (hostile or nested markup) is not taken for the parent's end. Take the
    // depth with ElementDepth while standing on the parent's start tag.
    bool ReadChildAtDepth(int32_t parentDepth);
    // The depth of the current element (moving back from an attribute first).
    [[nodiscard]] int32_t ElementDepth() {
        reader_->MoveToElement();
        return reader_->Depth();
    }
    // Skips the current element and its content; the reader ends on its end tag (or stays on it
    // when it is empty).
    virtual bool IgnoreElement();
    [[nodiscard]] bool IsEndElement(const String& name) const;
    // Reads one node, passing over white space.
    bool ReadNextNode();
    bool MoveToElement() { return reader_->MoveToElement(); }
    bool MoveToNextAttribute() { return MoveToNextAttribute(true); }
    // With the flag, prefixed namespace declarations are passed over (the default one is not).
    bool MoveToNextAttribute(bool skipNamespaceDeclarations);

    // Attribute scans (from the element; back on it afterwards). namespace declarations take part.
    [[nodiscard]] String ReadAttribute(const String& name, const String& defaultValue);
    // The value read as an invariant number truncated toward zero; text that does not parse (the
    // empty value too) gives 0.
    [[nodiscard]] int32_t ReadIntAttribute(const String& name, int32_t defaultValue);
    // An unsigned 32-bit decimal; other text raises the format (or overflow) error.
    [[nodiscard]] uint32_t ReadUIntAttribute(const String& name, uint32_t defaultValue);
    // Text that does not parse gives 0.
    [[nodiscard]] double ReadDoubleAttribute(const String& name, double defaultValue);
    [[nodiscard]] bool ReadBoolAttribute(const String& name, bool defaultValue);
    // Any usual GUID text; the default when absent or empty; other text raises the format error.
    [[nodiscard]] Guid ReadGuidAttribute(const String& name, Guid defaultValue);
    // True only for "1", "true" and "t" (case-sensitive).
    static bool ConvertToBool(const String& text) noexcept;

    // The current node.
    [[nodiscard]] String Prefix() const { return reader_->Prefix(); }
    [[nodiscard]] String LocalName() const { return reader_->LocalName(); }
    [[nodiscard]] String Name() const { return reader_->Name(); }
    [[nodiscard]] String NamespaceURI() const { return reader_->NamespaceURI(); }
    [[nodiscard]] String Value() const { return reader_->Value(); }
    [[nodiscard]] XmlNodeType NodeType() const { return reader_->NodeType(); }
    [[nodiscard]] bool IsEmptyElement() const { return reader_->IsEmptyElement(); }
    [[nodiscard]] int32_t ValueAsInt() const;
    [[nodiscard]] uint32_t ValueAsUInt() const;
    [[nodiscard]] double ValueAsDouble() const;
    [[nodiscard]] virtual bool ValueAsBool() const { return ConvertToBool(Value()); }
    // A signed 64-bit decimal (the format or overflow error otherwise) cut to its low 32 bits.
    [[nodiscard]] int32_t ValueAsTruncatedInt() const;
    [[nodiscard]] XmlPullReader& UnderlyingReader() noexcept { return *reader_; }
    // Null when the reader was made over text or bytes.
    [[nodiscard]] const Ref<Stream>& UnderlyingStream() const noexcept { return underlyingStream_; }

    // Text and markup.
    // The text, CDATA and white space up to the next markup; the reader stops on that markup.
    [[nodiscard]] String ReadString();
    // With the flag every CR is removed first; then "_x000D_" becomes CR and "_x000B_" U+000B.
    [[nodiscard]] String ReadStringConvertSpecialCharacters(bool removeCarriageReturns);
    [[nodiscard]] int32_t ReadStringAsInt();
    // "true" or "false" in any letter case; other text raises the format error.
    [[nodiscard]] bool ReadStringAsBool();
    // The current element as self-contained text; the reader then passes the white space, text
    // and comments that follow. A processing instruction inside raises the argument-out-of-range
    // error "Unexpected XML node type: ProcessingInstruction".
    [[nodiscard]] String ReadOuterXml();
    [[nodiscard]] String ReadOuterXml(IXmlUpdater* namespaceUpdater,
                                      XmlTextReaderNamespaceStorage* namespaceStorage);
    // The prefix-to-URI pairs declared on the current element itself.
    [[nodiscard]] std::map<String, String> GetNameSpacesDefinedLocally();
    [[nodiscard]] String LookupNamespace(const String& prefix) const {
        return reader_->LookupNamespace(prefix);
    }

private:
    [[nodiscard]] std::string_view ComparedNameUtf8() const;
    // Finds the attribute and leaves the reader on it; false (and back on the element) if absent.
    bool FindAttribute(const String& name);

    Ref<Stream> underlyingStream_;
    std::unique_ptr<XmlPullReader> reader_;
    bool qualifiedNames_ = false;
};

}  // namespace Quiren::Xml
