// The single streaming XML writer of the library: every XML-based output goes through it or a
// subclass. Beyond plain XML it drops characters XML 1.0 cannot carry from text and attribute
// values, writes carriage returns in text as "_x000D_" on request, keeps indentation right around
// raw fragments, writes base64 in 76-character lines and turns arbitrary strings into XML names.
//
// The builder does not own its output and never closes it. Structural misuse (an attribute after
// content, an end tag with nothing open) fails with the text writer's invalid-operation error; a
// comment with "--" or a processing instruction with "?>" fails with its argument error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/core/StringBuilder.h"
#include "base/xml/XmlTextWriter.h"

namespace Quiren {
class Encoding;
}

namespace Quiren::Xml {

// The part of the builder that format writers program against.
class IAnyXmlBuilder {
public:
    virtual ~IAnyXmlBuilder() = default;
    virtual void StartDocument(const String& rootName) = 0;
    virtual void EndDocument() = 0;
    virtual void StartElement(const String& name) = 0;
    virtual void EndElement() = 0;
    virtual void WriteAttributeString(const String& name, const String& value) = 0;
    virtual void WriteString(const String& text) = 0;
    // Elements with text content; the optional forms write nothing for an empty text or a date
    // before the year 2.
    virtual void WriteElement(const String& name, const String& text) = 0;
    virtual void WriteElement(const String& name, int32_t value) = 0;
    virtual void WriteOptionalElement(const String& name, const String& text) = 0;
    virtual void WriteOptionalElement(const String& name, DateTime dateTime) = 0;
};

class AnyXmlBuilder : public IAnyXmlBuilder {
public:
    // Writes to the stream (which stays the caller's, never closed) in the encoding; its
    // byte-order mark comes first when the stream is at its start, and UTF-7 without one gets the
    // signature "+/v8-". Tab indentation when prettyFormat is true.
    AnyXmlBuilder(Stream& stream, const Encoding& encoding, bool prettyFormat);
    // UTF-8 without a byte-order mark.
    AnyXmlBuilder(Stream& stream, bool prettyFormat);
    AnyXmlBuilder(const AnyXmlBuilder&) = delete;
    AnyXmlBuilder& operator=(const AnyXmlBuilder&) = delete;
    ~AnyXmlBuilder() override;

    [[nodiscard]] bool PrettyFormat() const noexcept { return writer_.Indenting(); }
    // Switches indentation for what follows; the amount and character stay (two spaces when the
    // builder was made without pretty formatting).
    void SetPrettyFormat(bool value) noexcept { writer_.SetIndenting(value); }
    [[nodiscard]] Stream& BaseStream() const noexcept { return *stream_; }

    // Document and elements.
    void StartDocument();
    void StartDocument(bool standalone);
    void StartDocument(const String& rootName) override;
    // Keeps a literal root name from choosing the Boolean overload.
    template <size_t N>
    void StartDocument(const char16_t (&rootName)[N]) {
        StartDocument(String(std::u16string_view(rootName, N - 1)));
    }
    void StartDocument(const String& rootName, bool standalone);
    // Ends every open element, then flushes.
    void EndDocument() override;
    void StartElement(const String& name) override { StartElement(name, false); }
    // notIndenting: the element does not count towards the indent level (the HTML writer's
    // elements under a parent without pretty formatting).
    void StartElement(const String& name, bool notIndenting);
    void EndElement() override;
    void EndElement(const String&) { EndElement(); }
    void FullEndElement();
    void FullEndElement(const String&) { FullEndElement(); }
    void WriteEmptyElement(const String& name) { WriteElement(name, String()); }
    void WriteElement(const String& name, const String& text) override;
    void WriteElement(const String& name, int32_t value) override;
    void WriteOptionalElement(const String& name, const String& text) override;
    // Only for a year of 2 or later, as "yyyy-MM-ddTHH:mm:ssZ" without conversion to UTC.
    void WriteOptionalElement(const String& name, DateTime dateTime) override;

    // Content.
    void WriteString(const String& text) override;
    // CR LF becomes LF, a remaining CR "_x000D_", every LF CR LF; then WriteString.
    void WriteStringConvertSpecialCharacters(const String& text);
    void WriteAttributeString(const String& name, const String& value) override;
    void WriteAttributeStringIfNotDefault(const String& name, const String& value,
                                          const String& defaultValue);
    void WriteRaw(const String& text) { WriteRaw(text, false); }
    // With indent, each line of the text goes on its own line indented to the current level.
    void WriteRaw(const String& text, bool indent);
    // The stream's bytes from its position, decoded as UTF-8 (a byte-order mark selects its own
    // encoding and is skipped), written as WriteRaw writes text.
    void WriteRaw(Stream& stream, bool indent);
    void WriteBase64(const Array<uint8_t>& bytes, int32_t offset, int32_t count);
    void WriteBase64(std::span<const uint8_t> bytes);
    // The stream's whole content (an in-memory stream's own bytes, without a copy).
    void WriteBase64(Stream& stream);
    void WriteComment(const String& text) { writer_.WriteComment(text); }
    void WriteProcessingInstruction(const String& target, const String& text) {
        writer_.WriteProcessingInstruction(target, text);
    }
    void WriteDocType(const String& name, const String& publicId, const String& systemId,
                      const String& subset) {
        writer_.WriteDocType(name, publicId, systemId, subset);
    }
    void Flush() { writer_.Flush(); }

    // Characters and identifiers.
    static bool IsValidXmlChar(char32_t codePoint) noexcept;
    static bool HasInvalidChars(const String& text) noexcept;
    // The same string when nothing is invalid (no copy); else the valid code points only.
    [[nodiscard]] String FilterInvalidXmlChars(const String& text);
    static bool IsValidFirstCharInId(char32_t codePoint) noexcept;
    static bool IsValidSubsequentCharInId(char32_t codePoint) noexcept;
    static bool IsValidCharInId(char32_t codePoint, bool isFirst) noexcept {
        return isFirst ? IsValidFirstCharInId(codePoint) : IsValidSubsequentCharInId(codePoint);
    }
    static bool IsValidId(const String& text) noexcept;
    // Each code point that may not stand at its place becomes "_".
    static void TranslateToXmlId(const String& text, StringBuilder& buffer);
    // A map from each invalid id to a unique valid replacement that `contains` does not know, or
    // null when every id is valid. An id whose 999 candidates are all taken gets no entry.
    [[nodiscard]] static std::unique_ptr<std::unordered_map<String, String>> TranslateToXmlIds(
        std::span<const String> ids, const std::function<bool(const String&)>& contains);

    [[nodiscard]] int32_t IndentLevelForTesting() const noexcept { return indentLevel_; }
    [[nodiscard]] int32_t OpenElementDepthForTesting() const noexcept { return openElementDepth_; }

protected:
    [[nodiscard]] XmlTextWriter& Writer() noexcept { return writer_; }

private:
    AnyXmlBuilder(Stream& stream, const Encoding& encoding, bool byteOrderMark, bool prettyFormat);
    void BeforeEndTag();
    void RestoreIndentation();
    [[nodiscard]] std::u16string IndentString() const;

    Ref<Stream> stream_;
    XmlTextWriter writer_;
    StringBuilder filterBuffer_{2048};
    int32_t openElementDepth_ = 0;
    int32_t indentLevel_ = 0;
    bool restoreIndentation_ = false;
};

}  // namespace Quiren::Xml
