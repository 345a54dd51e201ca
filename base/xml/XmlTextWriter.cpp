#include "base/xml/XmlTextWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/Stream.h"
#include "base/xml/XmlCharsInternal.h"
#include "text/encoding/Encoding.h"
#include "text/unicode/StringUtf32Enumerator.h"

namespace Quiren::Xml {

namespace {

// Output is encoded and handed to the sink in chunks of this many UTF-16 units, so memory stays
// bounded however large the document is.
constexpr size_t kChunkUnits = 32 * 1024;

std::u16string_view AttributeEntity(char16_t c) {
    switch (c) {
        case u'"':
            return u"&quot;";
        case u'\r':
            return u"&#xD;";
        case u'\n':
            return u"&#xA;";
        default:
            return Detail::MarkupEntity(c);
    }
}

[[noreturn]] void ThrowInvalidChar(char32_t c) {
    throw ArgumentException(
        Format(u"Hexadecimal value 0x{0:X2} is an invalid character.", static_cast<uint32_t>(c)));
}

// Checks that the text holds only characters XML 1.0 can carry.
void CheckChars(const String& text) {
    StringUtf32Enumerator codePoints(text);
    while (codePoints.MoveNext()) {
        auto c = static_cast<char32_t>(codePoints.Current());
        if (!Detail::IsXmlChar(c))
            ThrowInvalidChar(c);
    }
}

bool IsXmlName(const String& name) {
    if (name.IsEmpty())
        return false;
    StringUtf32Enumerator codePoints(name);
    for (bool first = true; codePoints.MoveNext(); first = false) {
        auto c = static_cast<char32_t>(codePoints.Current());
        if (c != u':' && !(first ? Detail::IsNameStartChar(c) : Detail::IsNameChar(c)))
            return false;
    }
    return true;
}

}  // namespace

XmlTextWriter::XmlTextWriter(XmlByteSink sink, const Encoding& encoding, bool byteOrderMark)
    : sink_(std::move(sink)), encoding_(encoding), encodingName_(encoding.WebName()) {
    if (!byteOrderMark)
        return;
    ByteArray preamble = encoding.GetPreamble();
    encoded_.append(reinterpret_cast<const char*>(preamble.Data()), static_cast<size_t>(preamble.Length()));
}

XmlTextWriter::~XmlTextWriter() = default;

XmlByteSink XmlTextWriter::SinkTo(Stream& stream) {
    return [&stream](std::string_view bytes) {
        stream.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    };
}

void XmlTextWriter::SetIndentation(int32_t value) {
    if (value < 0)
        throw ArgumentException(u"Indentation value must be greater than 0.", u"value");
    indentation_ = value;
}

void XmlTextWriter::WriteStartDocument(Standalone standalone) {
    if (state_ != State::Start)
        throw InvalidOperationException(u"WriteStartDocument cannot be called after content.");
    Append(u"<?xml version=\"1.0\" encoding=\"");
    Append(encodingName_.View());
    Append(u'"');
    if (standalone != Standalone::Omit)
        Append(standalone == Standalone::Yes ? u" standalone=\"yes\"" : u" standalone=\"no\"");
    Append(u"?>");
    state_ = State::Prolog;
}

void XmlTextWriter::WriteEndDocument() {
    while (!stack_.empty())
        WriteEndElement();
    state_ = State::Start;
    Flush();
}

void XmlTextWriter::WriteDocType(const String& name, const String& publicId, const String& systemId,
                                 const String& subset) {
    if (state_ != State::Start && state_ != State::Prolog) {
        throw InvalidOperationException(u"WriteDocType must come before the root element.");
    }
    CheckName(name);
    for (const String* id : {&publicId, &systemId}) {
        if (id->Contains(u'"'))
            throw ArgumentException(u"A document type identifier cannot contain '\"'.");
        CheckChars(*id);
    }
    BeforeMarkup(true);
    Append(u"<!DOCTYPE ");
    Append(name.View());
    if (!publicId.IsNull()) {
        Append(u" PUBLIC \"");
        Append(publicId.View());
        Append(u"\" \"");
        Append(systemId.View());
        Append(u'"');
    } else if (!systemId.IsNull()) {
        Append(u" SYSTEM \"");
        Append(systemId.View());
        Append(u'"');
    }
    if (!subset.IsNull()) {
        Append(u'[');
        Append(subset.View());
        Append(u']');
    }
    Append(u'>');
    state_ = State::Prolog;
}

void XmlTextWriter::WriteStartElement(const String& name) {
    CheckName(name);
    BeforeMarkup(true);
    Append(u'<');
    Append(name.View());
    stack_.push_back(OpenElement{name});
    state_ = State::StartTag;
}

void XmlTextWriter::WriteEndElement() {
    if (stack_.empty())
        throw InvalidOperationException(u"There was no XML start tag open.");
    if (state_ == State::StartTag) {
        Append(u" />");
    } else {
        const OpenElement& top = stack_.back();
        if (indenting_ && !top.mixed && top.hasContent)
            WriteIndent(stack_.size() - 1);
        Append(u"</");
        Append(top.name.View());
        Append(u'>');
    }
    stack_.pop_back();
    state_ = State::Content;
}

void XmlTextWriter::WriteFullEndElement() {
    if (stack_.empty())
        throw InvalidOperationException(u"There was no XML start tag open.");
    if (state_ == State::StartTag) {
        Append(u'>');
        state_ = State::Content;
    }
    WriteEndElement();
}

void XmlTextWriter::WriteAttributeString(const String& name, const String& value) {
    if (state_ != State::StartTag) {
        throw InvalidOperationException(
            u"Token StartAttribute in state Content would result in an invalid XML document.");
    }
    CheckName(name);
    CheckChars(value);
    Append(u' ');
    Append(name.View());
    Append(u"=\"");
    AppendEscaped(value.View(), true);
    Append(u'"');
}

void XmlTextWriter::WriteString(const String& text) {
    if (text.IsEmpty())
        return;
    CheckChars(text);
    MarkContent();
    AppendEscaped(text.View(), false);
}

void XmlTextWriter::WriteWhitespace(const String& text) {
    for (char16_t c : text.View()) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') {
            throw ArgumentException(u"Only white space characters should be used.");
        }
    }
    if (text.IsEmpty())
        return;
    MarkContent();
    Append(text.View());
}

void XmlTextWriter::WriteComment(const String& text) {
    std::u16string_view s = text.View();
    if (s.find(u"--") != std::u16string_view::npos || s.ends_with(u'-')) {
        throw ArgumentException(u"An XML comment cannot contain '--', and '-' cannot be the last character.");
    }
    CheckChars(text);
    BeforeMarkup(true);
    Append(u"<!--");
    Append(s);
    Append(u"-->");
}

void XmlTextWriter::WriteProcessingInstruction(const String& target, const String& text) {
    CheckName(target);
    if (text.Contains(u"?>"))
        throw ArgumentException(u"Cannot have '?>' inside an XML processing instruction.");
    CheckChars(text);
    BeforeMarkup(true);
    Append(u"<?");
    Append(target.View());
    if (!text.IsEmpty()) {
        Append(u' ');
        Append(text.View());
    }
    Append(u"?>");
}

void XmlTextWriter::WriteRaw(std::u16string_view text) {
    if (state_ == State::Closed)
        throw InvalidOperationException(u"The writer is closed.");
    MarkContent();
    Append(text);
}

void XmlTextWriter::Flush() {
    EncodePending(true);
    if (!encoded_.empty() && sink_)
        sink_(encoded_);
    encoded_.clear();
}

void XmlTextWriter::CloseStartTag() {
    if (state_ != State::StartTag)
        return;
    Append(u'>');
    state_ = State::Content;
}

void XmlTextWriter::BeforeMarkup(bool indent) {
    if (state_ == State::Closed)
        throw InvalidOperationException(u"The writer is closed.");
    bool atStart = state_ == State::Start;
    CloseStartTag();
    bool mixed = !stack_.empty() && stack_.back().mixed;
    if (indent && indenting_ && !atStart && !mixed)
        WriteIndent(stack_.size());
    if (!stack_.empty())
        stack_.back().hasContent = true;
    if (atStart)
        state_ = State::Prolog;
}

void XmlTextWriter::MarkContent() {
    CloseStartTag();
    if (!stack_.empty()) {
        stack_.back().mixed = true;
        stack_.back().hasContent = true;
    }
    if (state_ == State::Start)
        state_ = State::Prolog;
}

void XmlTextWriter::WriteIndent(size_t level) {
    Append(u"\r\n");
    size_t count = level * static_cast<size_t>(indentation_);
    pending_.append(count, indentChar_);
}

void XmlTextWriter::CheckName(const String& name) const {
    if (!IsXmlName(name)) {
        throw ArgumentException(Format(u"Invalid name character in '{0}'.", name), u"name");
    }
}

void XmlTextWriter::AppendEscaped(std::u16string_view text, bool inAttribute) {
    auto sink = [this](std::u16string_view part) { Append(part); };
    if (!inAttribute) {
        Detail::ForEachEscaped(text, Detail::MarkupEntity, sink);
        return;
    }
    // Line breaks in attribute values are references, or a reader would normalise them to blanks.
    Detail::ForEachEscaped(text, AttributeEntity, sink);
}

void XmlTextWriter::Append(std::u16string_view text) {
    pending_.append(text);
    if (pending_.size() >= kChunkUnits) {
        EncodePending(false);
        if (sink_)
            sink_(encoded_);
        encoded_.clear();
    }
}

void XmlTextWriter::Append(char16_t c) {
    Append(std::u16string_view(&c, 1));
}

void XmlTextWriter::EncodePending(bool final) {
    size_t end = pending_.size();
    // A lead surrogate at the end of a chunk waits for its partner.
    if (!final && end > 0 && Detail::IsLeadSurrogate(pending_[end - 1]))
        --end;
    encoding_.Encode(std::u16string_view(pending_).substr(0, end), encoded_);
    pending_.erase(0, end);
}

}  // namespace Quiren::Xml
