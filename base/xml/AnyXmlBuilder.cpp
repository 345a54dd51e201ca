#include "base/xml/AnyXmlBuilder.h"

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"
#include "base/platform/FormatterPal.h"
#include "base/xml/Base64Splitter.h"
#include "base/xml/XmlCharsInternal.h"
#include "base/xml/XmlUtilPal.h"
#include "text/encoding/Encoding.h"
#include "text/unicode/StringUtf32Enumerator.h"
#include "text/unicode/UnicodeUtil.h"

namespace Quiren::Xml {

namespace {

// TranslateToXmlIds tries the base and "{base}_1" .. "{base}_998".
constexpr int32_t kMaxIdCandidates = 999;
constexpr int32_t kIdBufferCapacity = 1024;

}  // namespace

namespace {

constexpr int32_t kUtf7CodePage = 65000;

bool AtStart(Stream& stream) {
    return !stream.CanSeek() || stream.Position() == 0;
}

// A UTF-7 stream without a byte-order mark gets its signature before anything else.
Stream& WithUtf7Signature(Stream& stream, const Encoding& encoding) {
    if (encoding.CodePage() == kUtf7CodePage && encoding.GetPreamble().Length() == 0) {
        static constexpr uint8_t kSignature[] = {'+', '/', 'v', '8', '-'};
        stream.Write(kSignature);
    }
    return stream;
}

}  // namespace

AnyXmlBuilder::AnyXmlBuilder(Stream& stream, bool prettyFormat)
    : AnyXmlBuilder(stream, Encoding::Utf8(), false, prettyFormat) {}

AnyXmlBuilder::AnyXmlBuilder(Stream& stream, const Encoding& encoding, bool prettyFormat)
    : AnyXmlBuilder(WithUtf7Signature(stream, encoding), encoding, AtStart(stream), prettyFormat) {}

AnyXmlBuilder::AnyXmlBuilder(Stream& stream, const Encoding& encoding, bool byteOrderMark, bool prettyFormat)
    : stream_(&stream), writer_(XmlTextWriter::SinkTo(stream), encoding, byteOrderMark) {
    if (prettyFormat) {
        writer_.SetIndenting(true);
        writer_.SetIndentChar(u'\t');
        writer_.SetIndentation(1);
    }
}

AnyXmlBuilder::~AnyXmlBuilder() = default;

void AnyXmlBuilder::StartDocument() {
    writer_.WriteStartDocument(XmlTextWriter::Standalone::Omit);
}

void AnyXmlBuilder::StartDocument(bool standalone) {
    writer_.WriteStartDocument(standalone ? XmlTextWriter::Standalone::Yes : XmlTextWriter::Standalone::No);
}

void AnyXmlBuilder::StartDocument(const String& rootName) {
    StartDocument(rootName, true);
}

void AnyXmlBuilder::StartDocument(const String& rootName, bool standalone) {
    StartDocument(standalone);
    StartElement(rootName);
}

void AnyXmlBuilder::EndDocument() {
    while (openElementDepth_ > 0)
        EndElement();
    writer_.WriteEndDocument();
}

void AnyXmlBuilder::StartElement(const String& name, bool notIndenting) {
    RestoreIndentation();
    writer_.WriteStartElement(name);
    ++openElementDepth_;
    if (PrettyFormat() && !notIndenting)
        ++indentLevel_;
}

void AnyXmlBuilder::EndElement() {
    BeforeEndTag();
    writer_.WriteEndElement();
}

void AnyXmlBuilder::FullEndElement() {
    BeforeEndTag();
    writer_.WriteFullEndElement();
}

void AnyXmlBuilder::BeforeEndTag() {
    // Neither counter goes below 0, even when nothing is open and the writer is about to refuse.
    if (openElementDepth_ > 0)
        --openElementDepth_;
    if (PrettyFormat() && indentLevel_ > 0)
        --indentLevel_;
    RestoreIndentation();
}

void AnyXmlBuilder::WriteElement(const String& name, const String& text) {
    StartElement(name);
    WriteString(text);
    EndElement();
}

void AnyXmlBuilder::WriteElement(const String& name, int32_t value) {
    WriteElement(name, Format(u"{0}", value));
}

void AnyXmlBuilder::WriteOptionalElement(const String& name, const String& text) {
    if (!text.IsEmpty())
        WriteElement(name, text);
}

void AnyXmlBuilder::WriteString(const String& text) {
    if (text.IsEmpty())
        return;
    writer_.WriteString(FilterInvalidXmlChars(text));
}

void AnyXmlBuilder::WriteStringConvertSpecialCharacters(const String& text) {
    if (text.IsEmpty())
        return;
    String converted = text.Replace(u"\r\n", u"\n").Replace(u"\r", u"_x000D_").Replace(u"\n", u"\r\n");
    WriteString(converted);
}

void AnyXmlBuilder::WriteAttributeString(const String& name, const String& value) {
    writer_.WriteAttributeString(name, value.IsNull() ? String::Empty() : FilterInvalidXmlChars(value));
}

void AnyXmlBuilder::WriteAttributeStringIfNotDefault(const String& name, const String& value,
                                                     const String& defaultValue) {
    if (value == defaultValue)
        return;
    WriteAttributeString(name, value);
}

void AnyXmlBuilder::WriteRaw(const String& text, bool indent) {
    if (!indent) {
        writer_.WriteRaw(text.View());
        return;
    }
    if (text.IsEmpty())
        return;
    std::u16string indentString = IndentString();
    std::u16string_view rest = text.View();
    bool first = true;
    while (true) {
        size_t end = rest.find_first_of(u"\r\n");
        std::u16string_view line = rest.substr(0, end);
        if (!first || PrettyFormat()) {
            writer_.WriteRaw(u"\r\n");
            writer_.WriteRaw(indentString);
        }
        writer_.WriteRaw(line);
        first = false;
        if (end == std::u16string_view::npos)
            break;
        size_t next = end + 1;
        if (rest[end] == u'\r' && next < rest.size() && rest[next] == u'\n')
            ++next;
        rest = rest.substr(next);
        // A final line break ends the last line; it does not start an empty one.
        if (rest.empty())
            break;
    }
    restoreIndentation_ = PrettyFormat();
}

void AnyXmlBuilder::WriteBase64(const Array<uint8_t>& bytes, int32_t offset, int32_t count) {
    Base64Splitter splitter(bytes, offset, count);
    while (!splitter.IsEof()) {
        WriteString(splitter.GetNext());
        writer_.WriteWhitespace(u"\r\n");
    }
}

void AnyXmlBuilder::WriteOptionalElement(const String& name, DateTime dateTime) {
    if (dateTime.Year() < 2)
        return;
    WriteElement(name, Common::FormatterPal::DateTimeToXmlUtc(dateTime));
}

void AnyXmlBuilder::WriteRaw(Stream& stream, bool indent) {
    WriteRaw(XmlUtilPal::ReadText(stream), indent);
}

void AnyXmlBuilder::WriteBase64(Stream& stream) {
    if (auto* memory = dynamic_cast<MemoryStream*>(&stream)) {
        WriteBase64(memory->ContentSpan());
        return;
    }
    ByteArray copy = IO::StreamUtil::CopyStreamToByteArray(&stream);
    WriteBase64(std::span<const uint8_t>(copy.Span()));
}

void AnyXmlBuilder::WriteBase64(std::span<const uint8_t> bytes) {
    Base64Splitter splitter(bytes);
    while (!splitter.IsEof()) {
        WriteString(splitter.GetNext());
        writer_.WriteWhitespace(u"\r\n");
    }
}

bool AnyXmlBuilder::IsValidXmlChar(char32_t codePoint) noexcept {
    return Detail::IsXmlChar(codePoint);
}

bool AnyXmlBuilder::HasInvalidChars(const String& text) noexcept {
    StringUtf32Enumerator codePoints(text);
    while (codePoints.MoveNext()) {
        if (!Detail::IsXmlChar(static_cast<char32_t>(codePoints.Current())))
            return true;
    }
    return false;
}

String AnyXmlBuilder::FilterInvalidXmlChars(const String& text) {
    if (!HasInvalidChars(text))
        return text;
    filterBuffer_.Clear();
    StringUtf32Enumerator codePoints(text);
    while (codePoints.MoveNext()) {
        if (Detail::IsXmlChar(static_cast<char32_t>(codePoints.Current())))
            UnicodeUtil::AppendUtf32(filterBuffer_, codePoints.Current());
    }
    return filterBuffer_.ToString();
}

bool AnyXmlBuilder::IsValidFirstCharInId(char32_t codePoint) noexcept {
    return Detail::IsNameStartChar(codePoint);
}

bool AnyXmlBuilder::IsValidSubsequentCharInId(char32_t codePoint) noexcept {
    return Detail::IsNameChar(codePoint);
}

bool AnyXmlBuilder::IsValidId(const String& text) noexcept {
    if (text.IsEmpty())
        return false;
    StringUtf32Enumerator codePoints(text);
    for (bool first = true; codePoints.MoveNext(); first = false) {
        if (!IsValidCharInId(static_cast<char32_t>(codePoints.Current()), first))
            return false;
    }
    return true;
}

void AnyXmlBuilder::TranslateToXmlId(const String& text, StringBuilder& buffer) {
    buffer.Clear();
    StringUtf32Enumerator codePoints(text);
    while (codePoints.MoveNext()) {
        if (IsValidCharInId(static_cast<char32_t>(codePoints.Current()), buffer.Length() == 0)) {
            UnicodeUtil::AppendUtf32(buffer, codePoints.Current());
        } else {
            buffer.Append(u'_');
        }
    }
}

std::unique_ptr<std::unordered_map<String, String>> AnyXmlBuilder::TranslateToXmlIds(
    std::span<const String> ids, const std::function<bool(const String&)>& contains) {
    std::unique_ptr<std::unordered_map<String, String>> result;
    std::unordered_map<String, bool> produced;
    StringBuilder buffer(kIdBufferCapacity);
    for (const String& id : ids) {
        if (IsValidId(id))
            continue;
        if (!result)
            result = std::make_unique<std::unordered_map<String, String>>();
        TranslateToXmlId(id, buffer);
        String base = buffer.ToString();
        for (int32_t i = 0; i < kMaxIdCandidates; ++i) {
            String candidate = i == 0 ? base : Format(u"{0}_{1}", base, i);
            if (contains(candidate) || produced.contains(candidate))
                continue;
            (*result)[id] = candidate;
            produced[candidate] = true;
            break;
        }
    }
    return result;
}

void AnyXmlBuilder::RestoreIndentation() {
    if (!restoreIndentation_)
        return;
    writer_.WriteRaw(u"\r\n");
    writer_.WriteRaw(IndentString());
    restoreIndentation_ = false;
}

std::u16string AnyXmlBuilder::IndentString() const {
    size_t count = static_cast<size_t>(writer_.Indentation()) * static_cast<size_t>(indentLevel_);
    return std::u16string(count, writer_.IndentChar());
}

}  // namespace Quiren::Xml
