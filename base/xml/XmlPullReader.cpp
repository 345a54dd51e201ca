#include "base/xml/XmlPullReader.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/core/Format.h"
#include "base/xml/XmlParseInternal.h"

namespace Quiren::Xml {

namespace {

// The prolog is read ahead to decide whether huge text nodes may be allowed; a prolog longer than
// this (only comments and processing instructions could make it so) keeps the limits on.
constexpr size_t kMaxPrologScan = 1 << 20;
constexpr int32_t kReadChunk = 64 * 1024;

}  // namespace

String XmlNodeTypeName(XmlNodeType type) {
    switch (type) {
        case XmlNodeType::None:
            return u"None";
        case XmlNodeType::Element:
            return u"Element";
        case XmlNodeType::Attribute:
            return u"Attribute";
        case XmlNodeType::Text:
            return u"Text";
        case XmlNodeType::CDATA:
            return u"CDATA";
        case XmlNodeType::EntityReference:
            return u"EntityReference";
        case XmlNodeType::Entity:
            return u"Entity";
        case XmlNodeType::ProcessingInstruction:
            return u"ProcessingInstruction";
        case XmlNodeType::Comment:
            return u"Comment";
        case XmlNodeType::Document:
            return u"Document";
        case XmlNodeType::DocumentType:
            return u"DocumentType";
        case XmlNodeType::DocumentFragment:
            return u"DocumentFragment";
        case XmlNodeType::Notation:
            return u"Notation";
        case XmlNodeType::Whitespace:
            return u"Whitespace";
        case XmlNodeType::SignificantWhitespace:
            return u"SignificantWhitespace";
        case XmlNodeType::EndElement:
            return u"EndElement";
        case XmlNodeType::EndEntity:
            return u"EndEntity";
        case XmlNodeType::XmlDeclaration:
            return u"XmlDeclaration";
    }
    return Format(u"{0}", static_cast<int32_t>(type));
}

// The bytes read ahead, then the rest of the source. An exception thrown by the source is kept
// and raised again once the parser has returned.
struct XmlPullReader::Input {
    ReadFunction source;
    std::string ahead;
    size_t aheadPosition = 0;
    std::exception_ptr failure;

    static int Read(void* context, char* buffer, int size) {
        auto* self = static_cast<Input*>(context);
        size_t left = self->ahead.size() - self->aheadPosition;
        if (left > 0) {
            size_t count = std::min(left, static_cast<size_t>(size));
            std::memcpy(buffer, self->ahead.data() + self->aheadPosition, count);
            self->aheadPosition += count;
            if (self->aheadPosition == self->ahead.size()) {
                std::string().swap(self->ahead);
                self->aheadPosition = 0;
            }
            return static_cast<int>(count);
        }
        if (!self->source || self->failure)
            return self->failure ? -1 : 0;
        try {
            return self->source(buffer, size);
        } catch (...) {
            self->failure = std::current_exception();
            return -1;
        }
    }
};

XmlPullReader::XmlPullReader(ReadFunction source) : input_(std::make_unique<Input>()) {
    input_->source = std::move(source);
    Open();
}

XmlPullReader::XmlPullReader(ReadFunction source, EntityResolver resolver)
    : input_(std::make_unique<Input>()) {
    input_->source = std::move(source);
    Open(std::move(resolver));
}

XmlPullReader::XmlPullReader(std::string_view bytes) : input_(std::make_unique<Input>()) {
    input_->ahead.assign(bytes);
    Open();
}

namespace {

// The name of the element that carries the bound prefixes of a fragment.
constexpr std::string_view kScopeElement = "quiren-namespace-scope";

// Drops a byte-order mark, leading white space and an XML declaration at the very start.
std::string_view WithoutDeclaration(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return text;
    std::string_view rest = text.substr(start);
    if (!rest.starts_with("<?xml") || rest.size() < 6 ||
        !(rest[5] == ' ' || rest[5] == '\t' || rest[5] == '\r' || rest[5] == '\n' || rest[5] == '?')) {
        return text;
    }
    size_t end = rest.find("?>");
    return end == std::string_view::npos ? text : rest.substr(end + 2);
}

void AppendAttributeValue(std::string& out, std::string_view value) {
    for (char c : value) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.push_back(c);
        }
    }
}

}  // namespace

XmlPullReader::XmlPullReader(const String& xmlText, const std::map<String, String>* namespaces)
    : input_(std::make_unique<Input>()), scoped_(true) {
    std::string text = xmlText.ToUtf8();
    std::string& wrapped = input_->ahead;
    wrapped.reserve(text.size() + 256);
    wrapped.append("<").append(kScopeElement);
    if (namespaces) {
        for (const auto& [prefix, uri] : *namespaces) {
            if (prefix == u"xml" || prefix == u"xmlns")
                continue;
            wrapped.append(prefix.IsEmpty() ? " xmlns" : " xmlns:").append(prefix.ToUtf8()).append("=\"");
            AppendAttributeValue(wrapped, uri.ToUtf8());
            wrapped.append("\"");
        }
    }
    wrapped.append(">").append(WithoutDeclaration(text)).append("</").append(kScopeElement).append(">");
    Open();
}

XmlPullReader::~XmlPullReader() {
    if (reader_)
        xmlFreeTextReader(reader_);
}

void XmlPullReader::Open(EntityResolver resolver) {
    using Detail::PrologVerdict;
    Detail::InitializeLibxml();
    PrologVerdict verdict = PrologVerdict::NeedMore;
    while (verdict == PrologVerdict::NeedMore) {
        verdict = Detail::ScanProlog(input_->ahead);
        if (verdict != PrologVerdict::NeedMore || !input_->source || input_->ahead.size() >= kMaxPrologScan)
            break;
        size_t had = input_->ahead.size();
        input_->ahead.resize(had + kReadChunk);
        int32_t got = input_->source(input_->ahead.data() + had, kReadChunk);
        input_->ahead.resize(had + static_cast<size_t>(std::max(got, 0)));
        if (got <= 0)
            break;
    }
    // Expanded entities keep the parser's amplification checks, which huge text would switch off.
    hugeText_ = verdict == PrologVerdict::Plain && !resolver;
    int options = XML_PARSE_NONET | XML_PARSE_COMPACT;
    if (hugeText_)
        options |= XML_PARSE_HUGE;
    if (resolver)
        options |= XML_PARSE_NOENT | XML_PARSE_DTDLOAD;
    reader_ = xmlReaderForIO(&Input::Read, nullptr, input_.get(), nullptr, nullptr, options);
    if (!reader_)
        throw XmlException(u"The XML reader could not be created.");
    if (resolver)
        resolverScope_ = std::make_unique<Detail::ResolverScope>(reader_, std::move(resolver));
    xmlTextReaderSetStructuredErrorHandler(reader_, &XmlPullReader::OnError, this);
}

void XmlPullReader::OnError(void* self, xmlErrorPtr error) {
    auto* reader = static_cast<XmlPullReader*>(self);
    if (!error || error->level < XML_ERR_ERROR || !reader->error_.empty())
        return;
    std::string message = error->message ? error->message : "XML error";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    reader->error_ =
        message + " Line " + std::to_string(error->line) + ", position " + std::to_string(error->int2) + ".";
}

void XmlPullReader::ThrowError() {
    if (input_->failure)
        std::rethrow_exception(input_->failure);
    throw XmlException(
        String::FromUtf8(error_.empty() ? std::string_view("Unexpected end of XML input.") : error_));
}

bool XmlPullReader::Read() {
    if (eof_)
        return false;
    int result = xmlTextReaderRead(reader_);
    if (result < 0 || !error_.empty())
        ThrowError();
    if (result == 1 && scoped_ && xmlTextReaderDepth(reader_) == 0) {
        if (xmlTextReaderNodeType(reader_) == XML_READER_TYPE_END_ELEMENT ||
            xmlTextReaderIsEmptyElement(reader_) == 1) {
            result = 0;
        } else {
            return Read();
        }
    }
    if (result == 0)
        eof_ = true;
    if (result == 1 && Depth() > Detail::kMaxElementDepth) {
        throw XmlException(
            Format(u"The document nests elements deeper than {0} levels.", Detail::kMaxElementDepth));
    }
    return result == 1;
}

XmlNodeType XmlPullReader::NodeType() const {
    int type = xmlTextReaderNodeType(reader_);
    return type < 0 ? XmlNodeType::None : static_cast<XmlNodeType>(type);
}

namespace {
std::string_view View(const xmlChar* s) {
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}
String ToString(const xmlChar* s) {
    return String::FromUtf8(View(s));
}
}  // namespace

String XmlPullReader::LocalName() const {
    return ToString(xmlTextReaderConstLocalName(reader_));
}
String XmlPullReader::Name() const {
    return ToString(xmlTextReaderConstName(reader_));
}
std::string_view XmlPullReader::LocalNameUtf8() const {
    return View(xmlTextReaderConstLocalName(reader_));
}
std::string_view XmlPullReader::NameUtf8() const {
    return View(xmlTextReaderConstName(reader_));
}

String XmlPullReader::Prefix() const {
    const xmlChar* prefix = xmlTextReaderConstPrefix(reader_);
    return prefix ? ToString(prefix) : String::Empty();
}

String XmlPullReader::NamespaceURI() const {
    const xmlChar* uri = xmlTextReaderConstNamespaceUri(reader_);
    return uri ? ToString(uri) : String::Empty();
}

String XmlPullReader::Value() const {
    const xmlChar* value = xmlTextReaderConstValue(reader_);
    return value ? ToString(value) : String::Empty();
}

bool XmlPullReader::IsEmptyElement() const {
    return xmlTextReaderIsEmptyElement(reader_) == 1;
}

int32_t XmlPullReader::Depth() const {
    int32_t depth = xmlTextReaderDepth(reader_);
    return scoped_ && depth > 0 ? depth - 1 : depth;
}

bool XmlPullReader::MoveToFirstAttribute() {
    return xmlTextReaderMoveToFirstAttribute(reader_) == 1;
}

bool XmlPullReader::MoveToNextAttribute() {
    return xmlTextReaderMoveToNextAttribute(reader_) == 1;
}

bool XmlPullReader::MoveToElement() {
    return xmlTextReaderMoveToElement(reader_) == 1;
}

String XmlPullReader::LookupNamespace(const String& prefix) const {
    std::string utf8 = prefix.ToUtf8();
    xmlChar* uri = xmlTextReaderLookupNamespace(
        reader_, prefix.IsEmpty() ? nullptr : reinterpret_cast<const xmlChar*>(utf8.c_str()));
    if (!uri)
        return String();
    String result = ToString(uri);
    xmlFree(uri);
    return result;
}

String XmlPullReader::ReadInnerXml() {
    xmlChar* inner = xmlTextReaderReadInnerXml(reader_);
    if (!error_.empty()) {
        if (inner)
            xmlFree(inner);
        ThrowError();
    }
    if (!inner)
        return String::Empty();
    String result = ToString(inner);
    xmlFree(inner);
    return result;
}

}  // namespace Quiren::Xml
