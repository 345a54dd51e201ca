// The streaming XML text writer under AnyXmlBuilder: UTF-16 in, encoded bytes out, byte-exact.
//
// It writes the declaration (version 1.0, the encoding's name, an optional standalone), start tags
// with double-quoted attributes, empty elements in the short form "<x />", CR LF line breaks and,
// when indenting, one new line per start and end tag of an element that holds only elements (never
// inside an element that has received text or raw content). Names are written literally (no
// namespace processing: "xmlns" attributes are ordinary attributes).
//
// Bad input never gives malformed output: a name that is not an XML name, a character XML 1.0
// cannot carry (in text, attribute values, comments, processing instructions), a comment holding
// "--" or ending with "-", and a processing instruction holding "?>" raise the argument error;
// misuse of the structure (an attribute after content, an end tag with nothing open, content after
// the document ended) raises the invalid-operation error. The writer does not own its sink.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/core/String.h"

namespace Quiren {
class Encoding;
class Stream;
}  // namespace Quiren

namespace Quiren::Xml {

// Where encoded bytes go; called with buffered output and on Flush.
using XmlByteSink = std::function<void(std::string_view bytes)>;

class XmlTextWriter {
public:
    // Output in the encoding, whose name goes into the declaration; with `byteOrderMark` its
    // preamble (if it has one) comes first. Characters the encoding cannot carry become '?', as the
    // encoding writes them.
    XmlTextWriter(XmlByteSink sink, const Encoding& encoding, bool byteOrderMark);
    // A sink that writes into the stream (borrowed: it must outlive the writer).
    [[nodiscard]] static XmlByteSink SinkTo(Stream& stream);
    XmlTextWriter(const XmlTextWriter&) = delete;
    XmlTextWriter& operator=(const XmlTextWriter&) = delete;
    ~XmlTextWriter();

    // Formatting: indentation on or off, its amount (default 2) and character (default space).
    [[nodiscard]] bool Indenting() const noexcept { return indenting_; }
    void SetIndenting(bool value) noexcept { indenting_ = value; }
    [[nodiscard]] int32_t Indentation() const noexcept { return indentation_; }
    // A negative amount raises the argument error.
    void SetIndentation(int32_t value);
    [[nodiscard]] char16_t IndentChar() const noexcept { return indentChar_; }
    void SetIndentChar(char16_t value) noexcept { indentChar_ = value; }

    enum class Standalone { Omit, Yes, No };
    // Only at the start of the output.
    void WriteStartDocument(Standalone standalone);
    // Closes every open element and flushes.
    void WriteEndDocument();
    void WriteDocType(const String& name, const String& publicId, const String& systemId,
                      const String& subset);

    void WriteStartElement(const String& name);
    // Short form when the element has no content.
    void WriteEndElement();
    // Always a separate end tag.
    void WriteFullEndElement();
    void WriteAttributeString(const String& name, const String& value);

    void WriteString(const String& text);
    // Only white space characters (space, tab, CR, LF); anything else raises the argument error.
    void WriteWhitespace(const String& text);
    void WriteComment(const String& text);
    void WriteProcessingInstruction(const String& target, const String& text);
    // Unchecked: the caller vouches for the text.
    void WriteRaw(std::u16string_view text);

    [[nodiscard]] int32_t Depth() const noexcept { return static_cast<int32_t>(stack_.size()); }
    void Flush();

private:
    struct OpenElement {
        String name;
        bool mixed = false;  // received text or raw content: nothing inside is indented any more
        bool hasContent = false;
    };
    enum class State { Start, Prolog, StartTag, Content, Closed };

    void CloseStartTag();
    void BeforeMarkup(bool indent);
    void MarkContent();
    void WriteIndent(size_t level);
    void CheckName(const String& name) const;
    void AppendEscaped(std::u16string_view text, bool inAttribute);
    void Append(std::u16string_view text);
    void Append(char16_t c);
    void EncodePending(bool final);

    XmlByteSink sink_;
    std::u16string pending_;  // UTF-16 not yet encoded
    std::string encoded_;
    std::vector<OpenElement> stack_;
    const Encoding& encoding_;  // immortal
    String encodingName_;
    State state_ = State::Start;
    bool indenting_ = false;
    int32_t indentation_ = 2;
    char16_t indentChar_ = u' ';
};

}  // namespace Quiren::Xml
